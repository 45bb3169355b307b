// Reading an analyser's file of 6401 and 20001 points, of each kind, into a
// sweep: the part of `ldfo-calc sweep` that is not the fit. Aim: a few ms
// for 20001 points, in proportion to the points.
#include "instrument/InstrumentFile.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

namespace {

enum class Kind { TouchstoneDb, TouchstoneTwoRi, Csv };

// A crystal's resonance as printed by an analyser, 10 MHz +- 10 kHz.
std::string FileOf(Kind kind, int points)
{
    std::string text = kind == Kind::TouchstoneDb ? "! sweep\n# MHz S DB R 50\n"
        : kind == Kind::TouchstoneTwoRi
        ? "[Version] 2.0\n# Hz S RI R 50\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Network Data]\n"
        : "Frequency(Hz),Transmission Loss(dB),Phase(deg),Rs,SWR,Xs,|Z|,Theta\n";
    char line[200];
    for (int i = 0; i < points; ++i) {
        const double hz = 9.99e6 + 20e3 * i / (points - 1);
        const double x = (hz - 10e6) / 950;
        const double db = -10 * std::log10(1 + x * x) - 1.58, degrees = -std::atan(x) * 57.29577951308232;
        if (kind == Kind::TouchstoneDb)
            std::snprintf(line, sizeof line, "%.6f %.4f %.2f %.4f %.2f %.4f %.2f %.4f %.2f\n", hz / 1e6, -0.05,
                          -10.0, db, degrees, db, degrees, -0.05, -10.0);
        else if (kind == Kind::TouchstoneTwoRi) {
            const double m = std::pow(10, db / 20), a = degrees / 57.29577951308232;
            std::snprintf(line, sizeof line, "%.0f 0.98 -0.18 0 0 %.8f %.8f 0 0\n", hz, m * std::cos(a),
                          m * std::sin(a));
        } else
            std::snprintf(line, sizeof line, "%.0f,%.3f,%.2f,20.51,1.731,-3.32,20.78,-9.19\n", hz, db, degrees);
        text += line;
    }
    if (kind == Kind::TouchstoneTwoRi)
        text += "[End]\n";
    return text;
}

void Read(benchmark::State& state, Kind kind, const char* name)
{
    const std::string file = FileOf(kind, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto read = instrument::ReadInstrumentFile(file, name);
        benchmark::DoNotOptimize(read);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * file.size()));
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK_CAPTURE(Read, touchstone1_db, Kind::TouchstoneDb, "x.s2p")->Arg(6401)->Arg(20001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, touchstone2_ri, Kind::TouchstoneTwoRi, "x.s2p")->Arg(6401)->Arg(20001)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Read, csv_8_columns, Kind::Csv, "x.csv")->Arg(6401)->Arg(20001)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
