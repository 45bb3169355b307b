// The pieces of the JSON the filter writes: a UTF-8 text as a JSON string
// (quotes and backslashes escaped, control characters as \u00XX), and a list.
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

// [a, b, ...], each value written by `format`.
template <typename Values, typename Format> std::string List(const Values& values, Format format)
{
    std::string list = "[";
    for (const auto& value : values) {
        if (list.size() > 1)
            list += ", ";
        list += format(value);
    }
    return list + ']';
}

}  // namespace filter
