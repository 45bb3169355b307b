// A ladder designed for the request and proven by simulating it with the
// crystals as measured; with fit, the design bandwidth is rescaled until the
// simulated bandwidth meets the request within 0.1 %.
#pragma once

#include "Circuit.h"
#include "Design.h"
#include "Response.h"

namespace filter {

struct FilterDesign {
    Ladder ladder;
    Circuit circuit;
    SimulatedFigures figures;
    Band asked;  // the simulated band measured as the request means it
};

using FilterResult = std::variant<FilterDesign, DesignFailure>;

FilterResult DesignFilter(const std::vector<Crystal>& crystals, const Request& request, bool fit);

// The relative miss that fit leaves at most.
inline constexpr double FitTolerance = 1e-5;

}  // namespace filter
