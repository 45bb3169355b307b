// The computed prototypes against a second route written here alone: the
// squared magnitude in s (E(-s^2), degree 2n) solved by Durand-Kerner in
// long double, its left half plane roots multiplied out, and Cauer's
// continued fraction on those coefficients; and against published tables.
#include "filter/ComputedPrototypes.h"
#include "filter/LadderSynthesis.h"
#include "filter/Prototype.h"

#include "calc/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using Real = long double;
using Coefficients = std::vector<Real>;  // lowest power first
using Complex = std::complex<Real>;

Real Evaluate(const Coefficients& p, Real x)
{
    Real value = 0;
    for (auto c = p.rbegin(); c != p.rend(); ++c)
        value = value * x + *c;
    return value;
}

// E(x) scaled so that E(x3) = 2 lands at x = 1 (Newton from x = 1; E is
// convex and rising).
Coefficients ThreeDbScaled(Coefficients e)
{
    Real x = 1;
    for (int i = 0; i < 100; ++i) {
        Real slope = 0;
        for (std::size_t k = 1; k < e.size(); ++k)
            slope += k * e[k] * std::pow(x, static_cast<Real>(k - 1));
        x -= (Evaluate(e, x) - 2) / slope;
    }
    for (std::size_t k = 0; k < e.size(); ++k)
        e[k] *= std::pow(x, static_cast<Real>(k));
    return e;
}

// q(-s^2) as a polynomial in s.
Coefficients InS(const Coefficients& q)
{
    Coefficients s(2 * q.size() - 1, 0);
    for (std::size_t k = 0; k < q.size(); ++k)
        s[2 * k] = k % 2 ? -q[k] : q[k];
    return s;
}

std::vector<Complex> DurandKerner(const Coefficients& p)
{
    const std::size_t n = p.size() - 1;
    std::vector<Complex> z(n);
    for (std::size_t i = 0; i < n; ++i)
        z[i] = std::pow(Complex(0.4L, 0.9L), static_cast<Real>(i));
    for (int iteration = 0; iteration < 2000; ++iteration) {
        for (std::size_t i = 0; i < n; ++i) {
            Complex value = p[n], others = 1;
            for (std::size_t k = n; k-- > 0;)
                value = value * z[i] + p[k];
            for (std::size_t j = 0; j < n; ++j)
                if (j != i)
                    others *= z[i] - z[j];
            z[i] -= value / (p[n] * others);
        }
    }
    return z;
}

// sqrt(leading) times the product of (s - r) over the roots with Re r < 0,
// or Re r <= 0 once for each pair on the axis.
Coefficients StableFactor(const Coefficients& inS)
{
    std::vector<Complex> chosen;
    for (const Complex& r : DurandKerner(inS))
        if (r.real() < -1e-9L)
            chosen.push_back(r);
    std::vector<Complex> c{std::sqrt(std::fabs(inS.back()))};
    for (const Complex& r : chosen) {
        c.push_back(0);
        for (std::size_t i = c.size() - 1; i > 0; --i)
            c[i] = c[i - 1] - r * c[i];
        c[0] = -r * c[0];
    }
    Coefficients real;
    for (const Complex& x : c)
        real.push_back(x.real());
    return real;
}

// g values from D and N by the continued fraction of (D + N) / (D - N).
std::vector<Real> Cauer(const Coefficients& d, Coefficients n)
{
    n.insert(n.begin(), d.size() - n.size(), 0);  // the zeros at the origin
    const std::size_t order = d.size() - 1;
    Coefficients a(order + 1), b(order);
    for (std::size_t i = 0; i <= order; ++i) {
        a[i] = d[i] + n[i];
        if (i < order)
            b[i] = d[i] - n[i];
    }
    std::vector<Real> g{1};
    for (std::size_t step = 0; step < order; ++step) {
        const Real element = a.back() / b.back();
        g.push_back(element);
        for (std::size_t i = 1; i < a.size(); ++i)
            a[i] -= element * b[i - 1];
        a.pop_back();
        if (step + 1 == order) {
            g.push_back(b[0] / a[0]);
            break;
        }
        a.pop_back();
        std::swap(a, b);
    }
    return g;
}

// E(x) = 1 + x^m rest(x), the route from the squared magnitude alone.
std::vector<Real> FromSquaredMagnitude(const Coefficients& e, int atOrigin)
{
    const Coefficients rest(e.begin() + atOrigin, e.end());
    return Cauer(StableFactor(InS(e)), StableFactor(InS(rest)));
}

Coefficients Gaussian(int n)
{
    Coefficients e{1};
    for (int k = 1; k <= n; ++k)
        e.push_back(e.back() / k);
    return ThreeDbScaled(e);
}

Coefficients BesselSquaredMagnitude(int n)
{
    // theta(s) = sum (2n - k)! / (2^(n-k) k! (n-k)!) s^k, divided by theta(0).
    Coefficients d;
    for (int k = 0; k <= n; ++k)
        d.push_back(std::tgamma(static_cast<Real>(2 * n - k + 1))
                    / (std::pow(2.0L, n - k) * std::tgamma(static_cast<Real>(k + 1))
                       * std::tgamma(static_cast<Real>(n - k + 1))));
    for (int k = n; k >= 0; --k)
        d[k] /= d[0];
    // D(s) D(-s) has even powers only; s^2 = -x.
    Coefficients e(n + 1, 0);
    for (int i = 0; i <= n; ++i)
        for (int j = 0; j <= n; ++j)
            if ((i + j) % 2 == 0)
                e[(i + j) / 2] += d[i] * d[j] * (j % 2 ? -1 : 1) * ((i + j) / 2 % 2 ? -1 : 1);
    return ThreeDbScaled(e);
}

// Papoulis' optimum-L polynomials as published (in w^2, lowest power first).
const std::vector<std::vector<Real>> PublishedL = {
    {0, 0, 1},
    {0, 1, -3, 3},
    {0, 0, 3, -8, 6},
    {0, 1, -8, 28, -40, 20},
    {0, 0, 6, -40, 105, -120, 50},
    {0, 1, -15, 105, -355, 615, -525, 175},
    {0, 0, 10, -120, 615, -1624, 2310, -1680, 490},
};

void ExpectClose(const std::vector<double>& computed, const std::vector<Real>& expected,
                 const char* name, int n, double relative)
{
    ASSERT_EQ(computed.size(), expected.size()) << name << " n " << n;
    for (std::size_t i = 0; i < computed.size(); ++i)
        EXPECT_NEAR(computed[i], static_cast<double>(expected[i]),
                    relative * std::fabs(static_cast<double>(expected[i])))
            << name << " n " << n << " g" << i;
}

TEST(ComputedPrototype, AgreesWithASecondRoute)
{
    for (int n = 2; n <= 7; ++n) {
        ExpectClose(filter::GaussianG(n), FromSquaredMagnitude(Gaussian(n), 1), "gaussian", n, 1e-9);
        ExpectClose(filter::BesselG(n), FromSquaredMagnitude(BesselSquaredMagnitude(n), 1), "bessel", n,
                    1e-9);
        Coefficients e = PublishedL[n - 2];
        e[0] = 1;
        ExpectClose(filter::LegendreG(n), FromSquaredMagnitude(e, n % 2 ? 1 : 2), "legendre", n, 1e-9);
    }
}

TEST(ComputedPrototype, LegendrePolynomialsAreThePublishedOnes)
{
    for (int n = 2; n <= 8; ++n) {
        const auto l = filter::LegendreL(n);
        ASSERT_EQ(l.size(), PublishedL[n - 2].size());
        for (std::size_t i = 0; i < l.size(); ++i)
            EXPECT_EQ(l[i], static_cast<double>(PublishedL[n - 2][i])) << "n " << n << " x^" << i;
    }
    // Beyond the table: monotonic from L(0) = 0 to L(1) = 1.
    for (int n = 9; n <= 12; ++n) {
        const auto l = filter::LegendreL(n);
        double previous = 0;
        for (int i = 1; i <= 100; ++i) {
            const double value = filter::ValueAt(l, i / 100.0);
            EXPECT_GE(value, previous - 1e-9) << "n " << n;
            previous = value;
        }
        EXPECT_NEAR(previous, 1, 1e-9);
    }
}

TEST(ComputedPrototype, BesselAgreesWithThePublishedTable)
{
    // 3 dB normalised, equal terminations, from the source end (four decimals).
    const std::vector<std::vector<double>> published = {
        {2.2034, 0.9705, 0.3374},
        {2.2404, 1.0815, 0.6725, 0.2334},
        {2.2582, 1.1110, 0.8040, 0.5072, 0.1743},
    };
    for (const auto& values : published) {
        const int n = static_cast<int>(values.size());
        const auto g = filter::BesselG(n);
        for (int i = 0; i < n; ++i)
            EXPECT_NEAR(g[i + 1], values[i], 1.5e-4) << "n " << n << " g" << i + 1;
        EXPECT_NEAR(g[n + 1], 1, 1e-12);
    }
}

// The synthesis itself, at every order up to 12, where the closed forms
// know the answer: Butterworth (all reflection zeros at the origin) and
// Chebyshev (double zeros on the axis at the zeros of T_n).
TEST(ComputedPrototype, SynthesisGivesTheClosedFormsUpToTwelvePoles)
{
    for (int n = 2; n <= 12; ++n) {
        filter::WidePolynomial e(n + 1, filter::Wide(0));
        e[0] = 1;
        e[n] = 1;
        filter::ReflectionZeros butterworth{n, {}, {filter::Wide(1)}};
        const auto g = filter::LadderG(filter::HurwitzFactor(e), butterworth);
        const auto expected = filter::ButterworthG(n);
        for (int i = 0; i <= n + 1; ++i)
            EXPECT_NEAR(g[i], expected[i], 1e-13) << "butterworth n " << n << " g" << i;

        const double ripple = 0.1;
        const double epsilonSquared = calc::portable::Pow(10.0, ripple / 10) - 1;
        filter::ReflectionZeros chebyshev{
            n % 2, {}, {filter::Wide(epsilonSquared * std::pow(4.0, n - 1))}};
        filter::WidePolynomial p{chebyshev.rest};
        for (int k = 1; k <= n / 2; ++k) {
            const double zero =
                calc::portable::Sin((2 * k - 1) * std::numbers::pi / (2 * n) + std::numbers::pi / 2);
            chebyshev.onAxis.push_back(zero * zero);
            p = filter::Product(p, {filter::Wide(-zero * zero), 1});
            p = filter::Product(p, {filter::Wide(-zero * zero), 1});
        }
        p.insert(p.begin(), n % 2, filter::Wide(0));
        p[0] += filter::Wide(1);
        const auto cheby = filter::LadderG(filter::HurwitzFactor(p), chebyshev);
        const auto closed = filter::ChebyshevG(n, ripple);
        for (int i = 0; i <= n + 1; ++i)
            EXPECT_NEAR(cheby[i], closed[i], 1e-11 * closed[i]) << "chebyshev n " << n << " g" << i;
    }
}

TEST(ComputedPrototype, CouplingsFollowFromTheGValues)
{
    for (auto type :
         {filter::FilterType::Gaussian, filter::FilterType::Bessel, filter::FilterType::Legendre}) {
        for (int n : {2, 5, 12}) {
            const auto prototype = filter::ThreeDbPrototype(type, n, 0);
            const auto& g = prototype.g;
            EXPECT_EQ(prototype.couplings.q1, g[0] * g[1]);
            EXPECT_EQ(prototype.couplings.qn, g[n] * g[n + 1]);
            ASSERT_EQ(prototype.couplings.k.size(), static_cast<std::size_t>(n - 1));
            for (int i = 1; i < n; ++i) {
                EXPECT_GT(g[i], 0);
                EXPECT_EQ(prototype.couplings.k[i - 1], 1 / std::sqrt(g[i] * g[i + 1]));
            }
            // Cohn's g values give back its couplings.
            const auto cohn = filter::ThreeDbPrototype(filter::FilterType::Cohn, n, 0);
            const auto again = filter::CouplingsOf(cohn.g);
            EXPECT_NEAR(again.q1, cohn.couplings.q1, 1e-14);
            EXPECT_NEAR(again.qn, cohn.couplings.qn, 1e-14);
            for (int i = 0; i < n - 1; ++i)
                EXPECT_NEAR(again.k[i], cohn.couplings.k[i], 1e-14);
        }
    }
}

}  // namespace
