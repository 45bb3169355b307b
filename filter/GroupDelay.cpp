#include "GroupDelay.h"

#include "GoldenSection.h"
#include "Simulate.h"

#include <algorithm>
#include <vector>

namespace filter {

double GroupDelay(const Circuit& circuit, double hz)
{
    const Jet transmission = MeshTransmissionSlope(circuit, hz);
    return -Quotient(transmission.slope, transmission.value).imag();
}

GroupDelayFigures MeasureGroupDelay(const Circuit& circuit, const Band& band)
{
    constexpr int Intervals = 800;
    const double step = band.Width() / Intervals;
    std::vector<double> delay(Intervals + 1);
    for (int i = 0; i <= Intervals; ++i)
        delay[i] = GroupDelay(circuit, band.lowerHz + i * step);
    // sign 1 for the least, -1 for the greatest
    const auto extreme = [&](double sign) {
        double best = sign * delay[0];
        for (int i = 0; i <= Intervals; ++i)
            best = std::min(best, sign * delay[i]);
        for (int i = 1; i < Intervals; ++i) {
            if (sign * delay[i] <= sign * delay[i - 1] && sign * delay[i] <= sign * delay[i + 1])
                best =
                    std::min(best,
                             LeastBetween(band.lowerHz + (i - 1) * step, band.lowerHz + (i + 1) * step,
                                          [&](double hz) { return sign * GroupDelay(circuit, hz); }));
        }
        return sign * best;
    };
    const double most = extreme(-1), least = extreme(1);
    return {GroupDelay(circuit, band.Centre()) * 1e6, most * 1e6, (most - least) * 1e6};
}

}  // namespace filter
