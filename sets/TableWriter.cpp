#include "TableWriter.h"

#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"

#include <algorithm>
#include <charconv>

namespace sets {

namespace {

constexpr std::size_t FlushSize = 1 << 16;

}  // namespace

TableWriter::TableWriter(std::ostream& out, const TableFormat& format)
    : out_(out), format_(format), decimalMark_(format.delimiter == ',' ? '.' : calc::DecimalSeparator())
{
    if (format_.byteOrderMark) {
        buffer_ = "\xEF\xBB\xBF";
        atStart_ = false;
    }
}

void TableWriter::Cell(std::string_view text)
{
    if (recordStarted_)
        buffer_ += format_.delimiter;
    recordStarted_ = true;
    const char delimiter = format_.delimiter;
    // Unquoted at the very start, those bytes would read back as a
    // byte-order mark and leave the cell.
    const bool looksLikeByteOrderMark = atStart_ && text.starts_with("\xEF\xBB\xBF");
    atStart_ = false;
    const bool needsQuotes =
        looksLikeByteOrderMark || std::any_of(text.begin(), text.end(), [delimiter](char c) {
            return c == delimiter || c == '"' || c == '\r' || c == '\n';
        });
    if (!needsQuotes) {
        buffer_ += text;
        return;
    }
    buffer_ += '"';
    for (const char c : text) {
        if (c == '"')
            buffer_ += '"';
        buffer_ += c;
    }
    buffer_ += '"';
}

void TableWriter::NumberCell(double value)
{
    char text[32];
    const std::string_view number(text, WriteExactNumber(text, value, decimalMark_) - text);
    if (static_cast<unsigned char>(decimalMark_) < 0x80 || format_.encoding == Encoding::Cp1251) {
        Cell(number);
        return;
    }
    // A mark beyond ASCII is a code page 1251 byte; a UTF-8 table gets its character.
    std::string utf8;
    for (const char c : number)
        utf8 += c == decimalMark_ ? calc::Cp1251ToUtf8(std::string(1, c)) : std::string(1, c);
    Cell(utf8);
}

void TableWriter::EndRecord()
{
    buffer_ += format_.crlf ? "\r\n" : "\n";
    recordStarted_ = false;
    if (buffer_.size() >= FlushSize)
        Flush();
}

void TableWriter::Flush()
{
    out_.write(buffer_.data(), static_cast<std::streamsize>(buffer_.size()));
    buffer_.clear();
}

char* WriteExactNumber(char* out, double value, char decimalMark)
{
    char* const end = std::to_chars(out, out + 32, value).ptr;
    if (decimalMark != '.')
        std::replace(out, end, '.', decimalMark);
    return end;
}

std::string ExactNumber(double value, char decimalMark)
{
    char text[32];
    return std::string(text, WriteExactNumber(text, value, decimalMark));
}

}  // namespace sets
