#include "CrystalTableWriter.h"

#include <string>

namespace sets {

CrystalTableWriter::CrystalTableWriter(std::ostream& out, const TableFormat& format,
                                       const TableHeader& header, bool withGroup)
    : writer_(out, format), columns_(header.ColumnCount()), withGroup_(withGroup)
{
    for (const auto& name : header.Names())
        writer_.Cell(name);
    for (const char* name : {"Ld_mH", "Cd_fF", "Fo_kHz"})
        writer_.Cell(name);
    if (withGroup_)
        writer_.Cell("group");
    writer_.Cell("note");
    writer_.EndRecord();
}

void CrystalTableWriter::Write(const CrystalRow& row, std::optional<std::size_t> group)
{
    for (std::size_t column = 0; column < columns_; ++column)
        writer_.Cell(column < row.cells.size() ? std::string_view(row.cells[column])
                                               : std::string_view());
    if (row.HasResult()) {
        writer_.NumberCell(row.Ld);
        writer_.NumberCell(CdFemtoFarad(row.Cd));
        writer_.NumberCell(row.Fo);
    } else {
        for (int i = 0; i < 3; ++i)
            writer_.Cell({});
    }
    if (withGroup_)
        writer_.Cell(group ? std::to_string(*group) : std::string());
    writer_.Cell(row.note);
    for (std::size_t column = columns_; column < row.cells.size(); ++column)
        writer_.Cell(row.cells[column]);
    writer_.EndRecord();
}

}  // namespace sets
