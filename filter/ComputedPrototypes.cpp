#include "ComputedPrototypes.h"

#include <cmath>
#include <cstdint>

namespace filter {

namespace {

// Where E(x), rising from E(0) = 1, reaches 2: by bisection.
double HalfPowerPoint(const WidePolynomial& wide)
{
    Polynomial e;
    for (const Wide& c : wide)
        e.push_back(c.Value());
    double below = 0, above = 1;
    while (ValueAt(e, above) < 2)
        above *= 2;
    for (int i = 0; i < 200; ++i) {
        const double middle = below + (above - below) / 2;
        if (middle == below || middle == above)
            break;
        (ValueAt(e, middle) < 2 ? below : above) = middle;
    }
    return below + (above - below) / 2;
}

// p(scale * x)
WidePolynomial Scaled(WidePolynomial p, double scale)
{
    Wide power = 1;
    for (Wide& c : p) {
        c = c * power;
        power = power * Wide(scale);
    }
    return p;
}

// The reflection zeros of E = 1 + P when P = x^m * rest.
ReflectionZeros ZerosOf(const WidePolynomial& e, int atOrigin)
{
    ReflectionZeros zeros;
    zeros.atOrigin = atOrigin;
    zeros.rest.assign(e.begin() + atOrigin, e.end());
    return zeros;
}

// Papoulis' v(t) = sum of a_i P_i(t): for odd n = 2k + 1, a_i = 2i + 1 for
// i = 0..k; for even n = 2k + 2 only the i of k's parity take 2i + 1.
// (The common factor goes with the normalisation L(1) = 1.)
Polynomial PapoulisSum(int poles)
{
    const int k = poles % 2 ? (poles - 1) / 2 : (poles - 2) / 2;
    std::vector<Polynomial> legendre{{1.0}, {0.0, 1.0}};
    for (int i = 1; i < k; ++i) {
        // (i + 1) P(i+1) = (2i + 1) t P(i) - i P(i-1)
        Polynomial next(i + 2, 0.0);
        for (int j = 0; j <= i; ++j)
            next[j + 1] += (2 * i + 1) * legendre[i][j];
        for (int j = 0; j < i; ++j)
            next[j] -= i * legendre[i - 1][j];
        for (double& c : next)
            c /= i + 1;
        legendre.push_back(next);
    }
    Polynomial v(k + 1, 0.0);
    for (int i = 0; i <= k; ++i) {
        if (poles % 2 == 0 && i % 2 != k % 2)
            continue;
        for (int j = 0; j <= i; ++j)
            v[j] += (2 * i + 1) * legendre[i][j];
    }
    return v;
}

}  // namespace

WidePolynomial GaussianSquaredMagnitude(int poles)
{
    WidePolynomial e{1.0};
    for (int k = 1; k <= poles; ++k)
        e.push_back(e.back() / Wide(k));
    return Scaled(e, HalfPowerPoint(e));
}

WidePolynomial BesselDenominator(int poles)
{
    // theta(s) = sum of a_k s^k, a_k = (2n - k)! / (2^(n-k) k! (n-k)!):
    // a_n = 1, a_k = a_(k+1) (2n - k)(k + 1) / (2 (n - k)), exact integers.
    std::vector<std::uint64_t> a(poles + 1, 1);
    for (int k = poles - 1; k >= 0; --k)
        a[k] = a[k + 1] * (2 * poles - k) * (k + 1) / (2 * (poles - k));
    WidePolynomial d;
    for (int k = 0; k <= poles; ++k)
        d.push_back(Wide(static_cast<double>(a[k])) / Wide(static_cast<double>(a[0])));
    return Scaled(d, std::sqrt(HalfPowerPoint(SquaredMagnitude(d))));
}

Polynomial LegendreL(int poles)
{
    Polynomial integrand = Product(PapoulisSum(poles), PapoulisSum(poles));
    if (poles % 2 == 0)
        integrand = Product(integrand, {1.0, 1.0});
    // L(x) = I(2x - 1) - I(-1), I the integral of the integrand.
    Polynomial l(integrand.size() + 1, 0.0);
    Polynomial power{1.0};  // (2x - 1)^j
    double atMinusOne = 0, sign = -1;
    for (std::size_t j = 0; j < integrand.size(); ++j) {
        power = Product(power, {-1.0, 2.0});
        const double c = integrand[j] / static_cast<double>(j + 1);
        for (std::size_t i = 0; i < power.size(); ++i)
            l[i] += c * power[i];
        atMinusOne += c * sign;
        sign = -sign;
    }
    l[0] -= atMinusOne;
    const double atOne = ValueAt(l, 1.0);
    // The coefficients are integers (they sum to L(1) = 1): rounding them
    // leaves no trace of the arithmetic above.
    for (double& c : l)
        c = std::floor(c / atOne + 0.5);
    return l;
}

std::vector<double> GaussianG(int poles)
{
    const WidePolynomial e = GaussianSquaredMagnitude(poles);
    return LadderG(HurwitzFactor(e), ZerosOf(e, 1));
}

std::vector<double> BesselG(int poles)
{
    const WidePolynomial d = BesselDenominator(poles);
    return LadderG(d, ZerosOf(SquaredMagnitude(d), 1));
}

std::vector<double> LegendreG(int poles)
{
    WidePolynomial e = WideOf(LegendreL(poles));
    e[0] = 1;
    // L has a simple zero at x = 0 for odd n, a double one for even n.
    return LadderG(HurwitzFactor(e), ZerosOf(e, poles % 2 ? 1 : 2));
}

}  // namespace filter
