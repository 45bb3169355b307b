#include "SweepAnalysis.h"

#include "RoundedText.h"

#include "calc/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace sweep {

namespace {

constexpr double DbPerNeper = 8.685889638065035;  // 20 / ln 10
constexpr std::size_t LeastPointsInBand = 5;


double LoadedWidthHz(const Motional& crystal, const Fixture& fixture)
{
    return (crystal.rmOhm + fixture.LoadOhm()) / (2 * Pi * crystal.lmH);
}

// The best of the fits from each seed the estimate offers.
std::pair<FitResult, double> BestFit(const MeasuredPoints& points, const Fixture& fixture,
                                     const Estimate& estimate, const std::vector<bool>& use)
{
    std::optional<FitResult> best;
    double bestRm = 0;
    for (double rm : estimate.rmOhm) {
        const FitSeed seed{{estimate.fsHz, InductanceOfWidth(rm, fixture, estimate.widthHz), rm, estimate.c0F},
                           estimate.widthHz, std::nullopt, 0};
        FitResult fit = FitCrystal(points, fixture, seed, use);
        if (!best || fit.cost < best->cost) {
            best = std::move(fit);
            bestRm = rm;
        }
    }
    return {*best, bestRm};
}

// A resonance the crystal's model does not make: points well away from Fs
// that pass far more power than the fitted crystal does. Returns the
// points to leave out around it, and its frequency.
std::optional<double> SecondResonance(const MeasuredPoints& points, const Fixture& fixture,
                                      const Motional& crystal, std::vector<bool>& use)
{
    const std::size_t count = points.hz.size();
    const double width = LoadedWidthHz(crystal, fixture);
    std::vector<double> excess(count);
    double peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double measured = PowerAt(fixture.kind, points.s[i]);
        excess[i] = measured - PowerAt(fixture.kind, ModelS(fixture, crystal, points.hz[i]));
        peak = std::max(peak, measured);
    }
    std::optional<std::size_t> worst;
    for (std::size_t i = 0; i < count; ++i) {
        if (std::abs(points.hz[i] - crystal.fsHz) > 3 * width && excess[i] > 0.05 * peak
            && (!worst || excess[i] > excess[*worst]))
            worst = i;
    }
    if (!worst)
        return std::nullopt;
    std::size_t from = *worst, to = *worst;
    while (from > 0 && excess[from - 1] > 0.005 * peak)
        --from;
    while (to + 1 < count && excess[to + 1] > 0.005 * peak)
        ++to;
    const std::size_t margin = to - from + 2;
    from = from > margin ? from - margin : 0;
    to = std::min(count - 1, to + margin);
    use.assign(count, true);
    for (std::size_t i = from; i <= to; ++i)
        use[i] = false;
    return points.hz[*worst];
}

// The noise of the magnitudes, from the second differences of the
// residual: a smooth misfit hardly shows in them.
double NoiseNeper(const std::vector<double>& residual, const std::vector<bool>& use)
{
    double sum = 0;
    std::size_t count = 0;
    for (std::size_t i = 1; i + 1 < residual.size(); ++i) {
        if (!use.empty() && !(use[i - 1] && use[i] && use[i + 1]))
            continue;
        const double d = residual[i + 1] - 2 * residual[i] + residual[i - 1];
        sum += d * d;
        ++count;
    }
    return count > 0 ? std::sqrt(sum / (6.0 * count)) : 0;
}

}  // namespace

SweepAnalysis AnalyseSweep(const MeasuredPoints& points, const Fixture& fixture)
{
    SweepAnalysis analysis;
    analysis.points = points.hz.size();
    const auto estimated = EstimateCrystal(points, fixture);
    if (const auto* none = std::get_if<NoResonance>(&estimated)) {
        analysis.notes.push_back(none->reason);
        return analysis;
    }
    const Estimate& estimate = std::get<Estimate>(estimated);
    analysis.estimate = estimate;
    // A second mode is looked for against the estimate, before it can pull the fit.
    std::vector<bool> use;
    const Motional seedCrystal{estimate.fsHz, estimate.lmH, estimate.rmOhm.front(), estimate.c0F};
    if (const auto spur = SecondResonance(points, fixture, seedCrystal, use))
        analysis.notes.push_back("a second resonance near " + Rounded(*spur / 1000, 3)
                                 + " kHz (an unwanted mode), left out of the fit");
    auto [fit, seedRm] = BestFit(points, fixture, estimate, use);
    analysis.used = use;
    analysis.estimateRmOhm = seedRm;
    const Motional& crystal = fit.crystal;
    analysis.residualDb = fit.rmsNeper * DbPerNeper;

    CrystalFigures figures;
    figures.fsHz = crystal.fsHz;
    figures.lmH = crystal.lmH;
    figures.cmF = crystal.CmF();
    figures.rmOhm = crystal.rmOhm;
    figures.qu = 2 * Pi * crystal.fsHz * crystal.lmH / crystal.rmOhm;
    const double width = LoadedWidthHz(crystal, fixture);
    figures.ql = crystal.fsHz / width;
    const double c0 = crystal.c0F - fixture.strayF;
    if (fit.c0RelativeError > 0.1) {
        analysis.notes.push_back("C0 and Fp not found: the sweep holds neither the parallel resonance nor "
                                 "enough of the susceptance away from Fs");
    } else if (!(c0 > 0)) {
        analysis.notes.push_back("C0 not found: the fitted capacitance " + Rounded(crystal.c0F * 1e12, 3)
                                 + " pF is not above the stray " + Rounded(fixture.strayF * 1e12, 3) + " pF");
    } else {
        figures.c0F = c0;
        figures.fpHz = crystal.fsHz * std::sqrt(1 + figures.cmF / c0);
    }
    analysis.figures = figures;

    const double low = points.hz.front(), high = points.hz.back();
    for (double hz : points.hz) {
        if (std::abs(hz - crystal.fsHz) <= width / 2)
            ++analysis.pointsInBand;
    }
    if (fit.atBound)
        analysis.notes.push_back("the fit ended at a bound of its search; its values are doubtful");
    const double noise = NoiseNeper(fit.magnitudeResidual, use);
    if (fit.rmsNeper * DbPerNeper > 0.05 && fit.rmsNeper > 3 * noise)
        analysis.notes.push_back("the residual " + Rounded(analysis.residualDb, 3)
                                 + " dB rms is far above the sweep's noise, "
                                 + Rounded(noise * DbPerNeper, 3) + " dB");
    if (crystal.fsHz - low < width || high - crystal.fsHz < width)
        analysis.notes.push_back("the resonance lies at the edge of the sweep");
    if (analysis.pointsInBand < LeastPointsInBand)
        analysis.notes.push_back("the sweep is too coarse: " + std::to_string(analysis.pointsInBand)
                                 + " points inside the 3 dB band, fewer than 5");
    analysis.fit = std::move(fit);
    return analysis;
}

}  // namespace sweep
