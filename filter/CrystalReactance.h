// The lossless crystal as a reactance: the series arm Ld, Cd with the holder
// capacitance C0 across it.
#pragma once

#include "Crystal.h"

namespace filter {

double SeriesResonance(const Crystal& crystal);  // Hz, of Ld and Cd alone
double Antiresonance(const Crystal& crystal);    // Hz; infinite without C0

// X(f) in ohms, for f between the series resonance and the antiresonance
// (and anywhere without C0).
double Reactance(const Crystal& crystal, double hz);

// The reactance-slope inductance ½ dX/dω at f, in H: what the crystal
// counts as in a coupled-resonator design tuned there.
double SlopeInductance(const Crystal& crystal, double hz);

}  // namespace filter
