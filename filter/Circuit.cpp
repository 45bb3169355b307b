#include "Circuit.h"

#include "CrystalReactance.h"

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

Complex CapacitorImpedance(double farad, double omega) { return Complex(0, -1 / (omega * farad)); }

Complex CrystalImpedance(const CrystalElements& crystal, double omega)
{
    const Complex series(crystal.lossOhm,
                         omega * crystal.inductance - 1 / (omega * crystal.capacitance));
    if (crystal.holder == 0)
        return series;
    // Z || 1/(jωC0) = Z / (1 + jωC0 Z)
    return series / (1.0 + Complex(0, omega * crystal.holder) * series);
}

}  // namespace filter
