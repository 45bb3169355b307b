// The points of an analyser's file in the file's own form, one at a time,
// for the readers built on them: the sweep (InstrumentFile.h) and the
// measured filter response (filter/Touchstone.h). The syntax of the files
// is here, once; what each reader makes of a point is its own.
#pragma once

#include "InstrumentFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace instrument {

enum class PairForm { DB, MA, RI };  // dB and degrees, magnitude and degrees, real and imaginary

// What the points hold, known before the first of them.
struct FileLayout {
    int ports = 2;  // 1: S11; 2: S21 (or S12 of a Touchstone 2 Upper matrix)
    PairForm form = PairForm::MA;
    bool hasPhase = true;  // without, b is 0
    std::optional<double> referenceOhm;
    bool lossNamed = false;  // a CSV's dB column is named as a loss (see PointsEnd::dbIsLoss)
};

struct FilePoint {
    double written = 0;  // the frequency as the file writes it, in its unit
    double hz = 0;       // finite, above 0
    double a = 0, b = 0;  // the pair in the layout's form; b in degrees
};

class PointReceiver {
public:
    virtual ~PointReceiver() = default;
    // Ends the message that refuses Y, Z, H or G parameters, e.g.
    // "a filter is read from S parameters".
    virtual std::string_view ReadsFrom() const = 0;
    // Once, just before the first point; a message refuses the file there.
    virtual std::optional<std::string> Begin(const FileLayout& layout) = 0;
    // Each point in the file's order; a message refuses the file at its line.
    virtual std::optional<std::string> Point(const FilePoint& point) = 0;
};

struct PointsEnd {
    long lastLine = 1;  // for a message about the whole file
    long points = 0;
    // A loss-named dB column whose values are losses (S dB = -a): not more
    // than half of them negative. False for every other file.
    bool dbIsLoss = false;
};

std::variant<PointsEnd, FileProblem> ReadPoints(std::string_view bytes, std::string_view fileName,
                                                PointReceiver& receiver);

// The port count a *.sNp name gives, when it gives one.
std::optional<int> PortsNamed(std::string_view fileName);

}  // namespace instrument
