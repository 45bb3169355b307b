// The crystal as a series circuit of Ld and Cd, measured at F1 under the
// load CL1 and at F2 under the smaller load CL2.
#pragma once

#include "Extended.h"

namespace calc {

// Not 2*pi: the circuit's own constant, and its square rounded once.
inline LDFO_EXTENDED_CONSTANT Extended TwoPi = LDFO_EXTENDED(6.28318530716);
inline LDFO_EXTENDED_CONSTANT Extended TwoPiSquared = LDFO_EXTENDED(39.478417604111303549);
#if LDFO_HARDWARE_EXTENDED
static_assert(TwoPi * TwoPi == TwoPiSquared);
#endif

// Reads C1, C2, C3, Cs, F1, F2 and stores CL1, CL2, Cd, Ce1, Ld, Fo in
// this order. The first fault stops it: EZeroDivide, EInvalidOp or
// EOverflow, with the failing step's quantity and all later ones unchanged.
void CalcCrystal();

}  // namespace calc
