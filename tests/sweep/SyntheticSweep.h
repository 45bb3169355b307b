// Sweeps made from known crystals, as an analyser would record them: the
// crystal (and perhaps a second mode) in a fixture, behind a cable of
// unknown phase and delay, with noise on magnitude and phase, frequencies
// printed with few digits. Computed in long double with the library's
// complex arithmetic, sharing no code with sweep/.
#pragma once

#include "instrument/InstrumentFile.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <random>

namespace cases {

struct KnownCrystal {
    const char* name;
    double fsHz, lmH, rmOhm, c0F;

    double CmF() const { return 1 / (std::pow(2 * std::numbers::pi * fsHz, 2) * lmH); }
    double Qu() const { return 2 * std::numbers::pi * fsHz * lmH / rmOhm; }
    double FpHz() const { return fsHz * std::sqrt(1 + CmF() / c0F); }
};

// From 1 MHz to 100 MHz, Q from 10,000 to 300,000.
inline const KnownCrystal Crystals[] = {
    {"1 MHz", 1e6, 4.2, 240, 4.1e-12},              // Q 110,000
    {"10 MHz", 10.000537e6, 0.0153, 11.7, 4.3e-12},  // Q 82,000
    {"5 MHz Q 300k", 5.0012e6, 0.081, 8.4, 3.6e-12},
    {"27 MHz", 27.0045e6, 0.0098, 33, 3.1e-12},      // Q 50,000
    {"100 MHz Q 10k", 100.0031e6, 0.0040, 251, 2.4e-12},
};

struct Recording {
    bool reflection = false;
    double r0Ohm = 50;
    double strayF = 0;
    double throughLossDb = 0;
    double noiseDb = 0, noiseDeg = 0;
    unsigned seed = 1;
    double phaseDeg = 0, delayS = 0;
    bool magnitudeOnly = false;
    double printedStepHz = 0;  // frequencies printed to this step; repeats averaged
    // A second mode: at fsHz + spurOffsetHz, with the given Rm and Lm.
    double spurOffsetHz = 0, spurLmH = 0, spurRmOhm = 0;
};

struct Span {
    double fromHz, toHz;
    int points;
};

// The loaded 3 dB width of the crystal in the fixture.
inline double LoadedWidthHz(const KnownCrystal& crystal, const Recording& recording)
{
    const double load = recording.reflection ? recording.r0Ohm : 2 * recording.r0Ohm;
    return (crystal.rmOhm + load) / (2 * std::numbers::pi * crystal.lmH);
}

// From `below` widths under Fs to `aboveFp` widths over Fp.
inline Span SpanAround(const KnownCrystal& crystal, const Recording& recording, int points,
                       double below = 6, double aboveFp = 4)
{
    const double width = LoadedWidthHz(crystal, recording);
    return {crystal.fsHz - below * width, crystal.FpHz() + aboveFp * width, points};
}

inline std::complex<long double> Arm(long double hz, long double fs, long double lm, long double rm)
{
    const long double w = 2 * std::numbers::pi_v<long double> * hz;
    const long double ws = 2 * std::numbers::pi_v<long double> * fs;
    return {rm, w * lm - 1 / (w / (ws * ws * lm))};
}

inline instrument::Sweep Record(const KnownCrystal& crystal, const Recording& recording, const Span& span)
{
    using C = std::complex<long double>;
    std::mt19937_64 random(recording.seed);
    std::normal_distribution<double> gauss;
    instrument::Sweep sweep;
    sweep.ports = recording.reflection ? 1 : 2;
    sweep.hasPhase = !recording.magnitudeOnly;
    sweep.referenceOhm = recording.r0Ohm;
    const long double r0 = recording.r0Ohm;
    for (int i = 0; i < span.points; ++i) {
        const long double hz = span.fromHz + (span.toHz - span.fromHz) * i / (span.points - 1);
        const long double w = 2 * std::numbers::pi_v<long double> * hz;
        C y = 1.0L / Arm(hz, crystal.fsHz, crystal.lmH, crystal.rmOhm)
            + C(0, w * (crystal.c0F + recording.strayF));
        if (recording.spurLmH > 0)
            y += 1.0L / Arm(hz, crystal.fsHz + recording.spurOffsetHz, recording.spurLmH, recording.spurRmOhm);
        const C z = 1.0L / y;
        C s = recording.reflection ? (z - r0) / (z + r0) : 2 * r0 / (2 * r0 + z);
        s *= std::pow(10.0L, -recording.throughLossDb / 20);
        const long double cable = (recording.phaseDeg * std::numbers::pi_v<long double> / 180)
            - w * recording.delayS * (recording.reflection ? 2 : 1);
        s *= std::polar(1.0L, cable);
        const double noisyDb = 20 * std::log10(static_cast<double>(std::abs(s))) + recording.noiseDb * gauss(random);
        const double noisyDeg = static_cast<double>(std::arg(s)) * 180 / std::numbers::pi + recording.noiseDeg * gauss(random);
        const double magnitude = std::pow(10.0, noisyDb / 20);
        const std::complex<double> recorded = recording.magnitudeOnly
            ? std::complex<double>(magnitude, 0)
            : std::polar(magnitude, noisyDeg * std::numbers::pi / 180);
        double printed = static_cast<double>(hz);
        if (recording.printedStepHz > 0)
            printed = std::round(printed / recording.printedStepHz) * recording.printedStepHz;
        if (!sweep.hz.empty() && printed == sweep.hz.back()) {
            // A repeat: merged into the point before (a running mean of two is enough here).
            sweep.s.back() = (sweep.s.back() + recorded) / 2.0;
            ++sweep.repeatedPoints;
            continue;
        }
        sweep.hz.push_back(printed);
        sweep.s.push_back(recorded);
    }
    return sweep;
}

}  // namespace cases
