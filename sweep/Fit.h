// The least-squares fit of the Butterworth-Van Dyke crystal in its fixture
// to the measured points (Levenberg-Marquardt).
//
// With phase the residual of a point is log(S measured / S model), its
// real part the error of the magnitude in nepers and its imaginary part
// that of the phase in radians, after a constant phase and a delay taken
// as unknowns of their own: an uncalibrated cable moves nothing. Without
// phase only the magnitudes are fitted.
//
// The unknowns are scaled to be alike: Fs as an offset in 3 dB widths from
// the estimate, Lm and C0 relative to theirs, Rm in units of the fixture's
// load. Every sum runs in one order, so the result has the same bits on
// every platform.
#pragma once

#include "Fixture.h"
#include "MeasuredPoints.h"

#include <optional>
#include <vector>

namespace sweep {

struct FitSeed {
    Motional crystal;
    double widthHz = 0;  // the scale of Fs
    // The cable, when an earlier stage found it: the phase extended to 0 Hz, and the delay.
    std::optional<double> phaseAtZeroRad;
    double delayS = 0;
};

struct FitResult {
    Motional crystal;
    double phaseAtZeroRad = 0;  // the cable's phase, phase(f) = phaseAtZero - 2 pi f delay
    double delayS = 0;          // and its delay
    double rmsNeper = 0;       // of the magnitude residuals
    double cost = 0;           // half the sum of squared residuals
    std::vector<double> magnitudeResidual;  // per point, nepers (0 where masked)
    bool atBound = false;      // some unknown ended at a limit of the search
    double c0RelativeError = 0;  // of C0, at a noise of 0.01 dB on every point
    int iterations = 0;
};

// `use` masks points out of the fit (empty: all are used). With phase, the
// magnitudes are fitted first, so that the phase starts from a crystal
// whose circle lies where the measured one does.
FitResult FitCrystal(const MeasuredPoints& points, const Fixture& fixture, const FitSeed& seed,
                     const std::vector<bool>& use = {});

}  // namespace sweep
