// The synthesis of a doubly terminated lowpass ladder from its all-pole
// response, the one route every computed prototype takes:
//   |S21(jw)|^2 = K^2 / E(w^2), with E(x) = |D(jw)|^2 and D(s) Hurwitz;
//   |S11|^2 = P(w^2) / E(w^2), P = E - K^2 >= 0 for every real w;
//   D(s) and N(s), with D(s) D(-s) = E(-s^2) and N(s) N(-s) = P(-s^2), from
//   the roots of E and P that lie in the left half plane;
//   the input impedance (D + N) / (D - N), expanded in a continued fraction
//   at infinity: g1 s + 1 / (g2 s + 1 / (... + 1 / g(n+1))).
// The continued fraction magnifies rounding by up to 1e17 at 12 poles, so
// the polynomials are carried in Wide numbers, each root found in doubles
// and polished in Wide.
#pragma once

#include "PolynomialRoots.h"
#include "WideReal.h"

#include <vector>

namespace filter {

using WidePolynomial = std::vector<Wide>;  // the lowest power first

WidePolynomial WideOf(const Polynomial& p);
Wide ValueAt(const WidePolynomial& p, const Wide& x);
WidePolynomial Product(const WidePolynomial& p, const WidePolynomial& q);
WidePolynomial Derivative(const WidePolynomial& p);

// The roots s of q(-s^2) in the left half plane: s^2 = -x for each root x of
// q, the one with the negative real part.
std::vector<WideComplex> LeftHalfPlaneRoots(const WidePolynomial& ofOmegaSquared);

// leading (s - r1) (s - r2) ...: the roots of a real polynomial multiplied
// out, the imaginary rounding left dropped.
WidePolynomial PolynomialOfRoots(const std::vector<WideComplex>& roots, const Wide& leading);

// D(s) of the left half plane roots of E(-s^2), D(s) D(-s) = E(-s^2).
WidePolynomial HurwitzFactor(const WidePolynomial& ofOmegaSquared);

// E(x) = |D(jw)|^2, x = w^2.
WidePolynomial SquaredMagnitude(const WidePolynomial& d);

// P(x) = x^atOrigin * (x - x1)^2 (x - x2)^2 ... * rest(x): the reflection
// zeros at w = 0, on the jw axis (double roots of P, where the ladder passes
// everything) and elsewhere.
struct ReflectionZeros {
    int atOrigin = 0;
    std::vector<Wide> onAxis;  // x of the double roots, above 0
    WidePolynomial rest;       // no roots on x >= 0; its leading coefficient that of P
};

// g0 ... g(n+1) of the ladder with this D and these reflection zeros
// (g0 = 1; g(n+1) the load: a resistance after a shunt g(n), a conductance
// after a series one).
std::vector<double> LadderG(const WidePolynomial& d, const ReflectionZeros& zeros);

}  // namespace filter
