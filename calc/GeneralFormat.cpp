#include "GeneralFormat.h"

#include "DecimalSeparator.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace calc {

namespace {

constexpr int ExpansionDigits = 18;

struct RoundedDigits {
    char digits[ExpansionDigits];  // no leading or trailing zero
    int count;
    int exponent;  // the value is 0.digits times ten to this
};

// Rounds half up on the 18-digit expansion, not on the exact double.
RoundedDigits RoundToSignificantDigits(double magnitude, int significantDigits)
{
    // "d.ddddddddddddddddde[+-]x"
    char expansion[32];
    const auto written = std::to_chars(expansion, expansion + sizeof expansion, magnitude,
                                       std::chars_format::scientific, ExpansionDigits - 1);
    RoundedDigits rounded{};
    rounded.digits[0] = expansion[0];
    std::memcpy(rounded.digits + 1, expansion + 2, ExpansionDigits - 1);
    const char* exponentText = expansion + ExpansionDigits + 2;
    std::from_chars(exponentText + (*exponentText == '+'), written.ptr, rounded.exponent);
    rounded.exponent += 1;

    int count = significantDigits;
    if (significantDigits < ExpansionDigits && rounded.digits[significantDigits] >= '5') {
        int at = significantDigits - 1;
        while (at >= 0 && rounded.digits[at] == '9')
            rounded.digits[at--] = '0';
        if (at < 0) {
            rounded.digits[0] = '1';
            count = 1;
            ++rounded.exponent;
        } else {
            ++rounded.digits[at];
        }
    }
    while (count > 1 && rounded.digits[count - 1] == '0')
        --count;
    rounded.count = count;
    return rounded;
}

char* WriteDigits(char* out, const char* digits, int count)
{
    std::memcpy(out, digits, count);
    return out + count;
}

}  // namespace

char* WriteGeneral(char* out, double value, int significantDigits)
{
    const auto write = [&out](const char* text) {
        out = WriteDigits(out, text, int(std::strlen(text)));
    };
    if (std::isnan(value)) {
        write("NAN");
        return out;
    }
    if (std::isinf(value)) {
        write(value < 0 ? "-INF" : "INF");
        return out;
    }
    if (value == 0) {
        write("0");
        return out;
    }

    const int precision = std::clamp(significantDigits, 2, ExpansionDigits);
    const char separator = DecimalSeparator();
    const RoundedDigits rounded = RoundToSignificantDigits(std::fabs(value), precision);
    const char* digits = rounded.digits;
    const int count = rounded.count;
    const int exponent = rounded.exponent;

    if (value < 0)
        *out++ = '-';
    if (exponent >= -3 && exponent <= precision) {
        if (exponent >= 1) {
            if (count <= exponent) {
                out = WriteDigits(out, digits, count);
                out = std::fill_n(out, exponent - count, '0');
            } else {
                out = WriteDigits(out, digits, exponent);
                *out++ = separator;
                out = WriteDigits(out, digits + exponent, count - exponent);
            }
        } else {
            *out++ = '0';
            *out++ = separator;
            out = std::fill_n(out, -exponent, '0');
            out = WriteDigits(out, digits, count);
        }
    } else {
        *out++ = digits[0];
        if (count > 1) {
            *out++ = separator;
            out = WriteDigits(out, digits + 1, count - 1);
        }
        *out++ = 'E';
        out = std::to_chars(out, out + 8, exponent - 1).ptr;
    }
    return out;
}

std::string FormatGeneral(double value, int significantDigits)
{
    char text[GeneralFormatMaxLength];
    return std::string(text, WriteGeneral(text, value, significantDigits));
}

}  // namespace calc
