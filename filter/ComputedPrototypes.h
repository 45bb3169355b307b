// The all-pole prototypes computed for any order from their defining
// polynomials, each scaled so that its 3 dB point is at 1 rad/s, and made
// a ladder by the synthesis of LadderSynthesis.h:
//   Gaussian: |H(jw)|^-2 = sum over k = 0..n of (w^2)^k / k!, the series of
//     e^(w^2) cut after n terms;
//   Bessel: H(s) = theta(0) / theta(s), theta the reverse Bessel polynomial,
//     the maximally flat group delay;
//   Legendre (Papoulis' optimum L): |H(jw)|^-2 = 1 + L(w^2), L the integral
//     of a squared sum of Legendre polynomials, the steepest skirt at the
//     band edge of any monotonic response of its order.
#pragma once

#include "LadderSynthesis.h"

#include <vector>

namespace filter {

inline constexpr int LeastComputedOrder = 2;
inline constexpr int GreatestComputedOrder = 12;

// E(x) = |D(jw)|^2 of the Gaussian, x = w^2, 3 dB at x = 1.
WidePolynomial GaussianSquaredMagnitude(int poles);
// D(s) of the Bessel response, D(0) = 1, 3 dB at w = 1.
WidePolynomial BesselDenominator(int poles);
// L(x) of the optimum-L response, L(0) = 0, L(1) = 1 (integer coefficients).
Polynomial LegendreL(int poles);

// g0 ... g(n+1), 3 dB at 1 rad/s, equal terminations.
std::vector<double> GaussianG(int poles);
std::vector<double> BesselG(int poles);
std::vector<double> LegendreG(int poles);

}  // namespace filter
