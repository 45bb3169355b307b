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

// A sweep narrower than the resonance: near it the power is a Lorentzian,
// so 1/P = (1 + 4 (f - f0)^2 / w^2) / Pmax is a parabola in f; its least
// squares give f0, Pmax and the width w.
struct Lorentzian {
    double centreHz, peak, widthHz;
};

std::optional<Lorentzian> LorentzianOf(const MeasuredPoints& points, const std::vector<double>& power,
                                       std::size_t peak)
{
    const double origin = points.hz[peak];
    const double scale = std::max(points.hz.back() - points.hz.front(), 1e-300);
    double m[3][4] = {};  // the normal equations of 1/P = a + b x + c x^2, x in spans
    for (std::size_t i = 0; i < power.size(); ++i) {
        if (!(power[i] > 0))
            continue;
        const double x = (points.hz[i] - origin) / scale;
        const double row[3] = {1, x, x * x};
        for (int a = 0; a < 3; ++a) {
            for (int b = 0; b < 3; ++b)
                m[a][b] += row[a] * row[b];
            m[a][3] += row[a] / power[i];
        }
    }
    for (int k = 0; k < 3; ++k) {  // Gauss-Jordan with the diagonal as pivots (a positive definite matrix)
        if (!(m[k][k] > 0))
            return std::nullopt;
        for (int r = 0; r < 3; ++r) {
            if (r == k)
                continue;
            const double factor = m[r][k] / m[k][k];
            for (int c = k; c < 4; ++c)
                m[r][c] -= factor * m[k][c];
        }
    }
    const double a = m[0][3] / m[0][0], b = m[1][3] / m[1][1], c = m[2][3] / m[2][2];
    if (!(c > 0))
        return std::nullopt;
    const double x0 = -b / (2 * c);
    const double inversePeak = a - b * b / (4 * c);
    if (!(inversePeak > 0))
        return std::nullopt;
    return Lorentzian{origin + x0 * scale, 1 / inversePeak, 2 * std::sqrt(inversePeak / c) * scale};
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
    if (!(power[peak] > 0) || !std::isfinite(power[peak]))
        return NoResonance{"no resonance in the sweep (nothing passes)"};
    const double half = power[peak] / 2;
    const auto lower = Crossing(points, power, peak, -1, half);
    const auto upper = Crossing(points, power, peak, +1, half);
    Estimate estimate;
    estimate.oneSided = !lower || !upper;
    double top = power[peak];
    if (!lower && !upper) {
        const auto curve = LorentzianOf(points, power, peak);
        if (!curve || !(curve->widthHz > 0) || curve->peak > 4 * top)
            return NoResonance{"no resonance in the sweep (no 3 dB points)"};
        estimate.lowerHz = curve->centreHz - curve->widthHz / 2;
        estimate.upperHz = curve->centreHz + curve->widthHz / 2;
        top = std::max(top, curve->peak);
    } else {
        const double peakHz = points.hz[peak];
        estimate.lowerHz = lower ? *lower : 2 * peakHz - *upper;
        estimate.upperHz = upper ? *upper : 2 * peakHz - *lower;
    }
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
