// The Calculate road: the six field texts, read in the order C1, C2, C3,
// Cs, F1, F2 and each stored before the next is read, then the crystal.
// Every surface (the window, ldfo-calc, crystal sets, the page) runs it.
#pragma once

#include <array>
#include <string>

namespace calc {

inline constexpr int FieldCount = 6;

// The quantity each field fills, in road order, and the window's texts.
inline constexpr std::array<const char*, FieldCount> FieldNames{"C1", "C2", "C3", "Cs", "F1", "F2"};
inline constexpr std::array<const char*, FieldCount> DefaultFieldTexts{"22",  "820",      "330",
                                                                       "6,3", "8862,531", "8866,043"};

using FieldTexts = std::array<std::string, FieldCount>;

// The default texts as strings, for callers that keep their own copy.
FieldTexts DefaultTexts();

// The quantity of field `index` (0 for C1 ... 5 for F2).
double& FieldQuantity(int index);

// Stores the six code page 1251 texts and runs CalcCrystal. The first
// failure propagates, with every later quantity unwritten.
void RunRoad(const FieldTexts& cp1251Texts);

}  // namespace calc
