// A picture of the simulated response: gain in dB against the offset in Hz
// from the centre of the 3 dB band. A passband panel above, the group delay
// over the same span, the skirts below; the requested band shaded and the
// 3 dB points marked. Beside the design it may draw the ideal design
// thinly (when the design is as built) and a measured curve.
#pragma once

#include "Filter.h"
#include "FilterRun.h"
#include "MeasuredCurve.h"

#include <string>

namespace filter {

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title);

struct PlotBeside {
    const FilterDesign* ideal = nullptr;  // the design before its parts were chosen
    const MeasuredCurve* measured = nullptr;
};

std::string ResponsePlotSvg(const FilterDesign& design, double requestedHz, const std::string& title,
                            const PlotBeside& beside);

// The picture of a run as `filter --plot` draws it: the filter as it will be
// built, with the ideal design and the measured curve beside it when the run has them.
std::string RunPlotSvg(const FilterRun& run, double requestedHz);

}  // namespace filter
