// The arguments of `ldfo-calc sweep`. The fixture's numbers are read by
// parsers of their own, which the workbench page's fields use too.
#pragma once

#include "sweep/RunSweeps.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace cli {

struct SweepCommandLine {
    bool help = false;
    std::string problem;  // not empty: wrong usage
    sweep::SweepOptions options;
    std::string throughPath, openPath;
    bool json = false;
    std::string plotPath;
    std::string outputPath;
    std::vector<std::string> files;
};

// argv[0] is "sweep".
SweepCommandLine ParseSweepCommandLine(int argc, const char* const* argv);

// Each option's number, or its message when the text is not one.
struct OptionNumber {
    std::optional<double> value;
    std::string problem;
};
OptionNumber ParseR0(std::string_view text);           // --r0: ohms above 0
OptionNumber ParseThroughLoss(std::string_view text);  // --through-loss: dB, 0 or more
OptionNumber ParseStray(std::string_view text);        // --stray: pF, 0 or more
OptionNumber ParsePpm(std::string_view text);          // --ppm: any, within +-10000

}  // namespace cli
