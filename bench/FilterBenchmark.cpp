// Designing and simulating an 8-pole ladder from a real-looking group of
// crystals with C0: the whole work of one `ldfo-calc filter`.
#include "tests/filter/CrystalGroups.h"

#include "filter/BuiltParts.h"
#include "filter/Filter.h"
#include "filter/MeshCrystals.h"
#include "filter/QerPrototype.h"
#include "filter/Tolerance.h"

#include <benchmark/benchmark.h>

namespace {

void EightPoles(benchmark::State& state, filter::FilterType type, bool fit)
{
    // QER's 8 poles take 10 crystals.
    const auto crystals =
        cases::Crystals(cases::Groups[1], static_cast<int>(filter::CrystalsOfLadder(type, 8)), 3.5);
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
// Aim: at most 2 ms, its prototype found once at the first design.
BENCHMARK_CAPTURE(EightPoles, qer, filter::FilterType::Qer, false)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPoles, qer_fit, filter::FilterType::Qer, true)->Unit(benchmark::kMillisecond);

// The search for an order's k and q, as the first QER design of that order
// runs it.
void QerSearch(benchmark::State& state)
{
    for (auto _ : state) {
        auto shape = filter::FindQerPrototype(static_cast<int>(state.range(0)));
        benchmark::DoNotOptimize(shape);
    }
}
BENCHMARK(QerSearch)->Arg(4)->Arg(8)->Arg(12)->Unit(benchmark::kMillisecond);

// The computed prototypes, whose synthesis runs at every design, at a band
// their large end coupling can take (a data filter of 500 Hz). Aim: 2 ms.
void EightPolesComputed(benchmark::State& state, filter::FilterType type, bool fit)
{
    const auto crystals = cases::Crystals(cases::Groups[1], 8, 3.5);
    const filter::Request request{500, type, 0.1, filter::BandEdges::ThreeDb, {}, 150000.0};
    if (!std::holds_alternative<filter::FilterDesign>(filter::DesignFilter(crystals, request, fit)))
        state.SkipWithError("no design");
    for (auto _ : state) {
        auto result = filter::DesignFilter(crystals, request, fit);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK_CAPTURE(EightPolesComputed, gaussian, filter::FilterType::Gaussian, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPolesComputed, gaussian_fit, filter::FilterType::Gaussian, true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPolesComputed, bessel, filter::FilterType::Bessel, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPolesComputed, legendre, filter::FilterType::Legendre, false)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(EightPolesComputed, chebyshev, filter::FilterType::Chebyshev, false)
    ->Unit(benchmark::kMillisecond);

// The tolerance run of `filter --parts=E24 --parallel --tolerance=2
// --fo-error=1`: 1000 trials of an 8-pole ladder as built, on every core,
// with the sensitivities. Aim: well under a second on two cores.
void ThousandTrials(benchmark::State& state)
{
    const auto crystals = cases::Crystals(cases::Groups[1], 8, 3.5);
    const filter::Request request{
        2400, filter::FilterType::Chebyshev, 0.1, filter::BandEdges::ThreeDb, 600.0, 150000.0};
    const auto ideal = std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
    const auto parts =
        filter::ChooseParts(ideal.circuit, ideal.ladder.meshHz, {filter::Series::E24, true});
    const auto built = *filter::WithCircuit(ideal, filter::BuiltCircuit(ideal.circuit, parts), request);
    filter::ToleranceRequest tolerance;
    tolerance.tolerancePercent = 2;
    tolerance.foErrorHz = 1;
    for (auto _ : state) {
        auto result = filter::RunTolerance(built, &parts, request, tolerance);
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(ThousandTrials)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
