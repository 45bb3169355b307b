#include "TableCrystals.h"

#include "calc/ArithmeticMode.h"
#include "calc/Cp1251.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/FieldInput.h"
#include "sets/TableGroups.h"

namespace filter {

namespace {

std::string Utf8(const std::string& text, sets::Encoding encoding)
{
    return encoding == sets::Encoding::Cp1251 ? calc::Cp1251ToUtf8(text) : text;
}

// A C0 cell is a field text like any other value of the table.
std::variant<double, std::string> HolderCapacitance(const std::string& cell, sets::Encoding encoding)
{
    double c0 = 0;
    try {
        calc::StoreFieldText(c0, encoding == sets::Encoding::Cp1251 ? cell : calc::Utf8ToCp1251(cell));
    } catch (const calc::Exception& failure) {
        calc::SetupArithmeticMode();
        return "C0: " + calc::Cp1251ToUtf8(calc::ErrorDisplayText(failure.Message));
    }
    if (!(c0 >= 0))
        return std::string("C0 is negative");
    return c0;
}

}  // namespace

ChoiceResult ChooseCrystals(const sets::CrystalTable& table, const CrystalChoice& choice)
{
    ChosenCrystals chosen;
    std::vector<std::size_t> rows;
    for (std::size_t i = 0; i < table.rows.size(); ++i) {
        if (table.rows[i].IsSound())
            rows.push_back(i);
        else
            ++chosen.rowsNotSound;
    }
    if (choice.match) {
        const auto groups = sets::MatchTable(table, *choice.match);
        if (choice.group < 1 || choice.group > groups.size())
            return ChoiceProblem{0,
                                 "no group " + std::to_string(choice.group) + " of "
                                     + std::to_string(choice.match->groupSize)
                                     + " crystals: the table gives " + std::to_string(groups.size())};
        rows = groups[choice.group - 1].rows;
    }
    const bool motional = table.header.Kind() == sets::TableKind::Motional;
    const int c0Column = motional ? -1 : table.header.Find("C0");
    chosen.c0Known = c0Column >= 0 || choice.c0PicoFarad.has_value();
    bool everyC0Given = true;
    for (const std::size_t i : rows) {
        const sets::CrystalRow& row = table.rows[i];
        Crystal crystal{Utf8(sets::RowId(table.header, row), table.format.encoding),
                        row.Ld,
                        row.Cd,
                        row.Fo,
                        choice.c0PicoFarad.value_or(0),
                        {},
                        {}};
        if (c0Column >= 0) {
            const auto c0 = HolderCapacitance(row.cells[c0Column], table.format.encoding);
            if (const auto* problem = std::get_if<std::string>(&c0))
                return ChoiceProblem{row.line, *problem};
            crystal.c0PicoFarad = std::get<double>(c0);
        }
        if (motional) {
            // Its row has read C0, Rm and Qu in their columns' units already.
            if (row.c0PicoFarad)
                crystal.c0PicoFarad = *row.c0PicoFarad;
            everyC0Given = everyC0Given && row.c0PicoFarad.has_value();
            crystal.rmOhm = row.rmOhm;
            crystal.unloadedQ = row.unloadedQ;
        }
        chosen.crystals.push_back(std::move(crystal));
    }
    if (motional)
        chosen.c0Known = everyC0Given || choice.c0PicoFarad.has_value();
    return chosen;
}

}  // namespace filter
