#include "MotionalRow.h"

#include "CellNumber.h"
#include "RowRoad.h"

#include "calc/Cp1251.h"
#include "calc/GeneralFormat.h"

#include <array>
#include <cmath>
#include <numbers>
#include <optional>

namespace sets {

namespace {

std::string Joined(const std::vector<std::string>& parts, const char* between)
{
    std::string text;
    for (const auto& part : parts)
        text += (text.empty() ? "" : between) + part;
    return text;
}

bool IsPositiveNumber(double value) { return value > 0 && std::isfinite(value); }

}  // namespace

double ResonatingPartner(double hz, double inductanceOrCapacitance)
{
    const double omega = 2 * std::numbers::pi * hz;
    return 1 / (omega * omega * inductanceOrCapacitance);
}

MotionalRow::MotionalRow(const TableHeader& header, Encoding encoding)
    : header_(header), encoding_(encoding)
{}

void MotionalRow::Run(CrystalRow& row) const
{
    row.Ld = row.Cd = row.Fo = 0;
    row.note.clear();
    row.rmOhm = row.unloadedQ = row.c0PicoFarad = std::nullopt;
    if (MarkIfRagged(row, header_.ColumnCount()))
        return;

    // Each value as written, in the unit of its column.
    std::array<std::optional<double>, QuantityCount> given;
    std::vector<std::string> warnings;
    for (int i = 0; i < QuantityCount; ++i) {
        const auto quantity = static_cast<Quantity>(i);
        const QuantityColumn& column = header_.Column(quantity);
        if (column.column < 0 || IsBlankCell(row.cells[column.column]))
            continue;
        const std::string& cell = row.cells[column.column];
        const auto read = ReadCellNumber(cell, encoding_);
        if (const auto* problem = std::get_if<std::string>(&read)) {
            row.kind = RowKind::Failed;
            row.note = std::string(QuantityName(quantity)) + ": " + *problem;
            return;
        }
        given[i] = std::get<double>(read);
        if (!column.unitNamed) {
            const std::string note = RangeNote(quantity, *given[i], cell);
            if (!note.empty())
                warnings.push_back(note);
        }
    }
    const auto value = [&](Quantity quantity) { return given[static_cast<int>(quantity)]; };
    const auto exponent = [&](Quantity quantity) { return header_.Column(quantity).exponent; };
    const auto fs = value(Quantity::Fs), lm = value(Quantity::Lm), cm = value(Quantity::Cm);
    if (!fs || (!lm && !cm)) {
        row.kind = RowKind::Failed;
        row.note = !fs ? "no value for Fs" : "no value for Lm or Cm";
        return;
    }

    std::vector<std::string> unphysical;
    for (const Quantity quantity : {Quantity::Fs, Quantity::Lm, Quantity::Cm, Quantity::Qu}) {
        if (value(quantity) && !(*value(quantity) > 0))
            unphysical.push_back(std::string(QuantityName(quantity)) + " is not positive");
    }
    for (const Quantity quantity : {Quantity::Rm, Quantity::C0}) {
        if (value(quantity) && *value(quantity) < 0)
            unphysical.push_back(std::string(QuantityName(quantity)) + " is negative");
    }

    const double hz = Rescaled(*fs, exponent(Quantity::Fs), 0);
    row.Fo = Rescaled(*fs, exponent(Quantity::Fs), 3);
    std::optional<double> derivedCm;  // F
    if (lm) {
        derivedCm = ResonatingPartner(hz, Rescaled(*lm, exponent(Quantity::Lm), 0));
        row.Ld = Rescaled(*lm, exponent(Quantity::Lm), -3);
        row.Cd = Rescaled(*derivedCm, 0, -15);
    } else {
        row.Ld = Rescaled(ResonatingPartner(hz, Rescaled(*cm, exponent(Quantity::Cm), 0)), 0, -3);
        row.Cd = Rescaled(*cm, exponent(Quantity::Cm), -15);
    }
    if (const auto rm = value(Quantity::Rm))
        row.rmOhm = *rm;
    row.unloadedQ = value(Quantity::Qu);
    if (const auto c0 = value(Quantity::C0))
        row.c0PicoFarad = Rescaled(*c0, exponent(Quantity::C0), -12);

    const bool finite = std::isfinite(row.Ld) && std::isfinite(row.Cd) && std::isfinite(row.Fo);
    if (!unphysical.empty()) {
        row.kind = finite ? RowKind::NotPhysical : RowKind::Failed;
        row.note = "not a physical crystal: " + Joined(unphysical, ", ");
        if (!finite)
            row.Ld = row.Cd = row.Fo = 0;
        return;
    }
    if (!IsPositiveNumber(row.Ld) || !IsPositiveNumber(row.Cd) || !IsPositiveNumber(row.Fo)) {
        row.kind = RowKind::Failed;
        row.note = "the values give an Ld or Cd beyond the range of numbers";
        row.Ld = row.Cd = row.Fo = 0;
        return;
    }
    if (lm && cm) {
        const double off = std::abs(Rescaled(*cm, exponent(Quantity::Cm), 0) / *derivedCm - 1);
        if (off > CmTolerance) {
            const std::string percent = calc::FormatGeneral(off * 100, 3);
            warnings.push_back("Cm differs by "
                               + (encoding_ == Encoding::Utf8 ? calc::Cp1251ToUtf8(percent) : percent)
                               + " % from Cd_fF, the Cm that Fs and Lm give");
        }
    }
    row.kind = RowKind::Sound;
    row.note = Joined(warnings, "; ");
}

}  // namespace sets
