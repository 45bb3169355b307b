// The quantities of a table of motional parameters: the names a column may
// have, the units it may name, and the range a crystal's value lies in.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace sets {

enum class Quantity { Fs, Lm, Cm, Rm, Qu, C0 };
inline constexpr int QuantityCount = 6;

// "Fs", "Lm", ...: how notes and messages name it.
const char* QuantityName(Quantity quantity);
// "the series frequency", ...
const char* QuantityRole(Quantity quantity);

// The quantity a column key (lower case, unit removed) names, if any:
// fs/fo/fser, lm/ld/l1, cm/cd/c1m, rm/r1/esr, qu/q, c0/co/cp.
std::optional<Quantity> QuantityOfKey(std::string_view key);

// The power of ten of a unit (lower case) of the quantity, 0 for its SI
// unit; an empty unit is the SI unit. None when the unit is not its own.
std::optional<int> UnitExponent(Quantity quantity, std::string_view unit);
// "H, mH, µH": the units a message lists.
const char* UnitsShown(Quantity quantity);

// True for every unit some quantity takes, for names like "Lm mH".
bool IsMotionalUnit(std::string_view unit);

// `value` in units of 10^from as units of 10^to, with one rounding: a
// product or quotient by an exact power of ten.
double Rescaled(double value, int fromExponent, int toExponent);

// For a value read from a column without a unit (so in the SI unit) that is
// far outside a crystal's range: what the note says, naming the probable
// unit; else empty. `text` is the cell as written.
std::string RangeNote(Quantity quantity, double siValue, const std::string& text);

}  // namespace sets
