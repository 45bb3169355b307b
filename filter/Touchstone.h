// A measured transmission from a file: Touchstone version 1 with 2-port S
// parameters (S21 taken; 1-port data refused, as a filter needs a
// transmission), or a CSV of frequency in Hz and S21 in dB.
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

// The option line "# [HZ|KHZ|MHZ|GHZ] [S] [DB|MA|RI] [R n]" in any order and
// case, with Touchstone's defaults GHz, S, MA, R 50; "!" starts a comment.
// A file named *.sNp must be *.s2p. Points must rise in frequency; a 2-port
// file's noise data (a line of 5 numbers whose frequency does not rise) ends
// the points. At least 3 points.
MeasuredRead ReadMeasured(std::string_view bytes, std::string_view fileName);

}  // namespace filter
