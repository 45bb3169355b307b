// The impedances of the ladder's elements as functions of s = jω, for a
// number type with complex arithmetic: the plain value, or a Jet that
// carries its derivative for the group delay.
#pragma once

#include "Circuit.h"

#include <optional>

namespace filter {

template <typename S> S CapacitorAt(double farad, const S& s) { return 1.0 / (s * farad); }

// The series arm Ld, Cd, R with C0 across it: Z / (1 + s C0 Z).
template <typename S> S CrystalAt(const CrystalElements& crystal, const S& s)
{
    const S series = crystal.lossOhm + s * crystal.inductance + 1.0 / (s * crystal.capacitance);
    if (crystal.holder == 0)
        return series;
    return series / (1.0 + s * crystal.holder * series);
}

// A resistance with an optional capacitor across it.
template <typename S> S PortAt(double ohm, const std::optional<double>& shunt, const S& s)
{
    if (!shunt)
        return S{ohm};
    return ohm / (1.0 + s * (*shunt * ohm));
}

}  // namespace filter
