// Rows of cells printed as columns padded to their widest cell, two spaces
// apart, and signed numbers for differences.
#pragma once

#include "Shortest.h"

#include <algorithm>
#include <string>
#include <vector>

namespace filter {

using Row = std::vector<std::string>;

inline std::string Columns(const std::vector<Row>& rows)
{
    std::vector<std::size_t> widths;
    auto length = [](const std::string& text) {  // in characters, for UTF-8 ids
        return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
            return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
        }));
    };
    for (const auto& row : rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], length(row[i]));
    }
    std::string text;
    for (const auto& row : rows) {
        std::string line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            line += row[i];
            if (i + 1 < row.size())
                line += std::string(widths[i] - length(row[i]) + 2, ' ');
        }
        text += line + '\n';
    }
    return text;
}

inline std::string Signed(double value)
{
    std::string text = Shortest(value);
    if (value >= 0)
        text.insert(text.begin(), '+');
    return text;
}

}  // namespace filter
