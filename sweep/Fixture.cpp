#include "Fixture.h"

namespace sweep {

const char* FixtureName(FixtureKind kind) { return kind == FixtureKind::Series ? "series" : "reflection"; }

namespace {

// The motional arm's impedance, its reactance written from the detuning
// f - Fs so that it keeps its digits at resonance:
// X = 2 pi Lm (f - Fs)(f + Fs) / f.
Complex ArmAt(const Motional& crystal, double hz)
{
    const double detuning = hz - crystal.fsHz;
    return {crystal.rmOhm, 2 * Pi * crystal.lmH * detuning * (hz + crystal.fsHz) / hz};
}

}  // namespace

ModelPoint ModelAt(const Fixture& fixture, const Motional& crystal, double hz)
{
    const double omega = 2 * Pi * hz;
    const Complex arm = ArmAt(crystal, hz);
    const Complex armAdmittance = Divided(1.0, arm);
    const Complex y = armAdmittance + Complex(0, omega * crystal.c0F);
    const Complex z = Divided(1.0, y);
    const double r0 = fixture.r0Ohm;
    ModelPoint point;
    Complex byZ;  // d(log S)/dZ
    if (fixture.kind == FixtureKind::Series) {
        const Complex total = 2 * r0 + z;
        point.s = Divided(2 * r0, total);
        byZ = -Divided(1.0, total);
    } else {
        point.s = Divided(z - r0, z + r0);
        byZ = Divided(2 * r0, (z - r0) * (z + r0));
    }
    const Complex byY = -byZ * z * z;
    const Complex byArm = -byY * armAdmittance * armAdmittance;
    point.byRm = byArm;
    point.byLm = byArm * Complex(0, arm.imag() / crystal.lmH);
    // dX/dFs = -2 pi Lm 2 Fs / f
    point.byFs = byArm * Complex(0, -4 * Pi * crystal.lmH * crystal.fsHz / hz);
    point.byC0 = byY * Complex(0, omega);
    return point;
}

Complex ModelS(const Fixture& fixture, const Motional& crystal, double hz)
{
    const Complex y = Divided(1.0, ArmAt(crystal, hz)) + Complex(0, 2 * Pi * hz * crystal.c0F);
    const Complex z = Divided(1.0, y);
    const double r0 = fixture.r0Ohm;
    if (fixture.kind == FixtureKind::Series)
        return Divided(2 * r0, 2 * r0 + z);
    return Divided(z - r0, z + r0);
}

Complex ImpedanceOf(const Fixture& fixture, const Complex& s)
{
    const double r0 = fixture.r0Ohm;
    if (fixture.kind == FixtureKind::Series)
        return 2 * r0 * (Divided(1.0, s) - 1.0);
    return r0 * Divided(1.0 + s, 1.0 - s);
}

}  // namespace sweep
