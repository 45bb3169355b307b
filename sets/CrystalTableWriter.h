// The output table of a set: every input column with its cells as read,
// then Ld_mH, Cd_fF, Fo_kHz, the group (when matching) and a note. A row
// with more cells than the header keeps the extra ones after the note, so
// that every other cell stays in its column.
#pragma once

#include "CrystalRow.h"
#include "TableHeader.h"
#include "TableWriter.h"

#include <optional>

namespace sets {

// Cd as the table writes it: in fF, from the road's pF.
inline double CdFemtoFarad(double cdPicoFarad) { return cdPicoFarad * 1000; }

class CrystalTableWriter {
public:
    CrystalTableWriter(std::ostream& out, const TableFormat& format, const TableHeader& header,
                       bool withGroup);

    // `group`: the row's group number, when it has one.
    void Write(const CrystalRow& row, std::optional<std::size_t> group = {});
    void Flush() { writer_.Flush(); }

private:
    TableWriter writer_;
    std::size_t columns_;
    bool withGroup_;
};

}  // namespace sets
