// One crystal fitted to its sweep: a 6401-point sweep with noise, behind a
// cable, the whole analysis of one file of `ldfo-calc sweep` but reading
// it (aim: at most 10 ms on one core); and the same with magnitudes alone.
#include "tests/sweep/SyntheticSweep.h"

#include "sweep/SweepAnalysis.h"

#include <benchmark/benchmark.h>

namespace {

void Fit(benchmark::State& state, bool magnitudesOnly, int points)
{
    const auto& crystal = cases::Crystals[1];
    const cases::Recording recording{.noiseDb = 0.02, .noiseDeg = 0.2, .phaseDeg = 40, .delayS = 3e-9,
                                     .magnitudeOnly = magnitudesOnly};
    const auto recorded = cases::Record(crystal, recording, cases::SpanAround(crystal, recording, points));
    const auto prepared = sweep::PreparePoints(recorded, 0, {});
    const sweep::Fixture fixture;
    for (auto _ : state) {
        auto analysis = sweep::AnalyseSweep(prepared.points, fixture);
        benchmark::DoNotOptimize(analysis);
    }
}
BENCHMARK_CAPTURE(Fit, phase_6401, false, 6401)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fit, magnitudes_6401, true, 6401)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Fit, phase_1601, false, 1601)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
