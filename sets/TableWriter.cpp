#include "TableWriter.h"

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
    if (format_.byteOrderMark)
        buffer_ = "\xEF\xBB\xBF";
}

void TableWriter::Cell(std::string_view text)
{
    if (recordStarted_)
        buffer_ += format_.delimiter;
    recordStarted_ = true;
    const char delimiter = format_.delimiter;
    const bool needsQuotes = std::any_of(text.begin(), text.end(), [delimiter](char c) {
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
    Cell(ExactNumber(value, decimalMark_));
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

std::string ExactNumber(double value, char decimalMark)
{
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    std::string result(text, end);
    if (decimalMark != '.') {
        for (char& c : result) {
            if (c == '.')
                c = decimalMark;
        }
    }
    return result;
}

}  // namespace sets
