// A property that must hold for every input: on violation the target
// prints what broke and aborts, which libFuzzer reports as a crash.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace fuzz {

void Require(bool holds, std::string_view what);

// The arithmetic mode is in force (extended precision, to nearest, all
// masked) and, when asked, no fault flag (invalid operation, division by
// zero, overflow) is pending; inexact and underflow may be.
void RequireArithmeticMode(bool noFaultPending);

// The road targets' input: the first byte is the decimal separator, the
// rest is split on zero bytes into C1, C2, C3, Cs, F1, F2 (missing texts
// are empty). Needs at least one byte.
struct RoadInput {
    char separator;
    std::array<std::string, 6> texts;
};
RoadInput SplitRoadInput(const std::uint8_t* data, std::size_t size);

}  // namespace fuzz
