// The shortest text that reads back to the same double, written as
// std::to_chars(first, last, value) writes it, and the reading of
// std::from_chars(first, last, value), for a standard library that lacks
// both (emscripten 3.1.6's libc++). The digits come from the script
// engine's number conversions, which the language defines exactly and
// which are fast; musl's printf and strtod are exact too, but slow here,
// where their long double is software quad. The rest is choosing the form.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

// The fewest digits of a finite magnitude > 0 that read back to it, the
// nearest of them, ties to even, as std::to_chars chooses them (ShortestDigits.cpp).
extern "C" int ldfo_shortest_digits(double magnitude, char* out);

namespace ldfo_compat {

// The decimal digits of a double and the power of ten of the first one.
struct Decimal {
    std::string digits;  // no leading zero, at least one digit
    int exponent = 0;
};

inline Decimal ShortestDecimal(double magnitude)
{
    char digits[24];
    Decimal decimal;
    decimal.exponent = ldfo_shortest_digits(magnitude, digits);
    decimal.digits = digits;
    return decimal;
}

inline std::to_chars_result ShortestToChars(char* first, char* last, double value)
{
    std::string text;
    if (std::signbit(value))
        text += '-';
    const double magnitude = std::fabs(value);
    if (std::isnan(value)) {
        text = std::signbit(value) ? "-nan" : "nan";
    } else if (std::isinf(value)) {
        text += "inf";
    } else if (magnitude == 0) {
        text += '0';
    } else {
        Decimal best = ShortestDecimal(magnitude);
        while (best.digits.size() > 1 && best.digits.back() == '0')
            best.digits.pop_back();
        const int digits = static_cast<int>(best.digits.size()), exponent = best.exponent;
        // Scientific as printf's %e writes it: at least two exponent digits.
        std::string scientific = best.digits.substr(0, 1);
        if (digits > 1)
            scientific += "." + best.digits.substr(1);
        char power[16];
        std::snprintf(power, sizeof power, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        scientific += power;
        std::string fixed;
        // A whole number is as long written exactly as with its shortest
        // digits and zeros, and exact is nearer.
        if (exponent >= digits - 1) {
            char whole[400];
            std::snprintf(whole, sizeof whole, "%.0f", magnitude);
            fixed = whole;
        } else if (exponent >= 0)
            fixed = best.digits.substr(0, exponent + 1) + "." + best.digits.substr(exponent + 1);
        else
            fixed = "0." + std::string(-exponent - 1, '0') + best.digits;
        // The shorter; fixed on a tie.
        text += fixed.size() <= scientific.size() ? fixed : scientific;
    }
    if (static_cast<std::ptrdiff_t>(text.size()) > last - first)
        return {last, std::errc::value_too_large};
    std::memcpy(first, text.data(), text.size());
    return {first + text.size(), std::errc{}};
}

// The general form only: [-] digits [. digits] [e [+-] digits], or inf,
// infinity, nan; no leading space, no "+", no hexadecimal.
inline std::from_chars_result ShortestFromChars(const char* first, const char* last, double& value)
{
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    const char* at = first;
    if (at < last && *at == '-')
        ++at;
    const auto startsWith = [&](const char* word) {
        const std::size_t length = std::strlen(word);
        if (static_cast<std::size_t>(last - at) < length)
            return false;
        for (std::size_t i = 0; i < length; ++i) {
            if ((at[i] | 0x20) != word[i])
                return false;
        }
        return true;
    };
    const char* end = nullptr;
    if (startsWith("infinity"))
        end = at + 8;
    else if (startsWith("inf"))
        end = at + 3;
    else if (startsWith("nan"))
        end = at + 3;
    else {
        const char* digitsStart = at;
        while (at < last && isDigit(*at))
            ++at;
        bool anyDigit = at > digitsStart;
        if (at < last && *at == '.') {
            const char* fraction = ++at;
            while (at < last && isDigit(*at))
                ++at;
            anyDigit = anyDigit || at > fraction;
        }
        if (!anyDigit)
            return {first, std::errc::invalid_argument};
        end = at;
        if (at < last && (*at == 'e' || *at == 'E')) {
            const char* power = at + 1;
            if (power < last && (*power == '+' || *power == '-'))
                ++power;
            const char* powerDigits = power;
            while (power < last && isDigit(*power))
                ++power;
            if (power > powerDigits)
                end = power;
        }
    }
    const std::string text(first, end);
    errno = 0;
    const double read = std::strtod(text.c_str(), nullptr);
    if (errno == ERANGE && (read == 0 || std::isinf(read)))
        return {end, std::errc::result_out_of_range};
    value = read;
    return {end, std::errc{}};
}

}  // namespace ldfo_compat
