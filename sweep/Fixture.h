// How the crystal sits in the analyser's fixture, and the S-parameter the
// analyser sees of a crystal there.
//   series:     the crystal between a source and a load of R0 each,
//               S21 = 2 R0 / (2 R0 + Z)
//   reflection: the crystal from port 1 to ground, S11 = (Z - R0) / (Z + R0)
#pragma once

#include "Motional.h"

#include "filter/Jet.h"

#include <complex>
#include <string>

namespace sweep {

using Complex = std::complex<double>;

enum class FixtureKind { Series, Reflection };

const char* FixtureName(FixtureKind kind);

// The fixture of one sweep, every option settled.
struct Fixture {
    FixtureKind kind = FixtureKind::Series;
    double r0Ohm = 50;
    double strayF = 0;        // the socket's own capacitance, part of the fitted C0
    double ppm = 0;           // the analyser's frequency error
    std::string through;      // how S21 was divided: "" none, "1.5 dB", or the through file's name

    // The resistance in series with the crystal at resonance: 2 R0 or R0.
    double LoadOhm() const { return kind == FixtureKind::Series ? 2 * r0Ohm : r0Ohm; }
};

// a / b by the filter's textbook formula, which rounds the same everywhere.
inline Complex Divided(const Complex& a, const Complex& b) { return filter::Quotient(a, b); }

inline double Norm(const Complex& z) { return z.real() * z.real() + z.imag() * z.imag(); }

// The model at one frequency with the slopes of log S by Fs, Lm, Rm and C0.
struct ModelPoint {
    Complex s;
    Complex byFs, byLm, byRm, byC0;  // d(log S)/d parameter
};

ModelPoint ModelAt(const Fixture& fixture, const Motional& crystal, double hz);

// S alone.
Complex ModelS(const Fixture& fixture, const Motional& crystal, double hz);

// The impedance of a crystal measured as S in the fixture (magnitudes
// alone give its modulus in the series fixture only; see ImpedanceModulus).
Complex ImpedanceOf(const Fixture& fixture, const Complex& s);

}  // namespace sweep
