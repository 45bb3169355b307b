// The page's side of the code page 1251 edge: calc::Utf8ToCp1251, held to
// its rule that a character code page 1251 lacks becomes one "?".
#pragma once

#include <string>
#include <string_view>

namespace web {

std::string Utf8ToCp1251(std::string_view utf8);

}  // namespace web
