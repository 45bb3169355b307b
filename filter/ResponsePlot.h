// A picture of the simulated response: gain in dB against the offset in Hz
// from the centre of the 3 dB band. A passband panel above, the skirts
// below; the requested band shaded and the 3 dB points marked in both.
#pragma once

#include "Filter.h"

#include <string>

namespace filter {

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title);

}  // namespace filter
