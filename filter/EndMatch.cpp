#include "EndMatch.h"

#include "Ladder.h"

#include <cmath>
#include <numbers>

namespace filter {

std::optional<LNetwork> LowPassMatch(double endOhm, double systemOhm, double hz)
{
    if (std::abs(endOhm - systemOhm) <= MatchedWithin * systemOhm)
        return std::nullopt;
    const double omega = 2 * std::numbers::pi * hz;
    const double high = std::max(endOhm, systemOhm), low = std::min(endOhm, systemOhm);
    const double q = std::sqrt(high / low - 1);
    return LNetwork{q / (omega * high), q * low / omega, endOhm > systemOhm};
}

double InductorReactance(const LNetwork& network, double hz)
{
    return 2 * std::numbers::pi * hz * network.inductance;
}

void MatchToSystem(Ladder& ladder, double systemOhm)
{
    SystemMatch match{systemOhm, {ladder.sourceOhm, ladder.loadOhm}, {}};
    for (int end = 0; end < 2; ++end)
        match.network[end] = LowPassMatch(match.endOhm[end], systemOhm, ladder.meshHz);
    ladder.system = match;
    ladder.sourceOhm = ladder.loadOhm = systemOhm;
}

}  // namespace filter
