// Twelve crystals measured in the oscillator: id, F1, F2 and C0, with ","
// as the decimal mark; the table the filter's command tests design from.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

inline std::string MeasuredTable()
{
    std::ifstream file(LDFO_FILTER_TABLES "/measured-12.csv", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}
