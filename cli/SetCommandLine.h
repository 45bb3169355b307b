// The arguments of `ldfo-calc set`.
#pragma once

#include "calc/Road.h"

#include <cstddef>
#include <optional>
#include <string>

namespace cli {

struct SetCommandLine {
    bool help = false;
    std::string problem;                               // not empty: wrong usage
    std::string problemOption;  // the option whose argument was refused ("--bandwidth"), or empty
    std::optional<char> separator;                     // a code page 1251 byte
    calc::FieldTexts setTexts = calc::DefaultTexts();  // code page 1251; C1 to Cs are used
    std::optional<std::size_t> match;
    std::optional<double> ldTolerancePercent;
    std::optional<double> maxSpreadHz;
    bool groups = false;
    std::string plotPath;
    std::string outputPath;
    std::string inputPath = "-";
};

// argv[0] is "set".
SetCommandLine ParseSetCommandLine(int argc, const char* const* argv);

}  // namespace cli
