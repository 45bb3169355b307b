// Writes a table in the format it was read in: the same delimiter and
// encoding, a byte-order mark and CRLF when the input had them, and RFC 4180
// quotes where a cell needs them.
#pragma once

#include "TableFormat.h"

#include <ostream>
#include <string>
#include <string_view>

namespace sets {

class TableWriter {
public:
    TableWriter(std::ostream& out, const TableFormat& format);
    ~TableWriter() { Flush(); }
    TableWriter(const TableWriter&) = delete;
    TableWriter& operator=(const TableWriter&) = delete;

    void Cell(std::string_view text);
    void EndRecord();
    void Flush();

    // "." in a ","-delimited table, else the decimal separator in force
    // (a code page 1251 byte).
    char DecimalMark() const { return decimalMark_; }
    // The shortest text that reads back to the same double, with that mark.
    void NumberCell(double value);

private:
    std::ostream& out_;
    TableFormat format_;
    char decimalMark_;
    bool recordStarted_ = false;
    bool atStart_ = true;  // nothing written yet, not even a byte-order mark
    std::string buffer_;
};

// The shortest text that reads back to `value`, with `decimalMark` for ".".
std::string ExactNumber(double value, char decimalMark);
// The same written at out, which has room for 32 characters; returns the end.
char* WriteExactNumber(char* out, double value, char decimalMark);

}  // namespace sets
