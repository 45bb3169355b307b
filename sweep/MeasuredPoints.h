// A sweep made ready for the fit: each frequency corrected for the
// analyser's error, S divided by the fixture's through.
#pragma once

#include "Fixture.h"

#include "instrument/InstrumentFile.h"

#include <optional>
#include <string>
#include <vector>

namespace sweep {

struct MeasuredPoints {
    std::vector<double> hz;
    std::vector<Complex> s;  // without phase: the magnitude on the real axis
    bool hasPhase = true;
};

// What S21 is divided by: nothing, a loss in dB, or the through sweep.
struct ThroughCorrection {
    std::optional<double> lossDb;
    const instrument::Sweep* file = nullptr;
};

// Fails with a reason when the through file does not cover the sweep.
struct Prepared {
    MeasuredPoints points;
    std::string problem;
};

Prepared PreparePoints(const instrument::Sweep& sweep, double ppm, const ThroughCorrection& through);

// The transmission-like power of a point: |S21|^2 in the series fixture,
// 1 - |S11|^2 (the power the crystal takes) in reflection. Both peak at
// the series resonance and fall to half at the loaded 3 dB points.
double PowerAt(FixtureKind kind, const Complex& s);

}  // namespace sweep
