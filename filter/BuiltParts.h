// The ladder as it will be built: every capacitor replaced by the nearest
// value of a preferred series, or the nearest pair in parallel. A Ct whose
// reactance at fd is below 1 Ω is a wire.
#pragma once

#include "CircuitCapacitors.h"
#include "PreferredValues.h"

#include <string>
#include <vector>

namespace filter {

struct PartsRequest {
    Series series = Series::E24;
    bool parallel = false;
};

struct ChosenPart {
    NamedCapacitor ideal;
    std::vector<double> partsPicoFarad;  // one or two; none for a wire
    bool isShort = false;

    double PicoFarad() const;     // the parts' sum
    double ErrorPercent() const;  // (part - ideal) / ideal × 100; not for a wire
};

struct BuiltParts {
    PartsRequest request;
    std::vector<ChosenPart> capacitors;  // in the order of CircuitCapacitors
};

inline constexpr double ShortBelowOhm = 1;

BuiltParts ChooseParts(const Circuit& circuit, double meshHz, const PartsRequest& request);

// The circuit with the parts in place of the ideal values.
Circuit BuiltCircuit(const Circuit& ideal, const BuiltParts& parts);

}  // namespace filter
