// A real number carried as the unevaluated sum of two doubles (about 32
// digits), built from + - * / and sqrt alone, which IEEE-754 rounds the
// same on every platform: for the steps of the ladder synthesis whose
// rounding errors the continued fraction would magnify beyond a double's
// digits. Needs -ffp-contract=off (calc/ sets it), so that no product is
// fused into an addition.
#pragma once

#include <cmath>

namespace filter {

struct Wide {
    double hi = 0;
    double lo = 0;

    Wide() = default;
    Wide(double value) : hi(value) {}  // NOLINT: a double is a Wide
    Wide(double high, double low) : hi(high), lo(low) {}

    double Value() const { return hi + lo; }
};

namespace wide_detail {

// a + b = s + e exactly.
inline Wide TwoSum(double a, double b)
{
    const double s = a + b;
    const double v = s - a;
    return {s, (a - (s - v)) + (b - v)};
}

inline Wide QuickTwoSum(double a, double b)
{
    const double s = a + b;
    return {s, b - (s - a)};
}

// a * b = p + e exactly (Dekker's split, no fused multiply-add).
inline Wide TwoProduct(double a, double b)
{
    constexpr double Splitter = 134217729.0;  // 2^27 + 1
    const double p = a * b;
    const double ca = Splitter * a, cb = Splitter * b;
    const double ah = ca - (ca - a), al = a - ah;
    const double bh = cb - (cb - b), bl = b - bh;
    return {p, ((ah * bh - p) + ah * bl + al * bh) + al * bl};
}

}  // namespace wide_detail

inline Wide operator+(const Wide& a, const Wide& b)
{
    const Wide s = wide_detail::TwoSum(a.hi, b.hi);
    const Wide t = wide_detail::TwoSum(a.lo, b.lo);
    Wide r = wide_detail::QuickTwoSum(s.hi, s.lo + t.hi);
    return wide_detail::QuickTwoSum(r.hi, r.lo + t.lo);
}
inline Wide operator-(const Wide& a) { return {-a.hi, -a.lo}; }
inline Wide operator-(const Wide& a, const Wide& b) { return a + -b; }
inline Wide operator*(const Wide& a, const Wide& b)
{
    const Wide p = wide_detail::TwoProduct(a.hi, b.hi);
    return wide_detail::QuickTwoSum(p.hi, p.lo + (a.hi * b.lo + a.lo * b.hi));
}
inline Wide operator/(const Wide& a, const Wide& b)
{
    const double q1 = a.hi / b.hi;
    const Wide r1 = a - b * q1;
    const double q2 = r1.hi / b.hi;
    const Wide r2 = r1 - b * q2;
    const double q3 = r2.hi / b.hi;
    return wide_detail::QuickTwoSum(q1, q2) + q3;
}
inline Wide& operator+=(Wide& a, const Wide& b) { return a = a + b; }
inline Wide& operator-=(Wide& a, const Wide& b) { return a = a - b; }
inline bool operator<(const Wide& a, const Wide& b)
{
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

inline Wide Sqrt(const Wide& a)
{
    if (a.hi <= 0)
        return 0;
    const double x = std::sqrt(a.hi);
    return Wide(x) + (a - wide_detail::TwoProduct(x, x)).hi / (2 * x);
}

// A complex number of two Wides, with the textbook division.
struct WideComplex {
    Wide re;
    Wide im;
};

inline WideComplex operator+(const WideComplex& a, const WideComplex& b)
{
    return {a.re + b.re, a.im + b.im};
}
inline WideComplex operator-(const WideComplex& a, const WideComplex& b)
{
    return {a.re - b.re, a.im - b.im};
}
inline WideComplex operator*(const WideComplex& a, const WideComplex& b)
{
    return {a.re * b.re - a.im * b.im, a.re * b.im + a.im * b.re};
}
inline WideComplex operator/(const WideComplex& a, const WideComplex& b)
{
    const Wide norm = b.re * b.re + b.im * b.im;
    return {(a.re * b.re + a.im * b.im) / norm, (a.im * b.re - a.re * b.im) / norm};
}

}  // namespace filter
