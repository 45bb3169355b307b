#include "Circuit.h"

#include "CrystalReactance.h"
#include "Impedance.h"

#include <numbers>

namespace filter {

Circuit LadderCircuit(const Ladder& ladder, std::optional<double> unloadedQ)
{
    Circuit circuit;
    for (const auto& crystal : ladder.crystals) {
        CrystalElements elements{crystal.Inductance(), crystal.Capacitance(),
                                 crystal.HolderCapacitance(), 0};
        if (unloadedQ)
            elements.lossOhm =
                2 * std::numbers::pi * SeriesResonance(crystal) * elements.inductance / *unloadedQ;
        circuit.crystals.push_back(elements);
    }
    circuit.tuning = ladder.tuning;
    circuit.coupling = ladder.coupling;
    circuit.shunt = ladder.shunt;
    circuit.sourceOhm = ladder.sourceOhm;
    circuit.loadOhm = ladder.loadOhm;
    return circuit;
}

Complex CapacitorImpedance(double farad, double omega) { return CapacitorAt(farad, Complex(0, omega)); }

Complex CrystalImpedance(const CrystalElements& crystal, double omega)
{
    return CrystalAt(crystal, Complex(0, omega));
}

}  // namespace filter
