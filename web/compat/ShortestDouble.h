// The shortest text that reads back to the same double, written as
// std::to_chars(first, last, value) writes it, and the reading of
// std::from_chars(first, last, value), for a standard library that lacks
// both (emscripten 3.1.6's libc++). musl's printf converts exactly and its
// strtod rounds correctly; the rest is choosing among their texts.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace ldfo_compat {

// The decimal digits of a double and the power of ten of the first one.
struct Decimal {
    std::string digits;  // no leading zero, at least one digit
    int exponent = 0;
};

// The nearest decimal of `count` digits, as printf rounds it.
inline Decimal NearestDecimal(double magnitude, int count)
{
    char text[64];
    std::snprintf(text, sizeof text, "%.*e", count - 1, magnitude);
    Decimal decimal;
    const char* at = text;
    for (; *at != 'e'; ++at) {
        if (*at != '.')
            decimal.digits += *at;
    }
    decimal.exponent = std::atoi(at + 1);
    return decimal;
}

// The decimal `step` units of its last digit away (step is 1 or -1).
inline Decimal Neighbour(Decimal decimal, int step)
{
    std::string& digits = decimal.digits;
    int at = static_cast<int>(digits.size()) - 1;
    if (step > 0) {
        while (at >= 0 && digits[at] == '9')
            digits[at--] = '0';
        if (at < 0) {
            digits.insert(digits.begin(), '1');
            digits.pop_back();
            ++decimal.exponent;
        } else {
            ++digits[at];
        }
    } else {
        while (at >= 0 && digits[at] == '0')
            digits[at--] = '9';
        if (at < 0)
            return {};  // below the smallest of that many digits: no neighbour
        --digits[at];
        if (digits[0] == '0') {
            digits.erase(digits.begin());
            digits.push_back('9');
            --decimal.exponent;
        }
    }
    return decimal;
}

inline bool ReadsBackTo(const Decimal& decimal, double magnitude)
{
    if (decimal.digits.empty())
        return false;
    const std::string text = decimal.digits + "e"
        + std::to_string(decimal.exponent - static_cast<int>(decimal.digits.size()) + 1);
    return std::strtod(text.c_str(), nullptr) == magnitude;
}

// A decimal of `count` digits that reads back to `magnitude`, the nearest
// when there are several; empty digits when none does.
inline Decimal RoundTripDecimal(double magnitude, int count)
{
    const Decimal nearest = NearestDecimal(magnitude, count);
    if (ReadsBackTo(nearest, magnitude))
        return nearest;
    // Beside a power of two the interval is narrower below than above: the
    // nearest may miss it on one side while its neighbour on the other hits.
    for (const int step : {1, -1}) {
        const Decimal other = Neighbour(nearest, step);
        if (other.digits.size() == static_cast<std::size_t>(count) && ReadsBackTo(other, magnitude))
            return other;
    }
    return {};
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
        // Some digit count from 1 to 17 reads back; a count that does stays
        // enough with one more digit. Most results need 15 to 17 digits, so
        // those are tried first, from the top; below 15 the least count is
        // found by halving.
        Decimal best = NearestDecimal(magnitude, 17);
        int count = 17;
        for (; count > 15; --count) {
            Decimal found = RoundTripDecimal(magnitude, count - 1);
            if (found.digits.empty())
                break;
            best = std::move(found);
        }
        if (count == 15) {
            int low = 1, high = 15;
            while (low < high) {
                const int middle = (low + high) / 2;
                Decimal found = RoundTripDecimal(magnitude, middle);
                if (found.digits.empty()) {
                    low = middle + 1;
                } else {
                    best = std::move(found);
                    high = middle;
                }
            }
        }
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
