// Text inside the system is code page 1251; the world outside speaks UTF-8.
// These two are the only crossings.
#pragma once

#include <string>
#include <string_view>

namespace calc {

// Every character that code page 1251 lacks, and every byte that is not
// part of a valid UTF-8 sequence, becomes one "?".
std::string Utf8ToCp1251(std::string_view utf8);

// The one byte 1251 leaves undefined (98 hex) becomes "?".
std::string Cp1251ToUtf8(std::string_view cp1251);

}  // namespace calc
