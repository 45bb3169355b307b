// The crystal as a series circuit of Ld and Cd, measured at F1 under the
// load CL1 and at F2 under the smaller load CL2.
#pragma once

namespace calc {

// Not 2*pi: the circuit's own constant, and its square rounded once.
inline constexpr long double TwoPi = 6.28318530716L;
inline constexpr long double TwoPiSquared = 39.478417604111303549L;
static_assert(TwoPi * TwoPi == TwoPiSquared);

// Reads C1, C2, C3, Cs, F1, F2 and stores CL1, CL2, Cd, Ce1, Ld, Fo in
// this order. The first fault stops it: EZeroDivide, EInvalidOp or
// EOverflow, with the failing step's quantity and all later ones unchanged.
void CalcCrystal();

}  // namespace calc
