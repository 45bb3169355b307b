// A field text to a number, with "," and "." both accepted as the decimal
// mark as long as the locale's own mark is one of the two.
#pragma once

#include "Extended.h"

#include <string>

namespace calc {

// Exchanges the first "." for "," when the separator in force is ",",
// otherwise the first "," for ".". Later marks stay as typed.
std::string NormalizeSeparator(const std::string& fieldText);

// Converts a normalized text under the separator in force, in 80-bit
// extended precision. A text that is not a number raises EConvertError
// quoting it. Never returns an infinity or a NaN.
Extended ParseNumber(const std::string& normalizedText);

}  // namespace calc
