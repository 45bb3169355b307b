// A crystal table, row by row: the whole table is checked first (its
// encoding, header and quotes), so an unreadable table gives out no row;
// then each row is computed as it is read: oscillator readings down the
// Calculate road, motional parameters from their own values.
#pragma once

#include "CrystalRow.h"
#include "MotionalRow.h"
#include "RowRoad.h"
#include "TableFormat.h"
#include "TableHeader.h"
#include "TableInput.h"
#include "TableLexer.h"

#include "calc/Road.h"

#include <memory>
#include <optional>
#include <vector>

namespace sets {

struct ReadOptions {
    // C1, C2, C3 and Cs for a table without such a column, in code page
    // 1251; F1 and F2 are not used.
    calc::FieldTexts setTexts = calc::DefaultTexts();
};

class TableReader {
public:
    // Raises UnreadableTable: no header, a header of neither kind, a name
    // twice, a quote left open, bytes that cannot be read.
    TableReader(TableInput& input, const ReadOptions& options);

    const TableFormat& Format() const { return format_; }
    const TableHeader& Header() const { return *header_; }

    // The next data row with its result; false after the last.
    bool Next(CrystalRow& row);

private:
    TableInput& input_;
    TableFormat format_;
    std::optional<TableHeader> header_;
    std::unique_ptr<TableLexer> lexer_;
    std::optional<RowRoad> road_;          // oscillator readings
    std::optional<MotionalRow> motional_;  // motional parameters
    Record record_;
    long rowsGiven_ = 0;
};

// A whole table in memory, for matching and pictures.
struct CrystalTable {
    TableFormat format;
    TableHeader header;
    std::vector<CrystalRow> rows;
};

CrystalTable ReadTable(TableInput& input, const ReadOptions& options = {});

// The id of a row: the cell of the first column named id, part, name or №
// (in any case) when there is one, else the data row number.
std::string RowId(const TableHeader& header, const CrystalRow& row);

}  // namespace sets
