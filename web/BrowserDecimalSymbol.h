// The browser's decimal symbol as the calculation's separator: both pages
// take it by this one rule.
#pragma once

#include <string_view>

namespace web {

// The symbol in UTF-8: one character that code page 1251 has is taken,
// anything else gives ".". Sets the separator; returns it (a code page 1251
// byte).
char UseBrowserDecimalSymbol(std::string_view utf8Symbol);

}  // namespace web
