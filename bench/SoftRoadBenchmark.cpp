// The whole command and the crystal step on the software extended type,
// timed in the same run as the x87 ones. Built against calc/'s software copy:
// every calc below is calc_soft.
#include "calc/ArithmeticMode.h"
#include "calc/CalcCrystal.h"
#include "calc/DecimalSeparator.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

void WholeCommandSoftware(benchmark::State& state)
{
    calc::SetupArithmeticMode();
    calc::SetDecimalSeparator(',');
    const calc::FieldTexts texts = calc::DefaultTexts();
    for (auto _ : state) {
        calc::RunRoad(texts);
        std::string line = calc::FormatResultLine(calc::Ld, calc::Fo);
        benchmark::DoNotOptimize(line);
    }
}
BENCHMARK(WholeCommandSoftware);

void CalculateSoftware(benchmark::State& state)
{
    calc::SetupArithmeticMode();
    calc::C1 = 22, calc::C2 = 820, calc::C3 = 330, calc::Cs = 6.3, calc::F1 = 8862.531,
    calc::F2 = 8866.043;
    for (auto _ : state) {
        calc::CalcCrystal();
        benchmark::DoNotOptimize(calc::Fo);
    }
}
BENCHMARK(CalculateSoftware);

}  // namespace
