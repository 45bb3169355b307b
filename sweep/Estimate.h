// The closed-form estimate from the 3 dB points of the resonance, which
// seeds the fit: Rm from the peak (series: 2 R0 (1/|S21|max - 1)), Lm from
// the loaded width (Lm = (Rm + 2 R0) / (2 pi width)), and a first C0 from
// the parallel resonance or from the susceptance far from Fs.
#pragma once

#include "Fixture.h"
#include "MeasuredPoints.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace sweep {

struct Estimate {
    double fsHz = 0;
    double lmH = 0;
    // In reflection the peak gives Rm/R0 or its inverse; both are tried.
    std::vector<double> rmOhm;
    double c0F = 0;
    double widthHz = 0;
    double lowerHz = 0, upperHz = 0;  // the 3 dB points, measured
    bool oneSided = false;            // one 3 dB point lies beyond the sweep
    double QL() const { return fsHz / widthHz; }
};

struct NoResonance {
    std::string reason;
};

std::variant<Estimate, NoResonance> EstimateCrystal(const MeasuredPoints& points, const Fixture& fixture);

// Lm from the loaded width: (Rm + the fixture's load) / (2 pi width).
double InductanceOfWidth(double rmOhm, const Fixture& fixture, double widthHz);

}  // namespace sweep
