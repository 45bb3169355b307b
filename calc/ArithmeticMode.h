// The floating-point mode every calculation runs in: 80-bit extended
// precision, round to nearest, every exception masked, no flag pending.
// The three faults are detected in software, so nothing else in the
// process can ever trap.
#pragma once

#include <limits>

namespace calc {

static_assert(std::numeric_limits<long double>::digits == 64,
              "long double must be the 80-bit extended format");

// Called at start-up and after every arithmetic fault.
void SetupArithmeticMode();

}  // namespace calc
