// Whether a table's bytes are UTF-8, fed in pieces as they are read: a
// table that is not is read as code page 1251.
#pragma once

#include <cstddef>
#include <string_view>

namespace sets {

class Utf8Check {
public:
    void Feed(std::string_view bytes);
    // Strict UTF-8: no overlong forms, no surrogates, nothing above
    // U+10FFFF, and no sequence cut short at the end.
    bool Valid() const { return valid_ && pending_ == 0; }

private:
    bool valid_ = true;
    int pending_ = 0;           // continuation bytes still expected
    unsigned char low_ = 0x80;  // range of the next continuation byte
    unsigned char high_ = 0xBF;
};

}  // namespace sets
