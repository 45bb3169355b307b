// Any bytes as a crystal table, the first byte the decimal separator: the
// table is unreadable with a message, or, whichever kind the header makes
// (oscillator readings, motional parameters, ldfo's own output of either),
// every data row comes out exactly once, in order, with its cells as read
// (results in place in ldfo's own output), and its kind agrees with its
// result and note (so the exit status tells the truth). The check made
// before any row goes out agrees with reading the rows.
#include "FuzzCheck.h"

#include "calc/DecimalSeparator.h"
#include "sets/CrystalTableWriter.h"
#include "sets/TableLexer.h"
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

using fuzz::Require;

namespace {

void RequireRowConsistent(const sets::CrystalRow& row, std::size_t columns, sets::TableKind kind)
{
    using sets::RowKind;
    const bool oscillator = kind == sets::TableKind::Oscillator;
    const bool finite = std::isfinite(row.Ld) && std::isfinite(row.Cd) && std::isfinite(row.Fo);
    Require((row.kind == RowKind::Ragged) == (row.cells.size() != columns),
            "ragged is not the cell count");
    switch (row.kind) {
    case RowKind::Sound:
        Require(row.Ld > 0 && row.Cd > 0 && row.Fo > 0, "a sound row that is not");
        // A sound row of motional parameters may carry a warning.
        Require(!oscillator || row.note.empty(), "a sound reading with a note");
        Require(oscillator || finite, "a sound row with results beyond numbers");
        break;
    case RowKind::NotPhysical:
        Require(!row.note.empty(), "an unphysical row without a note");
        Require(!oscillator || !(row.Ld > 0 && row.Cd > 0), "a physical row called unphysical");
        Require(oscillator || finite, "unphysical results beyond numbers");
        break;
    case RowKind::Failed:
    case RowKind::Ragged:
        Require(!row.note.empty(), "a failed or ragged row without a note");
        break;
    }
}

const std::string QuoteProblem = "a quote opened here is never closed";

// Reading every record as the rows are read meets the open quote at `line`.
bool FullLexingFails(const std::string& bytes, long line)
{
    std::istringstream stream(bytes);
    sets::TableLexer lexer(stream);
    lexer.SetDelimiter(sets::DetectDelimiter(lexer.FirstLine()));
    try {
        sets::Record record;
        while (lexer.Next(record)) {
        }
    } catch (const sets::UnreadableTable& problem) {
        return problem.Line == line && std::string(problem.what()) == QuoteProblem;
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    calc::SetDecimalSeparator(static_cast<char>(data[0]));
    const std::string bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    auto input = sets::TableInput::FromBytes(bytes);
    std::optional<sets::TableReader> reader;
    try {
        reader.emplace(*input, sets::ReadOptions{});
    } catch (const sets::UnreadableTable& problem) {
        Require(problem.Line >= 1 && std::string(problem.what()).size() > 0,
                "an unreadable table without a line");
        if (std::string(problem.what()) == QuoteProblem)
            Require(FullLexingFails(bytes, problem.Line),
                    "the check saw an open quote that reading does not");
        return 0;
    }
    // Once checked, the rows come out without a problem.
    std::optional<sets::CrystalTable> table(sets::CrystalTable{reader->Format(), reader->Header(), {}});
    try {
        sets::CrystalRow row;
        while (reader->Next(row))
            table->rows.push_back(row);
    } catch (const sets::UnreadableTable&) {
        Require(false, "the check missed a quote left open");
    }
    const std::size_t columns = table->header.ColumnCount();
    long previousLine = 0;
    for (std::size_t i = 0; i < table->rows.size(); ++i) {
        const auto& row = table->rows[i];
        Require(row.number == static_cast<long>(i + 1), "rows are not numbered in order");
        Require(row.line > previousLine, "row lines do not increase");
        previousLine = row.line;
        RequireRowConsistent(row, columns, table->header.Kind());
    }

    // Written out and read back as records, every row is there once, with
    // its cells as read and the header's cells in their columns.
    std::ostringstream out;
    {
        sets::CrystalTableWriter writer(out, table->format, table->header, true);
        for (const auto& row : table->rows)
            writer.Write(row, row.IsSound() ? std::optional<std::size_t>(1) : std::nullopt);
    }
    std::istringstream back(out.str());
    sets::TableLexer lexer(back);
    Require(lexer.HadByteOrderMark() == table->format.byteOrderMark, "the byte-order mark was not kept");
    lexer.SetDelimiter(table->format.delimiter);
    sets::Record record;
    // Where each input column and the note land: after the header's own
    // columns come five more, or ldfo's own results stay in place and only
    // a group column may come in before the note.
    const auto& results = table->header.Results();
    const bool groupAdded = results && results->group < 0;
    const std::size_t added = !results ? 5 : groupAdded ? 1 : 0;
    const auto landing = [&](std::size_t column) {
        if (!results)
            return column < columns ? column : column + 5;
        return column + (groupAdded && static_cast<int>(column) >= results->note ? 1 : 0);
    };
    const auto isResult = [&](std::size_t column) {
        const int at = static_cast<int>(column);
        return results
            && (at == results->ld || at == results->cd || at == results->fo || at == results->group
                || at == results->note);
    };
    const std::size_t noteAt = results ? landing(results->note) : columns + 4;
    Require(lexer.Next(record) && record.cells.size() == columns + added,
            "the header did not come back");
    for (std::size_t c = 0; c < columns; ++c)
        Require(record.cells[landing(c)] == table->header.Names()[c], "a header cell changed");
    Require(record.endsInCrlf == table->format.crlf, "the line end was not kept");
    for (const auto& row : table->rows) {
        Require(lexer.Next(record), "a row is missing from the output");
        Require(record.cells.size() == std::max(row.cells.size(), columns) + added,
                "a row came back with wrong cells");
        for (std::size_t c = 0; c < row.cells.size(); ++c) {
            if (!isResult(c))
                Require(record.cells[landing(c)] == row.cells[c], "a cell changed on the way out");
        }
        Require(record.cells[noteAt] == row.note, "the note changed on the way out");
    }
    Require(!lexer.Next(record), "the output has more rows than the input");
    return 0;
}
