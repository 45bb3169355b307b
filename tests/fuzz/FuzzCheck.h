// A property that must hold for every input: on violation the target
// prints what broke and aborts, which libFuzzer reports as a crash.
#pragma once

#include <string_view>

namespace fuzz {

void Require(bool holds, std::string_view what);

// The arithmetic mode is in force (extended precision, to nearest, all
// masked) and, when asked, no fault flag (invalid operation, division by
// zero, overflow) is pending; inexact and underflow may be.
void RequireArithmeticMode(bool noFaultPending);

}  // namespace fuzz
