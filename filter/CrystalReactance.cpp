#include "CrystalReactance.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace filter {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

double SeriesArm(const Crystal& crystal, double omega)
{
    return omega * crystal.Inductance() - 1 / (omega * crystal.Capacitance());
}

}  // namespace

bool IsPhysical(const Crystal& crystal)
{
    return std::isfinite(crystal.ldMilliHenry) && crystal.ldMilliHenry > 0
        && std::isfinite(crystal.cdFemtoFarad) && crystal.cdFemtoFarad > 0
        && std::isfinite(crystal.c0PicoFarad) && crystal.c0PicoFarad >= 0;
}

double SeriesResonance(const Crystal& crystal)
{
    return 1 / (TwoPi * std::sqrt(crystal.Inductance() * crystal.Capacitance()));
}

double Antiresonance(const Crystal& crystal)
{
    if (crystal.c0PicoFarad == 0)
        return std::numeric_limits<double>::infinity();
    return SeriesResonance(crystal) * std::sqrt(1 + crystal.Capacitance() / crystal.HolderCapacitance());
}

double Reactance(const Crystal& crystal, double hz)
{
    const double omega = TwoPi * hz;
    const double series = SeriesArm(crystal, omega);
    return series / (1 - omega * crystal.HolderCapacitance() * series);
}

double SlopeInductance(const Crystal& crystal, double hz)
{
    const double omega = TwoPi * hz;
    const double c0 = crystal.HolderCapacitance();
    const double series = SeriesArm(crystal, omega);
    const double seriesSlope = crystal.Inductance() + 1 / (omega * omega * crystal.Capacitance());
    const double across = 1 - omega * c0 * series;
    return (seriesSlope + c0 * series * series) / (across * across) / 2;
}

}  // namespace filter
