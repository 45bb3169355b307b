// The set as the page holds it: the table's format, its column names and
// its rows of cells, all in UTF-8. Written out, it is the very table that
// ldfo-calc would be given.
#pragma once

#include "sets/TableFormat.h"

#include <string>
#include <utility>
#include <vector>

namespace workbench {

struct PageTable {
    sets::TableFormat format;
    std::vector<std::string> header;
    std::vector<std::vector<std::string>> rows;
};

struct TableBytes {
    std::string bytes;
    // Cells whose characters the table's code page lacks: they are written
    // as "?". Pairs of row (-1 for the header) and column.
    std::vector<std::pair<long, std::size_t>> lossyCells;
};

// The table in its format: delimiter, encoding, byte-order mark, line ends
// and quotes, as sets::TableWriter writes every table.
TableBytes WriteTableBytes(const PageTable& table);

}  // namespace workbench
