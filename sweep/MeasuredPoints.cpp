#include "MeasuredPoints.h"

#include "calc/PortableMath.h"

#include <algorithm>
#include <cmath>

namespace sweep {

namespace {

// The through at hz, straight lines between its points (of the complex
// value, or of the magnitude when it has no phase).
Complex ThroughAt(const instrument::Sweep& through, double hz)
{
    const auto& f = through.hz;
    const auto upper = std::lower_bound(f.begin(), f.end(), hz);
    const std::size_t j = static_cast<std::size_t>(upper - f.begin());
    if (j == 0)
        return through.s.front();
    if (j == f.size())
        return through.s.back();
    const double t = (hz - f[j - 1]) / (f[j] - f[j - 1]);
    return through.s[j - 1] + t * (through.s[j] - through.s[j - 1]);
}

}  // namespace

Prepared PreparePoints(const instrument::Sweep& sweep, double ppm, const ThroughCorrection& through)
{
    Prepared prepared;
    MeasuredPoints& points = prepared.points;
    for (std::size_t i = 0; i < sweep.hz.size(); ++i) {
        if (!(sweep.hz[i] > 0) || !std::isfinite(sweep.hz[i]) || !std::isfinite(Norm(sweep.s[i]))) {
            prepared.problem = "a point at a frequency not above 0 Hz or with a value that is not finite";
            return prepared;
        }
    }
    points.hasPhase = sweep.hasPhase;
    const double scale = 1 + ppm * 1e-6;
    points.hz.reserve(sweep.hz.size());
    for (double hz : sweep.hz)
        points.hz.push_back(hz * scale);
    points.s = sweep.s;
    if (through.lossDb) {
        const double gain = calc::portable::Pow(10, *through.lossDb / 20);
        for (auto& s : points.s)
            s *= gain;
    } else if (through.file) {
        const instrument::Sweep& file = *through.file;
        if (file.hz.empty() || file.hz.front() > sweep.hz.front() || file.hz.back() < sweep.hz.back()) {
            prepared.problem = "the through file does not cover the sweep";
            return prepared;
        }
        const bool complex = file.hasPhase && sweep.hasPhase;
        for (std::size_t i = 0; i < points.s.size(); ++i) {
            const Complex t = ThroughAt(file, sweep.hz[i]);
            if (complex) {
                points.s[i] = Divided(points.s[i], t);
            } else {
                const double magnitude = std::sqrt(Norm(t));
                points.s[i] /= magnitude;
            }
        }
    }
    return prepared;
}

double PowerAt(FixtureKind kind, const Complex& s)
{
    const double norm = Norm(s);
    return kind == FixtureKind::Series ? norm : 1 - norm;
}

}  // namespace sweep
