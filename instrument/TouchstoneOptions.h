// Touchstone's option line "# [HZ|KHZ|MHZ|GHZ] [S] [DB|MA|RI] [R n]", in any
// order and case, with its defaults GHz, S, MA, R 50.
#pragma once

#include "FilePoints.h"

#include <optional>
#include <string>
#include <string_view>

namespace instrument {

struct TouchstoneOptions {
    double hzPerUnit = 1e9;
    PairForm form = PairForm::MA;
    double referenceOhm = 50;
};

// line: from its "#"; readsFrom ends the message that refuses other than
// S parameters. The message of a fault.
std::optional<std::string> ReadOptionLine(std::string_view line, std::string_view readsFrom,
                                          TouchstoneOptions& options);

}  // namespace instrument
