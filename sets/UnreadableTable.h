// A table that cannot be read at all: no row of it is given out.
#pragma once

#include <stdexcept>
#include <string>

namespace sets {

class UnreadableTable : public std::runtime_error {
public:
    // line 0: the problem belongs to no line (the file cannot be read).
    UnreadableTable(long line, const std::string& problem) : std::runtime_error(problem), Line(line) {}
    long Line;
};

}  // namespace sets
