// What the error display shows for a failure's message: a period is added
// when the last character's code is above that of "." (46).
#pragma once

#include <string>

namespace calc {

std::string ErrorDisplayText(const std::string& message);

}  // namespace calc
