// A warning of the way from a table to a ladder, as what it is and its
// values, so that each surface says it in its own terms: the command line's
// line (WarningLine, the text of standard error and of --json's "warnings")
// and the page's own texts with its field names.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace filter {

enum class WarningKind {
    NoC0,              // no C0 column and no C0 given: C0 taken as 0
    CrystalWithoutC0,  // a C0 column, but a crystal has none and no C0 given
    RowsNotSound,      // rows: how many stay out of the ladder
    LowQ,              // roundingDb, lossDb: the loss changes the shape
    MeasuredReference, // fileName measured against referenceOhm, the design in sourceOhm, loadOhm
    PredistortionTooLowQ,     // dissipation reaches limit: the ordinary design is given
    PredistortionDeparture,   // predistorted for dissipation (of limit), the lossy shape off by
                              // rippleDb and bandPercent
};

struct RunWarning {
    WarningKind kind;
    std::size_t rows = 0;
    double roundingDb = 0;
    double lossDb = 0;
    std::string fileName;  // UTF-8, as the user gave it
    double referenceOhm = 0;
    double sourceOhm = 0;
    double loadOhm = 0;
    double dissipation = 0;
    double limit = 0;
    double rippleDb = 0;
    double bandPercent = 0;
};

// The command line's line, "warning: ...".
std::string WarningLine(const RunWarning& warning);
std::vector<std::string> WarningLines(const std::vector<RunWarning>& warnings);

}  // namespace filter
