// QER, the quasi-equiripple ladder: every inner coupling is k, both end
// couplings are √2·k and both end q's are q. Two crystals in parallel make
// each end mesh: half the inductance, so that with equal crystals every
// coupling capacitor comes out equal.
//
// Only the product k·q shapes the response (a change of frequency scale
// trades k for q), so ldfo finds each order's pair by a golden section over
// k·q for the least ripple of the lossless prototype across its band (the
// largest loss from a lossless match between the outermost loss minima),
// then rescales k and q so that the prototype's 3 dB band is the band.
// Orders 2 and 3 have no inner coupling: every response of theirs up to the
// maximally flat one is free of ripple, and ldfo takes that one
// (Butterworth with equal ends).
#pragma once

#include <vector>

namespace filter {

inline constexpr int QerFewestPoles = 2;
inline constexpr int QerMostPoles = 12;

struct QerShape {
    double k = 0;         // each inner coupling; the end couplings are √2·k
    double q = 0;         // q1 = qn
    double rippleDb = 0;  // of the lossless prototype across its band
};

// For 2 to 12 poles; found once per order, at its first use (another
// order is searched at every call, below 2 there is none: all 0).
QerShape QerPrototype(int poles);

// The search itself, every time it is called.
QerShape FindQerPrototype(int poles);

// k12 ... k(n-1,n) of a QER shape: √2·k at both ends, k between.
std::vector<double> QerCouplings(const QerShape& shape, int poles);

// The coupled-resonator lowpass prototype with equal end q's: its loss
// |S21|^-2 at the normalised frequency p (the band edges at ±1 when k and q
// are normalised to the band). What the search measures, for the tests too.
double PrototypeLossRatio(const std::vector<double>& couplings, double q, double p);

}  // namespace filter
