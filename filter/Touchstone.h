// A measured transmission from a file, read by instrument/ (Touchstone 1
// and 2, CSV exports; see instrument/InstrumentFile.h): S21 taken, 1-port
// data refused, as a filter needs a transmission.
#pragma once

#include "MeasuredCurve.h"

#include <string>
#include <string_view>
#include <variant>

namespace filter {

struct MeasuredProblem {
    long line = 0;  // from 1
    std::string message;
};

using MeasuredRead = std::variant<MeasuredCurve, MeasuredProblem>;

// A file named *.sNp must be *.s2p. Points must rise in frequency (a
// repeated frequency is refused here, where a sweep merges it); a 2-port
// file's noise data ends the points. At least 3 points. The loss is
// -20 log10 |S21|, and a dB value's own negative.
MeasuredRead ReadMeasured(std::string_view bytes, std::string_view fileName);

}  // namespace filter
