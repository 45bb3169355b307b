// The figures of a measured curve by the simulation's own definitions
// (FiguresOf), read between the points by straight lines in dB; and the
// warning when the file's reference resistance is not the design's.
#pragma once

#include "Filter.h"
#include "MeasuredCurve.h"
#include "RunWarning.h"

#include <optional>
#include <string>

namespace filter {

// Nothing when the curve's band is not closed inside its points.
std::optional<Performance> MeasureCurve(const MeasuredCurve& curve, const Request& request);

// More than this relative difference from the termination distorts the shape.
inline constexpr double ReferenceMismatch = 0.1;

std::optional<RunWarning> ReferenceWarning(const MeasuredCurve& curve, const Ladder& ladder,
                                            const std::string& fileName);

}  // namespace filter
