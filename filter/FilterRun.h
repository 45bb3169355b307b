// The whole way from a crystal table to a proven ladder, as `filter` takes
// it: the crystals chosen, the warnings about them, the design and its
// simulation. The command line and the page both go this way, so that they
// warn, fail and design alike.
#pragma once

#include "Filter.h"
#include "TableCrystals.h"

#include <optional>
#include <string>
#include <vector>

namespace filter {

enum class RunProblemKind {
    Usage,      // the options do not fit the table (the command's exit 2)
    TableLine,  // a cell of the table cannot be used (exit 2, naming the line)
    Design,     // no ladder could be designed or fitted (exit 1)
};

struct RunProblem {
    RunProblemKind kind;
    long line = 0;        // of the table, for TableLine
    std::string message;  // UTF-8
};

struct FilterRun {
    std::vector<std::string> warnings;  // UTF-8, one line each, in the order given
    std::optional<FilterDesign> design;
    std::optional<RunProblem> problem;  // exactly one of design and problem
    std::string title;                  // DescribeRequest of the ladder
};

FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit);

}  // namespace filter
