// The steps to the bench as text, after the design's table: the parts and
// the ladder simulated with them, the tolerance run, and the measured
// figures beside the simulated ones.
#pragma once

#include "FilterRun.h"

#include <string>

namespace filter {

// Empty when none of the steps was asked.
std::string AsBuiltTable(const FilterRun& run, const Request& request);

}  // namespace filter
