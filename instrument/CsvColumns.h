// The columns of an analyser's CSV export that a sweep is read from, found
// by their names (the rules are in InstrumentFile.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace instrument {

struct CsvColumns {
    int frequency = 0, magnitude = 1;
    std::optional<int> phase;
    double hzPerUnit = 1;
    bool phaseInRadians = false;
    int ports = 2;           // 1 when the magnitude is a reflection's
    bool lossNamed = false;  // the magnitude's name says loss
    int named = 0;           // columns the header names; 0 without a header
};

// names: the header's cells. The columns, or why they hold no sweep.
std::variant<CsvColumns, std::string> ColumnsNamed(const std::vector<std::string_view>& names);

}  // namespace instrument
