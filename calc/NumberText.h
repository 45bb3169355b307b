// A field text to a number, with "," and "." both accepted as the decimal
// mark as long as the locale's own mark is one of the two.
#pragma once

#include "Extended.h"

#include <string>

namespace calc {

// Exchanges the first "." for "," when the separator in force is ",",
// otherwise the first "," for ".". Later marks stay as typed.
//
// Under ",":  "6.3" -> "6,3"   "1.5.5" -> "1,5.5"   "1,000.5" -> "1,000,5"
// Under ".":  "6,3" -> "6.3"   "1,5,5" -> "1.5,5"
std::string NormalizeSeparator(const std::string& fieldText);

// Converts a normalized text under the separator in force, in 80-bit
// extended precision. A text that is not a number raises EConvertError
// quoting it. Never returns an infinity or a NaN.
//
// Examples under ",":
//   "6,3" -> 6.3        " -5 " -> -5      "+5" -> 5         (spaces around: yes)
//   ","   -> 0          ",5"   -> 0.5     "5,"  -> 5        (a mark alone is 0)
//   "1e3" -> 1000       "1E+3" -> 1000    "1e"  -> 1        (an empty exponent is 0)
//   "1e-" -> 1          ",e3"  -> 0       "1e0005" -> 100000
//   "1e400"  -> 1e400 and "1e-400" -> 1e-400: extended values; stored as
//   doubles, the first overflows and the second becomes 0
// Refused (EConvertError): ""  "\t22" (only spaces are trimmed)  "2 2"
//   "1 e3"  "e3"  "+"  "+-5"  "0x10"  "inf"  "1e3,5"  "1,5,5" (a second mark)
//   "1e4933" (beyond the extended range)
Extended ParseNumber(const std::string& normalizedText);

}  // namespace calc
