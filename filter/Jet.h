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
inline Jet operator/(const Jet& a, const Jet& b)
{
    const auto value = a.value / b.value;
    return {value, (a.slope - value * b.slope) / b.value};
}
inline Jet operator+(double a, const Jet& b) { return {a + b.value, b.slope}; }
inline Jet operator*(const Jet& a, double b) { return {a.value * b, a.slope * b}; }
inline Jet operator/(double a, const Jet& b) { return Jet{a, 0} / b; }
inline Jet& operator+=(Jet& a, const Jet& b) { return a = a + b; }

}  // namespace filter
