#include "LadderSynthesis.h"

#include <cmath>

namespace filter {

namespace {

Wide Magnitude(const Wide& x) { return x.hi < 0 ? -x : x; }

// The square root of w with the non-negative real part.
WideComplex PrincipalRoot(const WideComplex& w)
{
    const Wide size = Sqrt(w.re * w.re + w.im * w.im);
    const Wide t = Sqrt((size + Magnitude(w.re)) * Wide(0.5));
    if (t.hi == 0)
        return {};
    if (w.re.hi >= 0)
        return {t, w.im / (t * Wide(2))};
    return {Magnitude(w.im) / (t * Wide(2)), w.im.hi < 0 ? -t : t};
}

WideComplex ValueAt(const WidePolynomial& p, const WideComplex& z)
{
    WideComplex value{p.back(), 0};
    for (std::size_t i = p.size() - 1; i-- > 0;)
        value = value * z + WideComplex{p[i], 0};
    return value;
}

WidePolynomial Sum(const WidePolynomial& a, const WidePolynomial& b, double sign)
{
    WidePolynomial r(std::max(a.size(), b.size()));
    for (std::size_t i = 0; i < a.size(); ++i)
        r[i] += a[i];
    for (std::size_t i = 0; i < b.size(); ++i)
        r[i] += b[i] * Wide(sign);
    return r;
}

// N(s): sqrt(leading) s^m (s^2 + x1) (s^2 + x2) ... (s - z1) (s - z2) ...
WidePolynomial ReflectionNumerator(const ReflectionZeros& zeros)
{
    WidePolynomial n = PolynomialOfRoots(LeftHalfPlaneRoots(zeros.rest), Sqrt(zeros.rest.back()));
    for (const Wide& x : zeros.onAxis)
        n = Product(n, {x, 0, 1});
    n.insert(n.begin(), zeros.atOrigin, Wide(0));
    return n;
}

}  // namespace

WidePolynomial WideOf(const Polynomial& p) { return {p.begin(), p.end()}; }

Wide ValueAt(const WidePolynomial& p, const Wide& x)
{
    Wide value = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        value = value * x + p[i];
    return value;
}

WidePolynomial Product(const WidePolynomial& p, const WidePolynomial& q)
{
    WidePolynomial r(p.size() + q.size() - 1);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    return r;
}

WidePolynomial Derivative(const WidePolynomial& p)
{
    WidePolynomial d;
    for (std::size_t i = 1; i < p.size(); ++i)
        d.push_back(p[i] * Wide(static_cast<double>(i)));
    return d;
}

std::vector<WideComplex> LeftHalfPlaneRoots(const WidePolynomial& ofOmegaSquared)
{
    std::vector<WideComplex> roots;
    if (ofOmegaSquared.size() < 2)
        return roots;
    Polynomial rounded;
    for (const Wide& c : ofOmegaSquared)
        rounded.push_back(c.Value());
    const WidePolynomial slope = Derivative(ofOmegaSquared);
    for (const Root& found : PolynomialRoots(rounded)) {
        // Two Newton steps take a double's root to a Wide's.
        WideComplex x{found.real(), found.imag()};
        for (int step = 0; step < 2; ++step) {
            const WideComplex d = ValueAt(slope, x);
            if (d.re.hi == 0 && d.im.hi == 0)
                break;
            x = x - ValueAt(ofOmegaSquared, x) / d;
        }
        const WideComplex s = PrincipalRoot({-x.re, -x.im});
        roots.push_back({-s.re, -s.im});
    }
    return roots;
}

WidePolynomial PolynomialOfRoots(const std::vector<WideComplex>& roots, const Wide& leading)
{
    std::vector<WideComplex> c{{leading, 0}};
    for (const WideComplex& r : roots) {
        c.push_back({});
        for (std::size_t i = c.size() - 1; i > 0; --i)
            c[i] = c[i - 1] - r * c[i];
        c[0] = WideComplex{} - r * c[0];
    }
    WidePolynomial p;
    for (const WideComplex& coefficient : c)
        p.push_back(coefficient.re);
    return p;
}

WidePolynomial HurwitzFactor(const WidePolynomial& ofOmegaSquared)
{
    return PolynomialOfRoots(LeftHalfPlaneRoots(ofOmegaSquared), Sqrt(ofOmegaSquared.back()));
}

WidePolynomial SquaredMagnitude(const WidePolynomial& d)
{
    // D(s) D(-s) holds only even powers; s^2 = -x.
    WidePolynomial mirrored = d;
    for (std::size_t i = 1; i < mirrored.size(); i += 2)
        mirrored[i] = -mirrored[i];
    const WidePolynomial even = Product(d, mirrored);
    WidePolynomial e;
    for (std::size_t i = 0; i < even.size(); i += 2)
        e.push_back(i % 4 == 0 ? even[i] : -even[i]);
    return e;
}

std::vector<double> LadderG(const WidePolynomial& d, const ReflectionZeros& zeros)
{
    const std::size_t n = d.size() - 1;
    const WidePolynomial reflection = ReflectionNumerator(zeros);
    // Z = A / B, A of degree k + 1 over B of degree k at every step: the
    // leading terms of D and N are equal, so B = D - N loses its top one,
    // and each step's remainder loses its top one, which are dropped as
    // rounding.
    WidePolynomial a = Sum(d, reflection, 1), b = Sum(d, reflection, -1);
    a.resize(n + 1);
    b.resize(n);
    std::vector<double> g{1.0};
    for (std::size_t step = 0; step < n; ++step) {
        const Wide element = a.back() / b.back();
        g.push_back(element.Value());
        if (step + 1 == n) {
            // (a0 + a1 s) / b0: the last element and the load a0 / b0, an
            // impedance after a series element and an admittance after a
            // shunt one; g(n+1) is the other way round.
            g.push_back((b.front() / a.front()).Value());
            break;
        }
        // a - element s b, of degree below b's.
        WidePolynomial remainder(b.size() - 1);
        for (std::size_t i = 0; i < remainder.size(); ++i)
            remainder[i] = i > 0 ? a[i] - element * b[i - 1] : a[i];
        a = std::move(b);
        b = std::move(remainder);
    }
    return g;
}

}  // namespace filter
