// Each row down the window's Calculate road: C1, C2, C3, Cs from the row's
// cells where the table has the column, else from the set's own texts;
// F1 and F2 always from the row.
#pragma once

#include "CrystalRow.h"
#include "TableFormat.h"
#include "TableHeader.h"

#include "calc/Road.h"

namespace sets {

// A row with more or fewer cells than `columns` becomes Ragged with a note.
bool MarkIfRagged(CrystalRow& row, std::size_t columns);

class RowRoad {
public:
    // `setTexts` in code page 1251; only C1, C2, C3 and Cs are used.
    RowRoad(const TableHeader& header, Encoding encoding, const calc::FieldTexts& setTexts);

    // Fills kind, the results and the note of a row whose cells are read.
    void Run(CrystalRow& row);

private:
    const TableHeader& header_;
    Encoding encoding_;
    calc::FieldTexts texts_;
};

}  // namespace sets
