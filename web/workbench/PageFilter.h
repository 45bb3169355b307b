// The page's filter as the workbench's compute() runs it: the options read
// by `ldfo-calc filter`'s own parser, the measured file's bytes, the run
// with its parts and measured curve. The tolerance run's entries
// (ToleranceEntry.cpp) start from the very same run.
#pragma once

#include "FilterCommandLine.h"

#include "filter/FilterRun.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

namespace workbench {

struct PageFilter {
    std::string problem;  // why there is no run: the options, the table or the design, as shown
    cli::FilterCommandLine line;
    std::optional<filter::FilterRun> run;  // with a design; never with a tolerance run
    std::string measuredProblem;           // the measured file could not be used; the run is without it
};

// `withTolerance`: the model's tolerance fields are read as well (line.tolerance).
PageFilter RunPageFilter(const emscripten::val& model, bool withTolerance);

}  // namespace workbench
