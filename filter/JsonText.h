// A UTF-8 text as a JSON string: quotes and backslashes escaped, control
// characters as \u00XX.
#pragma once

#include <cstdio>
#include <string>

namespace filter {

inline std::string JsonText(const std::string& text)
{
    std::string quoted = "\"";
    for (unsigned char c : text) {
        if (c == '"' || c == '\\') {
            quoted += '\\';
            quoted += static_cast<char>(c);
        } else if (c < 0x20) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            quoted += escape;
        } else {
            quoted += static_cast<char>(c);
        }
    }
    return quoted + '"';
}

}  // namespace filter
