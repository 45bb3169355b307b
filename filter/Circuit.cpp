#include "Circuit.h"

#include "CrystalReactance.h"
#include "Impedance.h"

#include <numbers>

namespace filter {

const char* LossSourceName(LossSource source)
{
    switch (source) {
    case LossSource::Rm:
        return "Rm";
    case LossSource::Qu:
        return "Qu";
    case LossSource::Option:
        return "option";
    case LossSource::None:
        break;
    }
    return "none";
}

CrystalLoss LossOf(const Crystal& crystal, std::optional<double> unloadedQ)
{
    if (crystal.rmOhm)
        return {*crystal.rmOhm, LossSource::Rm};
    const auto fromQ = [&](double q) {
        return 2 * std::numbers::pi * SeriesResonance(crystal) * crystal.Inductance() / q;
    };
    if (crystal.unloadedQ)
        return {fromQ(*crystal.unloadedQ), LossSource::Qu};
    if (unloadedQ)
        return {fromQ(*unloadedQ), LossSource::Option};
    return {};
}

Circuit LadderCircuit(const Ladder& ladder, std::optional<double> unloadedQ)
{
    const auto elements = [&](const Crystal& crystal) {
        const CrystalLoss loss = LossOf(crystal, unloadedQ);
        return CrystalElements{crystal.Inductance(), crystal.Capacitance(), crystal.HolderCapacitance(),
                               loss.ohm, loss.from};
    };
    Circuit circuit;
    for (const auto& crystal : ladder.crystals)
        circuit.crystals.push_back(elements(crystal));
    for (const auto& partner : ladder.partner)
        circuit.partner.push_back(partner ? std::optional(elements(*partner)) : std::nullopt);
    circuit.tuning = ladder.tuning;
    circuit.coupling = ladder.coupling;
    circuit.shunt = ladder.shunt;
    circuit.sourceOhm = ladder.sourceOhm;
    circuit.loadOhm = ladder.loadOhm;
    if (ladder.system)
        circuit.match = ladder.system->network;
    return circuit;
}

Complex CapacitorImpedance(double farad, double omega) { return CapacitorAt(farad, Complex(0, omega)); }

Complex CrystalImpedance(const CrystalElements& crystal, double omega)
{
    return CrystalAt(crystal, Complex(0, omega));
}

}  // namespace filter
