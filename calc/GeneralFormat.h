// The one way numbers reach the user: at most P significant digits, the
// separator in force, fixed notation for decimal exponents from -3 to P,
// scientific with a bare exponent ("1,5E-7", "1E20") outside.
#pragma once

#include <string>

namespace calc {

// P is brought into 2..18. Never fails: zero is "0", infinities "INF" and
// "-INF", NaNs "NAN".
//
// Examples under ",", at P = 4 and P = 7:
//   13.71526750249538   "13,72"     "13,71527"
//   8862.099725242651   "8862"      "8862,1"     (trailing zeros go)
//   9.9996              "10"        "9,9996"
//   9999.6              "1E4"       "9999,6"     (rounding to P digits can
//   9999999.6           "1E7"       "1E7"         lift the exponent past P)
//   1234567             "1,235E6"   "1234567"
//   0.0001              "0,0001"    "0,0001"     (exponent -4: still fixed)
//   0.000099996         "0,0001"    "9,9996E-5"
//   1.5e-7              "1,5E-7"    "1,5E-7"     (no "+", no leading zeros)
//   -0.0                "0"         "0"          (no minus on zero)
//   1.0625              "1,063"     "1,0625"     (ties round away from zero)
std::string FormatGeneral(double value, int significantDigits);

// The same text written at out, for callers that build a longer text;
// returns the end. Needs room for GeneralFormatMaxLength characters.
inline constexpr int GeneralFormatMaxLength = 26;  // "-1,23456789012345678E-308"
char* WriteGeneral(char* out, double value, int significantDigits);

}  // namespace calc
