// A number rounded for reading on a note or a picture (the exact value is
// in the table and the JSON).
#pragma once

#include <cstdio>
#include <string>

namespace sweep {

inline std::string Rounded(double value, int decimals)
{
    char text[48];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace sweep
