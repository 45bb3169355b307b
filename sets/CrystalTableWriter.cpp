#include "CrystalTableWriter.h"

#include <string>

namespace sets {

CrystalTableWriter::CrystalTableWriter(std::ostream& out, const TableFormat& format,
                                       const TableHeader& header, bool withGroup)
    : writer_(out, format),
      columns_(header.ColumnCount()),
      withGroup_(withGroup),
      inPlace_(header.Results())
{
    if (inPlace_) {
        for (std::size_t column = 0; column < columns_; ++column) {
            if (static_cast<int>(column) == inPlace_->note && withGroup_ && inPlace_->group < 0)
                writer_.Cell("group");
            writer_.Cell(header.Names()[column]);
        }
        writer_.EndRecord();
        return;
    }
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
    const auto cell = [&](std::size_t column) {
        return column < row.cells.size() ? std::string_view(row.cells[column]) : std::string_view();
    };
    const auto number = [&](double value) {
        if (row.HasResult())
            writer_.NumberCell(value);
        else
            writer_.Cell({});
    };
    const std::string groupText = group ? std::to_string(*group) : std::string();
    if (inPlace_) {
        for (std::size_t column = 0; column < columns_; ++column) {
            const int at = static_cast<int>(column);
            if (at == inPlace_->ld)
                number(row.Ld);
            else if (at == inPlace_->cd)
                number(row.Cd);
            else if (at == inPlace_->fo)
                number(row.Fo);
            else if (at == inPlace_->group && withGroup_)
                writer_.Cell(groupText);
            else if (at == inPlace_->note) {
                if (withGroup_ && inPlace_->group < 0)
                    writer_.Cell(groupText);
                writer_.Cell(row.note);
            } else
                writer_.Cell(cell(column));
        }
    } else {
        for (std::size_t column = 0; column < columns_; ++column)
            writer_.Cell(cell(column));
        number(row.Ld);
        number(row.Cd);
        number(row.Fo);
        if (withGroup_)
            writer_.Cell(groupText);
        writer_.Cell(row.note);
    }
    for (std::size_t column = columns_; column < row.cells.size(); ++column)
        writer_.Cell(row.cells[column]);
    writer_.EndRecord();
}

}  // namespace sets
