#include "NumberText.h"

#include "ArithmeticMode.h"
#include "DecimalSeparator.h"
#include "Exceptions.h"

#include <cstddef>
#include <cstdint>
#include <limits>

namespace calc {

namespace {

// Ten to the powers of two, each rounded once to extended; products of
// them are exact up to 10^27 and within a few units in the last place above.
LDFO_EXTENDED_CONSTANT Extended TenToPowerOfTwo[] = {
    LDFO_EXTENDED(1e1),    LDFO_EXTENDED(1e2),   LDFO_EXTENDED(1e4),    LDFO_EXTENDED(1e8),
    LDFO_EXTENDED(1e16),   LDFO_EXTENDED(1e32),  LDFO_EXTENDED(1e64),   LDFO_EXTENDED(1e128),
    LDFO_EXTENDED(1e256),  LDFO_EXTENDED(1e512), LDFO_EXTENDED(1e1024), LDFO_EXTENDED(1e2048),
    LDFO_EXTENDED(1e4096),
};
constexpr int LargestFinitePowerOfTen = 4932;  // 10^4933 is beyond extended
constexpr int ExponentDigitLimit = 500;
constexpr std::int64_t ScaleGivingZero = -5120;

Extended PowerOfTen(int exponent)  // 0 <= exponent <= LargestFinitePowerOfTen
{
    Extended power = 1;
    for (int bit = 0; exponent != 0; ++bit, exponent >>= 1) {
        if (exponent & 1)
            power *= TenToPowerOfTwo[bit];
    }
    return power;
}

// Infinity when the result leaves the extended range.
Extended ApplyScale(Extended whole, std::int64_t scale)
{
    if (whole == 0 || scale <= ScaleGivingZero)
        return 0;
    if (scale >= 0) {
        if (scale > LargestFinitePowerOfTen)
            return std::numeric_limits<Extended>::infinity();  // the whole number is at least 1
        return whole * PowerOfTen(int(scale));
    }
    int divisorExponent = int(-scale);
    if (divisorExponent > LargestFinitePowerOfTen) {
        whole /= TenToPowerOfTwo[12];
        divisorExponent -= 4096;
    }
    return whole / PowerOfTen(divisorExponent);
}

// Each digit multiplies the number so far by ten and adds itself.
class WholeNumber {
public:
    void AddDigit(int digit)
    {
        if (exact_ < ExactLimit) {
            exact_ = exact_ * 10 + unsigned(digit);
            if (exact_ >= ExactLimit)
                extended_ = Extended(exact_);
        } else {
            extended_ = extended_ * 10 + digit;
        }
    }
    Extended Value() const { return exact_ < ExactLimit ? Extended(exact_) : extended_; }

private:
    // Below this, ten times the number plus a digit still fits in 64 bits.
    static constexpr std::uint64_t ExactLimit = 1'000'000'000'000'000'000u;
    std::uint64_t exact_ = 0;
    Extended extended_ = 0;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

[[noreturn]] void NotANumber(const std::string& text)
{
    SetupArithmeticMode();
    throw EConvertError("'" + text + "' is not a valid floating point value");
}

}  // namespace

std::string NormalizeSeparator(const std::string& fieldText)
{
    const bool commaInForce = DecimalSeparator() == ',';
    const char from = commaInForce ? '.' : ',';
    const char to = commaInForce ? ',' : '.';
    std::string normalized = fieldText;
    const auto at = normalized.find(from);
    if (at != std::string::npos)
        normalized[at] = to;
    return normalized;
}

Extended ParseNumber(const std::string& text)
{
    const char separator = DecimalSeparator();
    const std::size_t length = text.size();
    std::size_t at = 0;

    while (at < length && text[at] == ' ')
        ++at;

    bool negative = false;
    if (at < length && (text[at] == '+' || text[at] == '-')) {
        negative = text[at] == '-';
        ++at;
    }

    // Gathered exactly in an integer while it fits, then in extended: the
    // same value as gathering in extended throughout, since every whole
    // number below 2^64 is exact there.
    WholeNumber whole;
    bool mantissaRead = false;
    std::int64_t fractionDigits = 0;
    while (at < length && IsDigit(text[at])) {
        whole.AddDigit(text[at] - '0');
        mantissaRead = true;
        ++at;
    }
    if (at < length && text[at] == separator) {
        mantissaRead = true;
        ++at;
        while (at < length && IsDigit(text[at])) {
            whole.AddDigit(text[at] - '0');
            ++fractionDigits;
            ++at;
        }
    }
    if (!mantissaRead)
        NotANumber(text);

    int exponent = 0;
    if (at < length && (text[at] == 'E' || text[at] == 'e')) {
        ++at;
        bool exponentNegative = false;
        if (at < length && (text[at] == '+' || text[at] == '-')) {
            exponentNegative = text[at] == '-';
            ++at;
        }
        while (at < length && IsDigit(text[at]) && exponent < ExponentDigitLimit) {
            exponent = exponent * 10 + (text[at] - '0');
            ++at;
        }
        if (exponentNegative)
            exponent = -exponent;
    }

    while (at < length && text[at] == ' ')
        ++at;
    if (at != length || IsInfinite(whole.Value()))
        NotANumber(text);

    Extended value = ApplyScale(whole.Value(), exponent - fractionDigits);
    if (IsInfinite(value))
        NotANumber(text);
    if (negative)
        value = -value;
    // A conversion that succeeds raises no fault flag (only inexact or
    // underflow), so there is nothing to clear here.
    return value;
}

}  // namespace calc
