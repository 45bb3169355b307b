#include "Estimate.h"

#include <algorithm>
#include <cmath>

namespace sweep {

namespace {

// Where the power falls to `level` going from the peak by `step` (+1 or
// -1), a straight line between the two points around it; none inside the sweep.
std::optional<double> Crossing(const MeasuredPoints& points, const std::vector<double>& power,
                               std::size_t peak, int step, double level)
{
    for (std::size_t i = peak;;) {
        const std::size_t next = i + step;
        if (step < 0 ? i == 0 : next >= power.size())
            return std::nullopt;
        if (power[next] <= level) {
            const double t = (power[i] - level) / (power[i] - power[next]);
            return points.hz[i] + t * (points.hz[next] - points.hz[i]);
        }
        i = next;
    }
}

// The smallest power above the peak that lies between higher ones: the
// parallel resonance of the series fixture.
std::optional<std::size_t> Notch(const std::vector<double>& power, std::size_t peak)
{
    if (peak + 2 >= power.size())
        return std::nullopt;
    const auto least = std::min_element(power.begin() + peak + 1, power.end()) - power.begin();
    const auto at = static_cast<std::size_t>(least);
    if (at + 1 >= power.size() || power[at] * 4 > power.back())
        return std::nullopt;
    return at;
}

}  // namespace

double InductanceOfWidth(double rmOhm, const Fixture& fixture, double widthHz)
{
    return (rmOhm + fixture.LoadOhm()) / (2 * Pi * widthHz);
}

std::variant<Estimate, NoResonance> EstimateCrystal(const MeasuredPoints& points, const Fixture& fixture)
{
    const std::size_t count = points.hz.size();
    if (count < 3)
        return NoResonance{"fewer than 3 points"};
    std::vector<double> power(count);
    for (std::size_t i = 0; i < count; ++i)
        power[i] = PowerAt(fixture.kind, points.s[i]);
    const std::size_t peak = static_cast<std::size_t>(std::max_element(power.begin(), power.end()) - power.begin());
    const double top = power[peak];
    if (!(top > 0) || !std::isfinite(top))
        return NoResonance{"no resonance in the sweep (nothing passes)"};
    const double half = top / 2;
    const auto lower = Crossing(points, power, peak, -1, half);
    const auto upper = Crossing(points, power, peak, +1, half);
    if (!lower && !upper)
        return NoResonance{"no resonance in the sweep (no 3 dB points)"};
    Estimate estimate;
    estimate.oneSided = !lower || !upper;
    const double peakHz = points.hz[peak];
    estimate.lowerHz = lower ? *lower : 2 * peakHz - *upper;
    estimate.upperHz = upper ? *upper : 2 * peakHz - *lower;
    estimate.widthHz = estimate.upperHz - estimate.lowerHz;
    if (!(estimate.widthHz > 0))
        return NoResonance{"no resonance in the sweep (no width between the 3 dB points)"};
    estimate.fsHz = (estimate.lowerHz + estimate.upperHz) / 2;
    const double r0 = fixture.r0Ohm;
    const double minimumOhm = 1e-4 * r0;
    if (fixture.kind == FixtureKind::Series) {
        const double peakS = std::sqrt(std::min(top, 1.0));
        estimate.rmOhm = {std::max(2 * r0 * (1 / peakS - 1), minimumOhm)};
    } else {
        // 1 - |S11|^2 = 4 R0 Rm / (R0 + Rm)^2 at resonance: Rm/R0 = rho or 1/rho.
        const double p = std::min(top, 1.0);
        const double rho = ((2 - p) - 2 * std::sqrt(1 - p)) / p;
        estimate.rmOhm = {std::max(rho * r0, minimumOhm), std::max(r0 / std::max(rho, 1e-12), minimumOhm)};
        if (estimate.rmOhm[1] <= estimate.rmOhm[0] * (1 + 1e-9))
            estimate.rmOhm.pop_back();
    }
    estimate.lmH = InductanceOfWidth(estimate.rmOhm.front(), fixture, estimate.widthHz);
    const double omega = 2 * Pi * estimate.fsHz;
    const double cm = 1 / (omega * omega * estimate.lmH);
    double c0 = 0;
    if (fixture.kind == FixtureKind::Series) {
        if (const auto notch = Notch(power, peak)) {
            const double fp = points.hz[*notch];
            c0 = cm * estimate.fsHz * estimate.fsHz / ((fp - estimate.fsHz) * (fp + estimate.fsHz));
        }
    }
    if (!(c0 > 0) && fixture.kind == FixtureKind::Series) {
        // At the end farthest below Fs the crystal is capacitive:
        // |Y| = omega C0 + the arm's susceptance.
        const std::size_t far = 0;
        const double hz = points.hz[far];
        const double w = 2 * Pi * hz;
        const double modulus = 2 * r0 * std::sqrt(std::max(1 / Norm(points.s[far]) - 1, 0.0));
        const double armReactance = estimate.lmH * w - 1 / (w * cm);
        c0 = (1 / modulus + 1 / armReactance) / w;
    }
    if (!(c0 > 1e-14 && c0 < 1e-9))
        c0 = 250 * cm;
    estimate.c0F = c0;
    return estimate;
}

}  // namespace sweep
