#include "TableHeader.h"

#include "UnreadableTable.h"

#include "calc/Cp1251.h"

#include <algorithm>
#include <functional>

namespace sets {

namespace {

// Lower case for ASCII and the Cyrillic capitals (А-Я and Ё) in UTF-8;
// every other character stays, so different names stay different.
std::string LowerUtf8(std::string_view text)
{
    std::string lower(text);
    for (std::size_t i = 0; i < lower.size(); ++i) {
        const auto byte = static_cast<unsigned char>(lower[i]);
        if (byte >= 'A' && byte <= 'Z') {
            lower[i] = static_cast<char>(byte + 0x20);
        } else if (byte == 0xD0 && i + 1 < lower.size()) {
            const auto next = static_cast<unsigned char>(lower[i + 1]);
            if (next >= 0x90 && next <= 0x9F) {  // А-П
                lower[i + 1] = static_cast<char>(next + 0x20);
            } else if (next >= 0xA0 && next <= 0xAF) {  // Р-Я
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(next - 0x20);
            } else if (next == 0x81) {  // Ё
                lower[i] = static_cast<char>(0xD1);
                lower[i + 1] = static_cast<char>(0x91);
            }
            ++i;
        }
    }
    return lower;
}

std::string_view Trim(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    while (!text.empty() && (text.back() == ' ' || text.back() == '\t'))
        text.remove_suffix(1);
    return text;
}

// Units written without brackets, in lower case.
bool IsBareUnit(std::string_view unit)
{
    static const std::string_view units[] = {
        "hz", "khz", "mhz", "pf", "nf", "uf",  "ff", "mh",  "uh",   "h",
        "гц", "кгц", "мгц", "пф", "нф", "мкф", "фф", "мгн", "мкгн", "гн",
    };
    return std::find(std::begin(units), std::end(units), unit) != std::end(units);
}

struct NameParts {
    std::string_view key;
    std::string_view unit;  // empty when the name has none
};

// "F1 (kHz)", "F1(кГц)", "F1 [kHz]": anything in brackets at the end is a
// unit; "Cs pF", "Fo_kHz": a known unit after a space or an underscore.
NameParts SplitName(std::string_view name, bool (*isBareUnit)(std::string_view))
{
    if (!name.empty() && (name.back() == ')' || name.back() == ']')) {
        const char opener = name.back() == ')' ? '(' : '[';
        const std::size_t open = name.rfind(opener);
        if (open != std::string_view::npos && open > 0)
            return {Trim(name.substr(0, open)), Trim(name.substr(open + 1, name.size() - open - 2))};
    }
    const std::size_t split = name.find_last_of(" _");
    if (split != std::string_view::npos && split > 0 && isBareUnit(name.substr(split + 1)))
        return {Trim(name.substr(0, split)), name.substr(split + 1)};
    return {name, {}};
}

// The units of motional parameters count too, only in such a table, so
// that oscillator readings keep their names as they always were.
bool IsAnyBareUnit(std::string_view unit) { return IsBareUnit(unit) || IsMotionalUnit(unit); }

std::string Lowered(std::string_view name, Encoding encoding)
{
    return LowerUtf8(Trim(encoding == Encoding::Utf8 ? std::string(name) : calc::Cp1251ToUtf8(name)));
}

std::string AsciiLowered(std::string_view name)
{
    std::string lower(Trim(name));
    for (char& c : lower)
        c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + 0x20 : c);
    return lower;
}

// ldfo's own result columns at the end of the names, and where they begin.
std::optional<std::pair<std::size_t, ResultColumns>>
TrailingResults(const std::vector<std::string>& names)
{
    ResultColumns results;
    std::size_t start = names.size();
    for (; start > 0; --start) {
        const std::string name = AsciiLowered(names[start - 1]);
        int* slot = name == "ld_mh" ? &results.ld
            : name == "cd_ff"       ? &results.cd
            : name == "fo_khz"      ? &results.fo
            : name == "group"       ? &results.group
            : name == "note"        ? &results.note
                                    : nullptr;
        if (!slot || *slot >= 0)
            break;
        *slot = static_cast<int>(start - 1);
    }
    if (results.ld < 0 || results.cd < 0 || results.fo < 0 || results.note < 0)
        return std::nullopt;
    return std::pair{start, results};
}

struct MotionalScan {
    std::array<QuantityColumn, QuantityCount> columns;
    std::string problem;  // the first, for a table of this kind

    bool Found(Quantity quantity) const { return columns[static_cast<int>(quantity)].column >= 0; }
    bool IsTable() const { return Found(Quantity::Fs) && (Found(Quantity::Lm) || Found(Quantity::Cm)); }
};

}  // namespace

std::string ColumnKey(std::string_view name, Encoding encoding)
{
    return std::string(SplitName(Lowered(name, encoding), IsBareUnit).key);
}

namespace {

MotionalScan ScanMotional(const std::vector<std::string>& names, std::size_t count, Encoding encoding,
                          const std::function<std::string(std::size_t)>& shown)
{
    MotionalScan scan;
    for (auto& column : scan.columns)
        column.column = -1;
    const auto problem = [&](std::string text) {
        if (scan.problem.empty())
            scan.problem = std::move(text);
    };
    for (std::size_t i = 0; i < count; ++i) {
        const std::string lowered = Lowered(names[i], encoding);
        const NameParts parts = SplitName(lowered, IsAnyBareUnit);
        const auto quantity = QuantityOfKey(parts.key);
        if (!quantity)
            continue;
        QuantityColumn& column = scan.columns[static_cast<int>(*quantity)];
        const std::string where = "column " + std::to_string(i + 1) + " (\"" + shown(i) + "\")";
        if (column.column >= 0) {
            problem("columns " + std::to_string(column.column + 1) + " (\"" + shown(column.column)
                    + "\") and " + std::to_string(i + 1) + " (\"" + shown(i) + "\") both give "
                    + QuantityRole(*quantity));
            continue;
        }
        const auto exponent = UnitExponent(*quantity, parts.unit);
        if (!exponent) {
            const std::string units = UnitsShown(*quantity);
            problem(where + ": " + QuantityRole(*quantity)
                    + (units.empty() ? std::string(" takes no unit") : " takes " + units));
        }
        column = {static_cast<int>(i), exponent.value_or(0), !parts.unit.empty()};
    }
    return scan;
}

}  // namespace

TableHeader::TableHeader(std::vector<std::string> names, Encoding encoding, long line)
    : names_(std::move(names))
{
    fieldColumns_.fill(-1);
    const auto shown = [&](std::size_t column) {
        const std::string trimmed(Trim(names_[column]));
        return encoding == Encoding::Utf8 ? trimmed : calc::Cp1251ToUtf8(trimmed);
    };
    for (const auto& name : names_)
        keys_.push_back(ColumnKey(name, encoding));
    inputColumns_ = names_.size();
    if (const auto results = TrailingResults(names_)) {
        inputColumns_ = results->first;
        const bool oscillator = Find("F1") >= 0 && Find("F2") >= 0;
        if (oscillator || ScanMotional(names_, inputColumns_, encoding, shown).IsTable())
            results_ = results->second;
        else
            inputColumns_ = names_.size();  // the names have other roles here
    }
    for (std::size_t column = 0; column < inputColumns_; ++column) {
        const std::string& key = keys_[column];
        if (key.empty())
            continue;
        const auto same = std::find(keys_.begin(), keys_.begin() + column, key);
        if (same != keys_.begin() + column) {
            const std::size_t first = same - keys_.begin();
            throw UnreadableTable(line,
                                  "columns " + std::to_string(first + 1) + " (\"" + shown(first)
                                      + "\") and " + std::to_string(column + 1) + " (\"" + shown(column)
                                      + "\") have the same name");
        }
    }
    for (int field = 0; field < calc::FieldCount; ++field)
        fieldColumns_[field] = Find(calc::FieldNames[field]);
    for (std::size_t column = 0; column < inputColumns_ && idColumn_ < 0; ++column) {
        const std::string& key = keys_[column];
        if (key == "id" || key == "part" || key == "name" || key == "№")
            idColumn_ = static_cast<int>(column);
    }
    for (auto& column : quantityColumns_)
        column.column = -1;
    const bool f1 = fieldColumns_[4] >= 0, f2 = fieldColumns_[5] >= 0;
    if (f1 && f2)
        return;
    const MotionalScan scan = ScanMotional(names_, inputColumns_, encoding, shown);
    if (scan.IsTable()) {
        if (!scan.problem.empty())
            throw UnreadableTable(line, scan.problem);
        kind_ = TableKind::Motional;
        quantityColumns_ = scan.columns;
        return;
    }
    const std::string oscillator = !f1 && !f2 ? "no F1 or F2 column"
        : !f1                                 ? "no F1 column"
                                              : "no F2 column";
    const bool fs = scan.Found(Quantity::Fs);
    const bool lc = scan.Found(Quantity::Lm) || scan.Found(Quantity::Cm);
    const std::string motional = !fs && !lc ? "no Fs, Lm or Cm column"
        : !fs                               ? "no Fs column"
                                            : "no Lm or Cm column";
    throw UnreadableTable(
        line, oscillator + " for oscillator readings, and " + motional + " for motional parameters");
}

int TableHeader::Find(std::string_view name) const
{
    const std::string key = ColumnKey(name, Encoding::Utf8);
    const auto end = keys_.begin() + static_cast<std::ptrdiff_t>(inputColumns_);
    const auto found = std::find(keys_.begin(), end, key);
    return found == end ? -1 : static_cast<int>(found - keys_.begin());
}

char DetectDelimiter(std::string_view headerLine)
{
    if (headerLine.find(';') != std::string_view::npos)
        return ';';
    if (headerLine.find('\t') != std::string_view::npos)
        return '\t';
    return ',';
}

}  // namespace sets
