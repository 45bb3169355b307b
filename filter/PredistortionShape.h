// Whether a predistorted ladder, simulated with its loss, has the shape
// asked for: the ripple within 0.05 dB and the 3 dB band within 1 %; and
// the warnings when it has not, or when the crystals' Q allowed none.
#pragma once

#include "Filter.h"
#include "RunWarning.h"

#include <optional>
#include <string>

namespace filter {

inline constexpr double ShapeRippleDb = 0.05;
inline constexpr double ShapeBandPercent = 1;

struct ShapeDeparture {
    double rippleDb = 0;     // the simulated ripple less the asked one
    double bandPercent = 0;  // the simulated band against the asked one

    bool Holds() const;
};

ShapeDeparture DepartureOf(const FilterDesign& design, const Request& request);

// The warning for a design asked to be predistorted: its Q too low for it,
// or its lossy shape off the asked one; nothing when it holds its shape.
std::optional<RunWarning> PredistortionWarning(const FilterDesign& design, const Request& request);

}  // namespace filter
