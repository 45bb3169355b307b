#include "TableReader.h"

#include "UnreadableTable.h"
#include "Utf8Check.h"

namespace sets {

TableReader::TableReader(TableInput& input, const ReadOptions& options) : input_(input)
{
    // First reading: everything is checked before a row goes out.
    Utf8Check utf8;
    Record header;
    std::optional<UnreadableTable> laterProblem;
    {
        TableLexer lexer(input_.Stream(), [&](std::string_view bytes) { utf8.Feed(bytes); });
        format_.byteOrderMark = lexer.HadByteOrderMark();
        const std::string_view firstLine = lexer.FirstLine();
        if (firstLine.empty())
            throw UnreadableTable(1, "no header: the table is empty");
        format_.delimiter = DetectDelimiter(firstLine);
        lexer.SetDelimiter(format_.delimiter);
        lexer.Next(header);
        format_.crlf = header.endsInCrlf;
        try {
            lexer.CheckQuotesToEnd();
        } catch (const UnreadableTable& problem) {
            laterProblem = problem;  // the header's own problems come first
        }
    }
    format_.encoding = utf8.Valid() ? Encoding::Utf8 : Encoding::Cp1251;
    header_.emplace(std::move(header.cells), format_.encoding, header.line);
    if (laterProblem)
        throw *laterProblem;

    // Second reading: the rows.
    input_.Rewind();
    lexer_ = std::make_unique<TableLexer>(input_.Stream());
    lexer_->SetDelimiter(format_.delimiter);
    lexer_->Next(record_);
    if (header_->Kind() == TableKind::Motional)
        motional_.emplace(*header_, format_.encoding);
    else
        road_.emplace(*header_, format_.encoding, options.setTexts);
}

bool TableReader::Next(CrystalRow& row)
{
    if (!lexer_->Next(record_))
        return false;
    row.number = ++rowsGiven_;
    row.line = record_.line;
    row.cells.swap(record_.cells);
    if (motional_)
        motional_->Run(row);
    else
        road_->Run(row);
    return true;
}

CrystalTable ReadTable(TableInput& input, const ReadOptions& options)
{
    TableReader reader(input, options);
    CrystalTable table{reader.Format(), reader.Header(), {}};
    CrystalRow row;
    while (reader.Next(row))
        table.rows.push_back(row);
    return table;
}

std::string RowId(const TableHeader& header, const CrystalRow& row)
{
    const int column = header.IdColumn();
    if (column >= 0 && static_cast<std::size_t>(column) < row.cells.size())
        return row.cells[column];
    return std::to_string(row.number);
}

}  // namespace sets
