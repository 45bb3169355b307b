// A designed and simulated ladder as text for the builder: the crystals
// and capacitors per mesh, fd, the ends, and the simulated figures against
// the request.
#pragma once

#include "Filter.h"

#include <string>

namespace filter {

// "Chebyshev 0.1 dB, 8 poles, 2400 Hz at the 3 dB points"
std::string DescribeRequest(const Request& request, int poles);

std::string DesignTable(const FilterDesign& design, const Request& request);

}  // namespace filter
