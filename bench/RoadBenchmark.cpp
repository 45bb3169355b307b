// The Calculate road without a window: six default texts to the result line,
// and each of its pieces on its own.
#include "calc/ArithmeticMode.h"
#include "calc/CalcCrystal.h"
#include "calc/DecimalSeparator.h"
#include "calc/FieldInput.h"
#include "calc/NumberText.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <benchmark/benchmark.h>

#include <array>
#include <string>

namespace {

const calc::FieldTexts DefaultTexts = calc::DefaultTexts();

void SetUpDefaults()
{
    calc::SetupArithmeticMode();
    calc::SetDecimalSeparator(',');
}

void WholeCommand(benchmark::State& state)
{
    SetUpDefaults();
    for (auto _ : state) {
        calc::RunRoad(DefaultTexts);
        std::string line = calc::FormatResultLine(calc::Ld, calc::Fo);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(WholeCommand);

void ParseSixTexts(benchmark::State& state)
{
    SetUpDefaults();
    for (auto _ : state) {
        for (const auto& text : DefaultTexts) {
            calc::Extended value = calc::ParseNumber(calc::NormalizeSeparator(text));
            benchmark::DoNotOptimize(value);
        }
    }
}
BENCHMARK(ParseSixTexts);

void Calculate(benchmark::State& state)
{
    SetUpDefaults();
    calc::RunRoad(DefaultTexts);  // the six inputs the loop computes from
    for (auto _ : state) {
        calc::CalcCrystal();
        benchmark::DoNotOptimize(calc::Fo);
    }
}
BENCHMARK(Calculate);

void FormatLine(benchmark::State& state)
{
    SetUpDefaults();
    for (auto _ : state) {
        std::string line = calc::FormatResultLine(13.71526750249538, 8862.099725242651);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(FormatLine);

}  // namespace

BENCHMARK_MAIN();
