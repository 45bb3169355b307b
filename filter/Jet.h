// A complex number with its derivative by one real variable, carried
// through + - * / exactly (forward differentiation): how the simulation
// gives dS21/dω without a difference quotient.
#pragma once

#include <complex>

namespace filter {

struct Jet {
    std::complex<double> value;
    std::complex<double> slope = 0;  // d value / d variable
};

inline Jet operator+(const Jet& a, const Jet& b) { return {a.value + b.value, a.slope + b.slope}; }
inline Jet operator-(const Jet& a, const Jet& b) { return {a.value - b.value, a.slope - b.slope}; }
inline Jet operator*(const Jet& a, const Jet& b)
{
    return {a.value * b.value, a.slope * b.value + a.value * b.slope};
}
// a / b by the textbook formula, not the compiler runtime's division: each
// runtime scales differently, this gives the same bits everywhere, and the
// ladder's magnitudes never overflow it.
inline std::complex<double> Quotient(const std::complex<double>& a, const std::complex<double>& b)
{
    const double scale = 1 / std::norm(b);
    return {(a.real() * b.real() + a.imag() * b.imag()) * scale,
            (a.imag() * b.real() - a.real() * b.imag()) * scale};
}

inline Jet operator/(const Jet& a, const Jet& b)
{
    const auto value = Quotient(a.value, b.value);
    return {value, Quotient(a.slope - value * b.slope, b.value)};
}
inline Jet operator+(double a, const Jet& b) { return {a + b.value, b.slope}; }
inline Jet operator*(const Jet& a, double b) { return {a.value * b, a.slope * b}; }
inline Jet operator/(double a, const Jet& b) { return Jet{a, 0} / b; }
inline Jet& operator+=(Jet& a, const Jet& b) { return a = a + b; }

}  // namespace filter
