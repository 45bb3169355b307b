// Splits a table's bytes into records of cells: RFC 4180 quoting, LF or
// CRLF line ends, a UTF-8 byte-order mark skipped, blank lines skipped but
// counted. Reads in pieces, so memory follows the longest record, not the
// length of the table.
#pragma once

#include <cstddef>
#include <functional>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace sets {

struct Record {
    std::vector<std::string> cells;
    long line = 0;  // where the record starts, 1 for the first line
    bool endsInCrlf = false;
};

class TableLexer {
public:
    // `watch`, when given, sees every byte as it is read.
    explicit TableLexer(std::istream& input, std::function<void(std::string_view)> watch = {});

    bool HadByteOrderMark();
    // The first line that is not blank, without its line end; empty when
    // there is none. Reads as far as that line's end.
    std::string_view FirstLine();
    void SetDelimiter(char delimiter) { delimiter_ = delimiter; }

    // False at the end of the table. A quote left open raises UnreadableTable
    // naming the line where it opened; a stream that fails raises it too.
    bool Next(Record& record);

    // Reads to the end, at the start of a record, only to see that every
    // quote closes; what Next would raise, without building cells.
    void CheckQuotesToEnd();

private:
    bool Fill();  // false when nothing more can be read
    void SkipByteOrderMark();
    bool SkipBlankLines();  // false at the end
    void EndCell(Record& record, std::size_t& cellCount, bool quoted, std::size_t quotedEnd,
                 bool atLineEnd);

    std::istream& input_;
    std::function<void(std::string_view)> watch_;
    std::string buffer_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    bool bomChecked_ = false;
    bool hadBom_ = false;
    char delimiter_ = ',';
    long line_ = 1;
};

}  // namespace sets
