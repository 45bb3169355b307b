// The line a successful calculation shows, 25 to 48 code page 1251 bytes:
// "Lкв =13,72 мГн;    Fo =8862,1 кГц;" for the default crystal.
#pragma once

#include <string>

namespace calc {

std::string FormatResultLine(double ld, double fo);

}  // namespace calc
