// The header of a crystal table: which column holds which field. Names are
// matched case-insensitively, trimmed, and may carry a unit: "F1 (kHz)",
// "F1(кГц)", "Cs pF", "Fo_kHz".
#pragma once

#include "TableFormat.h"

#include "calc/Road.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace sets {

class TableHeader {
public:
    // Raises UnreadableTable (at `line`) without an F1 or F2 column, or when
    // two columns have the same name.
    TableHeader(std::vector<std::string> names, Encoding encoding, long line);

    const std::vector<std::string>& Names() const { return names_; }
    std::size_t ColumnCount() const { return names_.size(); }

    // The column of field `index` (0 for C1 ... 5 for F2), or -1.
    int FieldColumn(int index) const { return fieldColumns_[index]; }
    // The column named `id`, or -1.
    int IdColumn() const { return idColumn_; }
    // The column whose name is `name` (ASCII, unit allowed), or -1.
    int Find(std::string_view name) const;

private:
    std::vector<std::string> names_;
    std::vector<std::string> keys_;  // lower-case UTF-8, unit removed
    std::array<int, calc::FieldCount> fieldColumns_{};
    int idColumn_ = -1;
};

// The part of a column name that identifies it: trimmed, in lower-case
// UTF-8, without a unit.
std::string ColumnKey(std::string_view name, Encoding encoding);

}  // namespace sets
