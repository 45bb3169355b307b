// One crystal from its sweep: the estimate, the fit, the crystal's
// figures and the notes on what the sweep could not tell.
#pragma once

#include "Estimate.h"
#include "Fit.h"
#include "Fixture.h"
#include "MeasuredPoints.h"

#include <optional>
#include <string>
#include <vector>

namespace sweep {

struct CrystalFigures {
    double fsHz = 0, lmH = 0, cmF = 0, rmOhm = 0;
    std::optional<double> c0F;  // the crystal's own, without the fixture's stray
    std::optional<double> fpHz;
    double qu = 0;  // 2 pi Fs Lm / Rm, the crystal's own
    double ql = 0;  // Fs over the 3 dB width in this fixture
};

struct SweepAnalysis {
    std::optional<Estimate> estimate;
    double estimateRmOhm = 0;  // the seed that led to the fit
    std::optional<FitResult> fit;
    std::optional<CrystalFigures> figures;  // none when the sweep holds no crystal
    double residualDb = 0;
    std::size_t points = 0, pointsInBand = 0;
    std::vector<bool> used;  // the points the fit took (a second resonance left out)
    std::vector<std::string> notes;
};

SweepAnalysis AnalyseSweep(const MeasuredPoints& points, const Fixture& fixture);

}  // namespace sweep
