#include "GeneralFormat.h"

#include "DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace calc {

namespace {

constexpr int ExpansionDigits = 18;

struct RoundedDigits {
    std::string digits;  // no leading or trailing zero
    int exponent;        // the value is 0.digits times ten to this
};

// Rounds half up on the 18-digit expansion, not on the exact double.
RoundedDigits RoundToSignificantDigits(double magnitude, int significantDigits)
{
    char expansion[64];
    const auto written = std::to_chars(expansion, expansion + sizeof expansion, magnitude,
                                       std::chars_format::scientific, ExpansionDigits - 1);
    // "d.ddddddddddddddddde[+-]x"
    std::string digits;
    digits.reserve(ExpansionDigits);
    const char* cursor = expansion;
    for (; cursor != written.ptr && *cursor != 'e'; ++cursor) {
        if (*cursor != '.')
            digits.push_back(*cursor);
    }
    int exponent = 0;
    std::from_chars(cursor + 1 + (cursor[1] == '+'), written.ptr, exponent);
    exponent += 1;

    const bool roundUp = significantDigits < ExpansionDigits && digits[significantDigits] >= '5';
    digits.resize(significantDigits);
    if (roundUp) {
        int at = significantDigits - 1;
        while (at >= 0 && digits[at] == '9')
            digits[at--] = '0';
        if (at < 0) {
            digits = "1";
            ++exponent;
        } else {
            ++digits[at];
        }
    }
    digits.erase(digits.find_last_not_of('0') + 1);
    return {digits, exponent};
}

}  // namespace

std::string FormatGeneral(double value, int significantDigits)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    if (value == 0)
        return "0";

    const int precision = std::clamp(significantDigits, 2, ExpansionDigits);
    const char separator = DecimalSeparator();
    const auto [digits, exponent] = RoundToSignificantDigits(std::fabs(value), precision);
    const int digitCount = int(digits.size());

    std::string text = value < 0 ? "-" : "";
    if (exponent >= -3 && exponent <= precision) {
        if (exponent >= 1) {
            if (digitCount <= exponent) {
                text += digits;
                text.append(exponent - digitCount, '0');
            } else {
                text.append(digits, 0, exponent);
                text += separator;
                text.append(digits, exponent);
            }
        } else {
            text += '0';
            text += separator;
            text.append(-exponent, '0');
            text += digits;
        }
    } else {
        text += digits[0];
        if (digitCount > 1) {
            text += separator;
            text.append(digits, 1);
        }
        text += 'E';
        char exponentText[8];
        const auto end = std::to_chars(exponentText, exponentText + sizeof exponentText, exponent - 1);
        text.append(exponentText, end.ptr);
    }
    return text;
}

}  // namespace calc
