// emscripten 3.1.6's libc++ has std::to_chars for integers only. The
// calculation writes its 18-digit expansion with the scientific form at a
// given precision; musl's printf converts exactly and rounds to nearest,
// ties to even, as std::to_chars does, and writes the same "d.ddde+XX".
// Force-included into the calculation only where the library lacks it.
// The shortest form and the reading of a double come from ShortestDouble.h.
#pragma once

#include "ShortestDouble.h"

#include <charconv>
#include <cstdio>
#include <system_error>

namespace std {

inline to_chars_result to_chars(char* first, char* last, double value, chars_format format,
                                int precision)
{
    if (format != chars_format::scientific || precision < 0)
        return {last, errc::invalid_argument};
    char text[512];
    const int length = std::snprintf(text, sizeof text, "%.*e", precision, value);
    if (length < 0 || length >= int(sizeof text) || length > last - first)
        return {last, errc::value_too_large};
    for (int i = 0; i < length; ++i)
        first[i] = text[i];
    return {first + length, errc{}};
}

inline to_chars_result to_chars(char* first, char* last, double value)
{
    return ldfo_compat::ShortestToChars(first, last, value);
}

inline from_chars_result from_chars(const char* first, const char* last, double& value)
{
    return ldfo_compat::ShortestFromChars(first, last, value);
}

}  // namespace std
