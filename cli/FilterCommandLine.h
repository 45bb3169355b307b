// The arguments of `ldfo-calc filter`. The table options are the set's own
// and go through its parser, so that they read exactly as `set` reads them.
#pragma once

#include "SetCommandLine.h"

#include "filter/BuiltParts.h"
#include "filter/Request.h"
#include "filter/TableCrystals.h"
#include "filter/Tolerance.h"

#include <cstddef>
#include <optional>
#include <string>

namespace cli {

struct FilterCommandLine {
    bool help = false;
    std::string problem;  // not empty: wrong usage
    std::string problemOption;  // the option whose argument was refused ("--bandwidth"), or empty
    filter::Request request;
    bool rippleGiven = false;
    std::optional<double> c0PicoFarad;
    std::optional<std::size_t> poles;
    std::size_t group = 1;
    bool fit = false;
    bool json = false;
    std::string spicePath;
    std::string plotPath;
    std::optional<filter::PartsRequest> parts;
    std::optional<filter::ToleranceRequest> tolerance;
    std::string measuredPath;
    SetCommandLine table;  // separator, C1 ... Cs, match (the poles), tolerances, the file
};

// argv[0] is "filter".
FilterCommandLine ParseFilterCommandLine(int argc, const char* const* argv);

// Which crystals of the table the ladder takes: every sound one, or group K
// of the matching that --poles asks for.
filter::CrystalChoice CrystalChoiceOf(const FilterCommandLine& line);

}  // namespace cli
