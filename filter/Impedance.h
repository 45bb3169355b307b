// The impedances of the ladder's elements as functions of s = jω, for a
// number type with complex arithmetic: the plain value, or a Jet that
// carries its derivative for the group delay.
#pragma once

#include "Circuit.h"
#include "Jet.h"

#include <optional>

namespace filter {

// a / b: the textbook formula (Jet.h), several times faster than the
// library's careful division (the tolerance run does millions).
inline Complex Over(const Complex& a, const Complex& b) { return Quotient(a, b); }
inline Jet Over(const Jet& a, const Jet& b) { return a / b; }

template <typename S> S CapacitorAt(double farad, const S& s) { return 1.0 / (s * farad); }
// s = jω: 1/(jωC) = -j/(ωC)
inline Complex CapacitorAt(double farad, const Complex& s) { return {0, -1 / (s.imag() * farad)}; }

// The series arm Ld, Cd, R with C0 across it: Z / (1 + s C0 Z).
template <typename S> S CrystalAt(const CrystalElements& crystal, const S& s)
{
    const S series = crystal.lossOhm + s * crystal.inductance + CapacitorAt(crystal.capacitance, s);
    if (crystal.holder == 0)
        return series;
    return Over(series, 1.0 + s * crystal.holder * series);
}

// A resistance with an optional capacitor across it.
template <typename S> S PortAt(double ohm, const std::optional<double>& shunt, const S& s)
{
    if (!shunt)
        return S{ohm};
    return Over(S{ohm}, 1.0 + s * (*shunt * ohm));
}

}  // namespace filter
