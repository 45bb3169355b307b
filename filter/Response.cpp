#include "Response.h"

#include "calc/PortableMath.h"

#include "GoldenSection.h"
#include "Simulate.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace filter {

namespace {

const double HalfPowerDb = 10 * calc::portable::Log10(2.0);

std::optional<Band> Edges(const LossCurve& curve, double level)
{
    const auto& loss = curve.LossDb();
    const int count = static_cast<int>(loss.size());
    int first = 0, last = count - 1;
    while (first < count && !(loss[first] < level))
        ++first;
    while (last >= 0 && !(loss[last] < level))
        --last;
    if (first == 0 || last == count - 1 || first >= count)
        return std::nullopt;
    return Band{curve.Crossing(first - 1, first, level), curve.Crossing(last + 1, last, level)};
}

class Sweep final : public LossCurve {
public:
    explicit Sweep(const Circuit& circuit) : circuit_(circuit) {}

    double Loss(double hz) const { return InsertionLossDb(MeshTransmission(circuit_, hz)); }

    void Sample(double from, double step, int count)
    {
        hz_.resize(count);
        loss_.resize(count);
        for (int i = 0; i < count; ++i) {
            hz_[i] = from + i * step;
            loss_[i] = Loss(hz_[i]);
        }
    }

    // Golden section between the neighbours of sample i, for the least
    // (sign 1) or the greatest (sign -1) loss.
    double Extreme(int i, double sign) const override
    {
        const double found =
            LeastBetween(hz_[i - 1], hz_[i + 1], [&](double hz) { return sign * Loss(hz); });
        return sign * std::min(found, sign * loss_[i]);
    }

    // Where the loss falls through `level` between samples i and j.
    double Crossing(int i, int j, double level) const override
    {
        double outside = hz_[i], inside = hz_[j];
        for (int step = 0; step < 64; ++step) {
            const double middle = outside + (inside - outside) / 2;
            (Loss(middle) > level ? outside : inside) = middle;
        }
        return outside + (inside - outside) / 2;
    }

    const std::vector<double>& Hz() const override { return hz_; }
    const std::vector<double>& LossDb() const override { return loss_; }

private:
    const Circuit& circuit_;
    std::vector<double> hz_;
    std::vector<double> loss_;
};

}  // namespace

std::optional<SimulatedFigures> FiguresOf(const LossCurve& curve, std::optional<double> rippleLevelDb)
{
    const auto& loss = curve.LossDb();
    const auto& hz = curve.Hz();
    const int count = static_cast<int>(loss.size());
    if (count < 3)
        return std::nullopt;
    struct Extreme {
        double hz, lossDb;
    };
    std::vector<Extreme> minima, maxima;
    double least = *std::min_element(loss.begin(), loss.end());
    for (int i = 1; i + 1 < count; ++i) {
        if (loss[i] <= loss[i - 1] && loss[i] < loss[i + 1]) {
            minima.push_back({hz[i], curve.Extreme(i, 1)});
            least = std::min(least, minima.back().lossDb);
        } else if (loss[i] >= loss[i - 1] && loss[i] > loss[i + 1]) {
            maxima.push_back({hz[i], curve.Extreme(i, -1)});
        }
    }
    const auto threeDb = Edges(curve, least + HalfPowerDb);
    if (!threeDb)
        return std::nullopt;

    SimulatedFigures figures;
    figures.threeDb = *threeDb;
    figures.lossDb = least;
    if (rippleLevelDb)
        figures.rippleEdges = Edges(curve, least + *rippleLevelDb);
    // The passband runs between its outermost minima of loss.
    std::optional<double> firstMinimum, lastMinimum;
    for (const auto& minimum : minima) {
        if (minimum.hz > threeDb->lowerHz && minimum.hz < threeDb->upperHz) {
            if (!firstMinimum)
                firstMinimum = minimum.hz;
            lastMinimum = minimum.hz;
        }
    }
    for (const auto& maximum : maxima) {
        if (firstMinimum && maximum.hz > *firstMinimum && maximum.hz < *lastMinimum)
            figures.rippleDb = std::max(figures.rippleDb, maximum.lossDb - least);
    }
    return figures;
}

std::optional<SimulatedFigures> MeasureResponse(const Circuit& circuit, double centreHz, double widthHz,
                                                std::optional<double> rippleLevelDb)
{
    Sweep sweep(circuit);
    const double step = widthHz / 400;
    for (double span = 2 * widthHz; span <= 64 * widthHz; span *= 2) {
        const int count = static_cast<int>(2 * span / step) + 1;
        sweep.Sample(centreHz - span, step, count);
        if (auto figures = FiguresOf(sweep, rippleLevelDb))
            return figures;
    }
    return std::nullopt;
}

}  // namespace filter
