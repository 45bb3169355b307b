// Real polynomials and their complex roots, with the same bits on every
// platform: only + - * / and sqrt, the textbook complex division, and a
// fixed order of operations.
#pragma once

#include <complex>
#include <vector>

namespace filter {

using Polynomial = std::vector<double>;  // coefficients, the lowest power first
using Root = std::complex<double>;

double ValueAt(const Polynomial& p, double x);

// p times q.
Polynomial Product(const Polynomial& p, const Polynomial& q);

// The roots of p (its degree at least 1, its leading coefficient not 0):
// Aberth's simultaneous iteration from fixed starting points, each root then
// polished by Newton's method on p, sorted by real part, then imaginary part.
std::vector<Root> PolynomialRoots(const Polynomial& p);

}  // namespace filter
