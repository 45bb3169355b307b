// A text for an SVG element or attribute: the characters XML reserves as
// entities, and control characters as spaces, so that any id or file name
// the user gave keeps the picture well formed.
#pragma once

#include <string>

namespace filter {

inline std::string SvgEscaped(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '&':
            out += "&amp;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
        }
    }
    return out;
}

}  // namespace filter
