// Any double and any digit count in the general number format: the text is
// "0", "INF", "-INF" or "NAN" for the special values, and otherwise a
// plain number of at most P significant digits, in the notation its
// rounded exponent calls for, that reads back within the rounding of P
// digits. Input: 8 bytes of double, 4 bytes of P, 1 byte choosing ",".
#include "FuzzCheck.h"

#include "calc/DecimalSeparator.h"
#include "calc/GeneralFormat.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

using fuzz::Require;

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct Reading {
    std::size_t significantDigits = 0;
    int exponent = 0;  // X: the value is 0.d1d2... times ten to X
    bool scientific = false;
};

// Checks the shape of a nonzero finite number's text and reads its
// digit count and exponent.
Reading ReadShape(const std::string& text, char separator, bool negative)
{
    std::size_t at = 0;
    if (negative) {
        Require(text.size() > 1 && text[0] == '-', "a negative number without its minus");
        at = 1;
    }
    const std::string body = text.substr(at);
    Require(body.find_first_not_of(std::string("0123456789E-") + separator) == std::string::npos,
            "a foreign byte in a number");
    const std::size_t minus = body.find('-');
    Require(
        minus == std::string::npos
            || (minus > 0 && body[minus - 1] == 'E' && body.find('-', minus + 1) == std::string::npos),
        "a minus inside the number");

    Reading reading;
    const std::size_t e = body.find('E');
    reading.scientific = e != std::string::npos;
    const std::string mantissa = body.substr(0, e);
    const std::size_t sep = mantissa.find(separator);
    const std::string whole = mantissa.substr(0, sep);
    const std::string fraction = sep == std::string::npos ? "" : mantissa.substr(sep + 1);
    Require(!whole.empty() && std::all_of(whole.begin(), whole.end(), IsDigit)
                && std::all_of(fraction.begin(), fraction.end(), IsDigit),
            "a malformed mantissa");
    Require(sep == std::string::npos || (!fraction.empty() && fraction.back() != '0'),
            "a separator without digits, or trailing zeros after it");

    if (reading.scientific) {
        Require(whole.size() == 1 && whole[0] != '0', "scientific notation without one leading digit");
        std::string power = body.substr(e + 1);
        const bool powerNegative = !power.empty() && power[0] == '-';
        if (powerNegative)
            power.erase(0, 1);
        Require(!power.empty() && power[0] != '0' && std::all_of(power.begin(), power.end(), IsDigit),
                "an exponent that is empty, signed with plus or padded");
        reading.exponent = std::atoi(power.c_str()) * (powerNegative ? -1 : 1) + 1;
        reading.significantDigits = 1 + fraction.size();
    } else if (whole != "0") {
        Require(whole[0] != '0', "leading zeros in the integer part");
        reading.exponent = int(whole.size());
        const std::string digits = whole + fraction;
        reading.significantDigits = digits.find_last_not_of('0') + 1;
    } else {
        const std::size_t zeros = fraction.find_first_not_of('0');
        Require(zeros != std::string::npos, "a nonzero value written as zero");
        reading.exponent = -int(zeros);
        reading.significantDigits = fraction.size() - zeros;
    }
    return reading;
}

void CheckFormat(double value, int requestedDigits, char separator)
{
    calc::SetDecimalSeparator(separator);
    const std::string text = calc::FormatGeneral(value, requestedDigits);
    if (std::isnan(value)) {
        Require(text == "NAN", "a NaN is not NAN");
        return;
    }
    if (std::isinf(value)) {
        Require(text == (value < 0 ? "-INF" : "INF"), "an infinity is not INF or -INF");
        return;
    }
    if (value == 0) {
        Require(text == "0", "a zero is not 0");
        return;
    }
    const int digits = std::clamp(requestedDigits, 2, 18);
    Require(text.size() <= std::size_t(digits) + 7, "a number text is too long");
    const Reading reading = ReadShape(text, separator, value < 0);
    Require(reading.significantDigits >= 1 && reading.significantDigits <= std::size_t(digits),
            "more significant digits than asked for");
    Require(reading.scientific == (reading.exponent > digits || reading.exponent < -3),
            "fixed and scientific notation chosen against the exponent");

    std::string plain = text;
    std::replace(plain.begin(), plain.end(), separator, '.');
    char* end = nullptr;
    const long double back = std::strtold(plain.c_str(), &end);
    Require(*end == 0, "the text does not read back");
    // Half a unit in the P-th digit, and the last bit of the double for
    // P of 17 and 18.
    const long double magnitude = std::fabs(value);
    const long double lastBit = std::nextafter(std::fabs(value), HUGE_VAL) - std::fabs(value);
    const long double tolerance =
        magnitude * 0.5L * std::pow(10.0L, 1 - digits) * (1 + 1e-9L) + 2 * lastBit;
    Require(std::fabs(back - value) <= tolerance, "the text is not the value rounded");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::uint8_t bytes[13] = {};
    std::memcpy(bytes, data, std::min(size, sizeof bytes));
    double value;
    std::int32_t digits;
    std::memcpy(&value, bytes, sizeof value);
    std::memcpy(&digits, bytes + 8, sizeof digits);
    const char separator = bytes[12] & 1 ? '.' : ',';
    CheckFormat(value, digits, separator);
    if (size < 12) {
        // Short inputs also try the two digit counts the result line uses.
        CheckFormat(value, 4, separator);
        CheckFormat(value, 7, separator);
    }
    return 0;
}
