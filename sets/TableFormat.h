// How a table is written, found from its bytes; the output keeps it.
#pragma once

#include <string_view>

namespace sets {

enum class Encoding { Utf8, Cp1251 };

struct TableFormat {
    char delimiter = ',';
    Encoding encoding = Encoding::Utf8;
    bool byteOrderMark = false;
    bool crlf = false;  // the header ended in CRLF
};

// ";" when the header line has one, else a tab when it has one, else ",".
char DetectDelimiter(std::string_view headerLine);

}  // namespace sets
