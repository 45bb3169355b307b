// Designing and simulating an 8-pole ladder from a real-looking group of
// crystals with C0: the whole work of one `ldfo-calc filter`.
#include "tests/filter/CrystalGroups.h"

#include "filter/Filter.h"

#include <benchmark/benchmark.h>

namespace {

void EightPoles(benchmark::State& state, filter::FilterType type, bool fit)
{
    const auto crystals = cases::Crystals(cases::Groups[1], 8, 3.5);
    const filter::Request request{2400, type, 0.1, filter::BandEdges::ThreeDb, 600.0, 150000.0};
    for (auto _ : state) {
        auto result = filter::DesignFilter(crystals, request, fit);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(EightPoles, chebyshev, filter::FilterType::Chebyshev, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPoles, chebyshev_fit, filter::FilterType::Chebyshev, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPoles, cohn_fit, filter::FilterType::Cohn, true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
