// The one way numbers reach the user: at most P significant digits, the
// separator in force, fixed notation for decimal exponents from -3 to P,
// scientific with a bare exponent ("1,5E-7", "1E20") outside.
#pragma once

#include <string>

namespace calc {

// P is brought into 2..18. Never fails: zero is "0", infinities "INF" and
// "-INF", NaNs "NAN".
std::string FormatGeneral(double value, int significantDigits);

// The same text written at out, for callers that build a longer text;
// returns the end. Needs room for GeneralFormatMaxLength characters.
inline constexpr int GeneralFormatMaxLength = 26;  // "-1,23456789012345678E-308"
char* WriteGeneral(char* out, double value, int significantDigits);

}  // namespace calc
