// A complex ratio from a magnitude and an angle in degrees, with the same
// bits on every platform (calc/PortableMath.h has a sine only).
#pragma once

#include <complex>

namespace instrument {

// cos and sin of a finite angle in degrees; exact at multiples of 90.
std::complex<double> UnitPhasor(double degrees);

}  // namespace instrument
