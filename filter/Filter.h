// A ladder designed for the request and proven by simulating it with the
// crystals as measured; with fit, the design bandwidth is rescaled until the
// simulated bandwidth meets the request within 0.1 %.
#pragma once

#include "Circuit.h"
#include "Design.h"
#include "GroupDelay.h"
#include "Response.h"

namespace filter {

struct FilterDesign {
    Ladder ladder;
    Circuit circuit;
    SimulatedFigures figures;
    Band asked;               // the simulated band measured as the request means it
    GroupDelayFigures delay;  // over the asked band
};

// A circuit's figures and its band measured as the request means it.
struct Performance {
    SimulatedFigures figures;
    Band asked;
};

// The ladder's circuit, or one built near it, simulated around fd: nothing
// when it shows no band (or no ripple edges where they are asked).
std::optional<Performance> MeasureAsAsked(const Circuit& circuit, const Ladder& ladder,
                                          const Request& request);

// The design with another circuit of the same ladder (as built, say),
// measured again with its group delay.
std::optional<FilterDesign> WithCircuit(const FilterDesign& design, Circuit circuit,
                                        const Request& request);

using FilterResult = std::variant<FilterDesign, DesignFailure>;

FilterResult DesignFilter(const std::vector<Crystal>& crystals, const Request& request, bool fit);

// The relative miss that fit leaves at most.
inline constexpr double FitTolerance = 1e-5;

}  // namespace filter
