#include "RowRoad.h"

#include "calc/Cp1251.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"

#include <algorithm>

namespace sets {

namespace {

bool IsAscii(const std::string& text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::string PhysicalProblem(double ld, double cd)
{
    if (ld <= 0 && cd <= 0)
        return "not a physical crystal: Ld and Cd are not positive";
    return ld <= 0 ? "not a physical crystal: Ld is not positive"
                   : "not a physical crystal: Cd is not positive";
}

}  // namespace

bool MarkIfRagged(CrystalRow& row, std::size_t columns)
{
    if (row.cells.size() == columns)
        return false;
    row.kind = RowKind::Ragged;
    row.note = "ragged row: " + std::to_string(row.cells.size()) + " cells where the header has "
        + std::to_string(columns);
    return true;
}

RowRoad::RowRoad(const TableHeader& header, Encoding encoding, const calc::FieldTexts& setTexts)
    : header_(header), encoding_(encoding), texts_(setTexts)
{}

void RowRoad::Run(CrystalRow& row)
{
    row.Ld = row.Cd = row.Fo = 0;
    row.note.clear();
    row.rmOhm = row.unloadedQ = row.c0PicoFarad = std::nullopt;
    if (MarkIfRagged(row, header_.ColumnCount()))
        return;
    for (int field = 0; field < calc::FieldCount; ++field) {
        const int column = header_.FieldColumn(field);
        if (column < 0)
            continue;  // the set's text stays
        const std::string& cell = row.cells[column];
        // ASCII reads the same in both encodings; iconv is only for the rest.
        if (encoding_ == Encoding::Cp1251 || IsAscii(cell))
            texts_[field] = cell;
        else
            texts_[field] = calc::Utf8ToCp1251(cell);
    }
    try {
        calc::RunRoad(texts_);
    } catch (const calc::Exception& failure) {
        row.kind = RowKind::Failed;
        const std::string text = calc::ErrorDisplayText(failure.Message);
        row.note = encoding_ == Encoding::Utf8 ? calc::Cp1251ToUtf8(text) : text;
        return;
    }
    row.Ld = calc::Ld;
    row.Cd = calc::Cd * 1000;  // fF
    row.Fo = calc::Fo;
    if (row.Ld > 0 && row.Cd > 0) {
        row.kind = RowKind::Sound;
    } else {
        row.kind = RowKind::NotPhysical;
        row.note = PhysicalProblem(row.Ld, row.Cd);
    }
}

}  // namespace sets
