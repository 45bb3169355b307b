// The whole way from a crystal table to a proven ladder, as `filter` takes
// it: the crystals chosen, the warnings about them, the design and its
// simulation. The command line and the page both go this way, so that they
// warn, fail and design alike.
#pragma once

#include "BuiltParts.h"
#include "Filter.h"
#include "MeasuredCurve.h"
#include "RunWarning.h"
#include "TableCrystals.h"
#include "Tolerance.h"

#include <optional>
#include <string>
#include <vector>

namespace filter {

enum class RunProblemKind {
    Usage,      // the options do not fit the table (the command's exit 2)
    TableLine,  // a cell of the table cannot be used (exit 2, naming the line)
    Design,     // no ladder could be designed or fitted (exit 1)
    Measured,   // the measured file cannot be used (exit 2, naming it and the line when there is one)
};

struct RunProblem {
    RunProblemKind kind;
    long line = 0;        // of the table, for TableLine; of the measured file, or 0
    std::string message;  // UTF-8
};

// The steps from the design to the filter on the bench, each when asked.
struct MeasuredInput {
    std::string name;   // as the user gave it, for the messages
    std::string bytes;  // the file's contents
};

struct AsBuiltRequest {
    std::optional<PartsRequest> parts;
    std::optional<ToleranceRequest> tolerance;  // over the parts when there are parts
    std::optional<MeasuredInput> measured;
};

struct MeasuredResult {
    std::string name;
    MeasuredCurve curve;
    Performance figures;
};

struct FilterRun {
    std::vector<RunWarning> warnings;  // in the order given
    std::optional<FilterDesign> design;
    std::optional<RunProblem> problem;  // exactly one of design and problem
    std::string title;                  // DescribeRequest of the ladder
    std::optional<BuiltParts> parts;
    std::optional<FilterDesign> built;  // the design with its parts, simulated again
    std::optional<ToleranceResult> tolerance;
    std::optional<MeasuredResult> measured;

    // What the filter will be: as built when there are parts.
    const FilterDesign& Shown() const { return built ? *built : *design; }
};

FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit);
FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit, const AsBuiltRequest& asBuilt);

}  // namespace filter
