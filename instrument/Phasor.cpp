#include "Phasor.h"

#include "calc/PortableMath.h"

#include <cmath>
#include <numbers>

namespace instrument {

namespace {

// The sine of an angle from -180 to 180 degrees, folded to -90 ... 90,
// where the radians are nearest.
double SineDegrees(double degrees)
{
    if (degrees > 90)
        degrees = 180 - degrees;
    else if (degrees < -90)
        degrees = -180 - degrees;
    if (degrees == 90 || degrees == -90)
        return degrees > 0 ? 1 : -1;
    return calc::portable::Sin(degrees * (std::numbers::pi / 180));
}

}  // namespace

std::complex<double> UnitPhasor(double degrees)
{
    double angle = std::fmod(degrees, 360);  // exact
    if (angle > 180)
        angle -= 360;
    else if (angle < -180)
        angle += 360;
    // cos a = sin(90 - |a|)
    return {SineDegrees(90 - std::fabs(angle)), SineDegrees(angle)};
}

}  // namespace instrument
