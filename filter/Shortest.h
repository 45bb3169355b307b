// The shortest text that reads back to the same double.
#pragma once

#include <charconv>
#include <string>

namespace filter {

inline std::string Shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

}  // namespace filter
