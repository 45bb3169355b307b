#include "TableHeader.h"

#include "UnreadableTable.h"

#include "calc/Cp1251.h"

#include <algorithm>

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

std::string_view WithoutUnit(std::string_view name)
{
    // "F1 (kHz)", "F1(кГц)", "F1 [kHz]": anything in brackets at the end.
    if (!name.empty() && (name.back() == ')' || name.back() == ']')) {
        const char opener = name.back() == ')' ? '(' : '[';
        const std::size_t open = name.rfind(opener);
        if (open != std::string_view::npos && open > 0)
            return Trim(name.substr(0, open));
    }
    // "Cs pF", "Fo_kHz": a known unit after a space or an underscore.
    const std::size_t split = name.find_last_of(" _");
    if (split != std::string_view::npos && split > 0 && IsBareUnit(name.substr(split + 1)))
        return Trim(name.substr(0, split));
    return name;
}

}  // namespace

std::string ColumnKey(std::string_view name, Encoding encoding)
{
    const std::string text = LowerUtf8(encoding == Encoding::Utf8 ? name : calc::Cp1251ToUtf8(name));
    return std::string(WithoutUnit(Trim(text)));
}

TableHeader::TableHeader(std::vector<std::string> names, Encoding encoding, long line)
    : names_(std::move(names))
{
    fieldColumns_.fill(-1);
    const auto shown = [&](std::size_t column) {
        const std::string trimmed(Trim(names_[column]));
        return encoding == Encoding::Utf8 ? trimmed : calc::Cp1251ToUtf8(trimmed);
    };
    for (std::size_t column = 0; column < names_.size(); ++column) {
        std::string key = ColumnKey(names_[column], encoding);
        if (!key.empty()) {
            const auto same = std::find(keys_.begin(), keys_.end(), key);
            if (same != keys_.end()) {
                const std::size_t first = same - keys_.begin();
                throw UnreadableTable(line,
                                      "columns " + std::to_string(first + 1) + " (\"" + shown(first)
                                          + "\") and " + std::to_string(column + 1) + " (\""
                                          + shown(column) + "\") have the same name");
            }
        }
        keys_.push_back(std::move(key));
    }
    for (int field = 0; field < calc::FieldCount; ++field)
        fieldColumns_[field] = Find(calc::FieldNames[field]);
    idColumn_ = Find("id");
    for (const int required : {4, 5}) {
        if (fieldColumns_[required] < 0)
            throw UnreadableTable(line, std::string("no ") + calc::FieldNames[required] + " column");
    }
}

int TableHeader::Find(std::string_view name) const
{
    const std::string key = ColumnKey(name, Encoding::Utf8);
    const auto found = std::find(keys_.begin(), keys_.end(), key);
    return found == keys_.end() ? -1 : static_cast<int>(found - keys_.begin());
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
