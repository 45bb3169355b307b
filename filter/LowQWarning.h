// Whether the crystals' loss changes the shape of the ladder: measured from
// each one's own least loss, the lossy response lies more than 1 dB below
// the lossless one somewhere in the middle 80 % of the requested band
// (centred on the simulated centre), or the least loss exceeds 6 dB.
#pragma once

#include "Filter.h"
#include "RunWarning.h"

#include <optional>
#include <string>

namespace filter {

inline constexpr double RoundingLimitDb = 1;
inline constexpr double LossLimitDb = 6;
inline constexpr double MiddleOfBand = 0.8;

// The deepest the lossy response lies below the lossless one in the middle
// of the band, in dB; 0 for a lossless circuit.
double LossRounding(const FilterDesign& design, const Request& request);

// The warning, when the loss changes the shape.
std::optional<RunWarning> LowQWarning(const FilterDesign& design, const Request& request);

}  // namespace filter
