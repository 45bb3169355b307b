// The floating-point mode every calculation runs in: round to nearest, every
// exception masked, no flag pending, and on an x87 its 80-bit extended
// precision. The three faults are detected in software, so nothing else in
// the process can ever trap.
#pragma once

namespace calc {

// Called at start-up and after every arithmetic fault.
void SetupArithmeticMode();

}  // namespace calc
