// The header of a crystal table: which kind it is and which column holds
// which field. Names are matched case-insensitively, trimmed, and may carry
// a unit: "F1 (kHz)", "F1(кГц)", "Cs pF", "Fo_kHz", "Lm mH", "Cm(фФ)".
//
// Oscillator readings have F1 and F2 (and C1, C2, C3, Cs when they vary);
// motional parameters have a series frequency and Lm or Cm, perhaps Rm or
// Qu and C0. A table ldfo wrote ends in its own result columns (Ld_mH,
// Cd_fF, Fo_kHz, note and perhaps group, in any order); they count as
// results, not as input, when the columns before them make a table.
#pragma once

#include "MotionalQuantities.h"
#include "TableFormat.h"

#include "calc/Road.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sets {

enum class TableKind { Oscillator, Motional };

// A column of motional parameters and the power of ten of its unit.
struct QuantityColumn {
    int column = -1;
    int exponent = 0;
    bool unitNamed = false;  // else the SI unit
};

// Where ldfo's own result columns are, in a table it wrote.
struct ResultColumns {
    int ld = -1, cd = -1, fo = -1, group = -1, note = -1;
};

class TableHeader {
public:
    // Raises UnreadableTable (at `line`) for a header of neither kind, two
    // columns of the same name or the same quantity, or a unit that is not
    // the quantity's.
    TableHeader(std::vector<std::string> names, Encoding encoding, long line);

    const std::vector<std::string>& Names() const { return names_; }
    std::size_t ColumnCount() const { return names_.size(); }
    TableKind Kind() const { return kind_; }

    // The column of field `index` (0 for C1 ... 5 for F2), or -1.
    int FieldColumn(int index) const { return fieldColumns_[index]; }
    // Of motional parameters: the column of the quantity (column -1 if none).
    const QuantityColumn& Column(Quantity quantity) const
    {
        return quantityColumns_[static_cast<int>(quantity)];
    }
    // The first column named id, part, name or №, or -1.
    int IdColumn() const { return idColumn_; }
    // The input column whose name is `name` (ASCII, unit allowed), or -1.
    int Find(std::string_view name) const;
    // The result columns of a table ldfo wrote, when it is one.
    const std::optional<ResultColumns>& Results() const { return results_; }

private:
    std::vector<std::string> names_;
    std::vector<std::string> keys_;  // lower-case UTF-8, unit removed
    std::size_t inputColumns_ = 0;   // the columns before ldfo's own results
    TableKind kind_ = TableKind::Oscillator;
    std::array<int, calc::FieldCount> fieldColumns_{};
    std::array<QuantityColumn, QuantityCount> quantityColumns_{};
    int idColumn_ = -1;
    std::optional<ResultColumns> results_;
};

// The part of a column name that identifies it: trimmed, in lower-case
// UTF-8, without a unit.
std::string ColumnKey(std::string_view name, Encoding encoding);

}  // namespace sets
