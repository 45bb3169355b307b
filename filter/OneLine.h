// A table cell on one line: an id may hold anything a cell can, and a line
// break in it would tear a printed table or end a netlist comment.
#pragma once

#include <string>

namespace filter {

inline std::string OneLine(std::string text)
{
    for (char& c : text) {
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return text;
}

}  // namespace filter
