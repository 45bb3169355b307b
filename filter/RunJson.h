// The whole run as one JSON object: the design's own keys (DesignJson), then
// "parts", "tolerance" and "measured" when they were asked, and "warnings"
// always, the lines standard error shows.
#pragma once

#include "FilterRun.h"

#include <string>

namespace filter {

// The run must hold a design.
std::string RunJson(const FilterRun& run);

}  // namespace filter
