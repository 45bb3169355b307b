// The twelve quantities of one crystal, zero at start, and the one way
// they receive a value.
#pragma once

#include "Extended.h"

namespace calc {

extern double Fo;   // kHz, series resonance frequency
extern double F1;   // kHz, measured with K1 closed
extern double F2;   // kHz, measured with K1 open
extern double Ld;   // mH, motional inductance
extern double Cd;   // pF, motional capacitance
extern double C1;   // pF
extern double C2;   // pF
extern double C3;   // pF
extern double CL1;  // pF, load with K1 closed
extern double CL2;  // pF, load with K1 open
extern double Ce1;  // pF, CL1 and Cd in series
extern double Cs;   // pF, stray capacitance

// Rounds to the nearest double. A value too large for a double raises
// EOverflow and leaves the quantity as it was; a value too small becomes
// subnormal or zero silently.
void StoreQuantity(double& quantity, Extended value);

}  // namespace calc
