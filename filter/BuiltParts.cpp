#include "BuiltParts.h"

#include <numbers>

namespace filter {

double ChosenPart::PicoFarad() const
{
    double sum = 0;
    for (double part : partsPicoFarad)
        sum += part;
    return sum;
}

double ChosenPart::ErrorPercent() const
{
    const double ideal = this->ideal.farad * 1e12;
    return (PicoFarad() - ideal) / ideal * 100;
}

BuiltParts ChooseParts(const Circuit& circuit, double meshHz, const PartsRequest& request)
{
    BuiltParts parts{request, {}};
    const double omega = 2 * std::numbers::pi * meshHz;
    for (const auto& capacitor : CircuitCapacitors(circuit)) {
        ChosenPart chosen{capacitor, {}, false};
        const double picoFarad = capacitor.farad * 1e12;
        if (capacitor.slot.kind == CapacitorKind::Tuning
            && 1 / (omega * capacitor.farad) < ShortBelowOhm)
            chosen.isShort = true;
        else if (request.parallel)
            chosen.partsPicoFarad = NearestParallel(request.series, picoFarad);
        else
            chosen.partsPicoFarad = {NearestValue(request.series, picoFarad)};
        parts.capacitors.push_back(std::move(chosen));
    }
    return parts;
}

Circuit BuiltCircuit(const Circuit& ideal, const BuiltParts& parts)
{
    Circuit built = ideal;
    for (const auto& part : parts.capacitors)
        SetCapacitor(built, part.ideal.slot,
                     part.isShort ? std::nullopt : std::optional(part.PicoFarad() * 1e-12));
    return built;
}

}  // namespace filter
