#include "Cp1251Edge.h"

#include "calc/Cp1251.h"

#include <algorithm>

namespace web {

namespace {

bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

}  // namespace

// musl's iconv (the C library under emscripten) does not stop at a
// character the target lacks, as glibc's does: it writes "*" in its place.
// So a "*" the text did not hold marks such a character, and the text is
// converted again one character (a lead byte and its continuation bytes) at
// a time, each "*" that stands for a character other than "*" becoming "?".
std::string Utf8ToCp1251(std::string_view utf8)
{
    std::string cp1251 = calc::Utf8ToCp1251(utf8);
    if (std::count(cp1251.begin(), cp1251.end(), '*') == std::count(utf8.begin(), utf8.end(), '*'))
        return cp1251;
    cp1251.clear();
    for (std::size_t start = 0; start < utf8.size();) {
        std::size_t end = start + 1;
        while (end < utf8.size() && IsContinuation(utf8[end]))
            ++end;
        std::string piece = calc::Utf8ToCp1251(utf8.substr(start, end - start));
        if (!piece.empty() && piece[0] == '*' && utf8[start] != '*')
            piece[0] = '?';
        cp1251 += piece;
        start = end;
    }
    return cp1251;
}

}  // namespace web
