// Crystal sets: rows per second through reading, the road and writing,
// beside the single road in the same run; and matching realistic sets.
#include "RealisticSet.h"

#include "calc/ArithmeticMode.h"
#include "calc/DecimalSeparator.h"
#include "calc/Road.h"
#include "sets/CrystalTableWriter.h"
#include "sets/Matching.h"
#include "sets/TableReader.h"

#include <benchmark/benchmark.h>

#include <ostream>
#include <streambuf>

namespace {

// Output that is thrown away, so that only the work is timed.
class NullBuffer : public std::streambuf {
protected:
    std::streamsize xsputn(const char*, std::streamsize count) override { return count; }
    int overflow(int c) override { return c; }
};

void SetUp()
{
    calc::SetupArithmeticMode();
    calc::SetDecimalSeparator(',');
}

// The same road as road_benchmark's WholeCommand, without the line.
void SingleRoad(benchmark::State& state)
{
    SetUp();
    const calc::FieldTexts texts = calc::DefaultTexts();
    for (auto _ : state)
        calc::RunRoad(texts);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(SingleRoad);

// Oscillator readings down the road, or motional parameters from their own values.
void Stream(benchmark::State& state, const std::string& table)
{
    NullBuffer sink;
    std::ostream out(&sink);
    for (auto _ : state) {
        auto input = sets::TableInput::FromBytes(table);
        sets::TableReader reader(*input, {});
        sets::CrystalTableWriter writer(out, reader.Format(), reader.Header(), false);
        sets::CrystalRow row;
        while (reader.Next(row))
            writer.Write(row);
        writer.Flush();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void StreamRows(benchmark::State& state)
{
    SetUp();
    Stream(state, bench::RealisticTable(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(StreamRows)->Arg(100'000)->Unit(benchmark::kMillisecond);

void StreamMotionalRows(benchmark::State& state)
{
    SetUp();
    Stream(state, bench::RealisticMotionalTable(static_cast<std::size_t>(state.range(0))));
}
BENCHMARK(StreamMotionalRows)->Arg(100'000)->Unit(benchmark::kMillisecond);

void Match(benchmark::State& state)
{
    const auto candidates = bench::RealisticCandidates(static_cast<std::size_t>(state.range(0)));
    sets::MatchOptions options;
    options.groupSize = 8;
    options.ldTolerancePercent = 3;
    std::size_t groups = 0;
    for (auto _ : state)
        groups = sets::MatchGroups(candidates, options).size();
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(Match)->Arg(12'500)->Arg(25'000)->Arg(50'000)->Arg(100'000)->Arg(200'000)->Unit(
    benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
