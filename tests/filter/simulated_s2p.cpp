// A stand-in for a filter on the bench: the ladder `ldfo-calc filter` designs
// from a table (separator ",") with E24 parts in parallel, each part then
// off by a uniform draw within ±PCT %, simulated and written as the .s2p a
// network analyser would save, referenced to the termination.
// Usage: filter_simulated_s2p TABLE BANDWIDTH POLES TERMINATION QU PCT SEED > FILE.s2p
#include "TouchstoneWriter.h"

#include "calc/DecimalSeparator.h"
#include "filter/CircuitCapacitors.h"
#include "filter/FilterRun.h"
#include "filter/TrialRandom.h"
#include "sets/TableInput.h"
#include "sets/TableReader.h"

#include <iostream>
#include <string>

int main(int argc, char** argv)
{
    if (argc != 8) {
        std::cerr << "usage: filter_simulated_s2p TABLE BANDWIDTH POLES TERMINATION QU PCT SEED\n";
        return 2;
    }
    calc::SetDecimalSeparator(',');
    auto input = sets::TableInput::Open(argv[1]);
    const auto table = sets::ReadTable(*input, sets::ReadOptions{});
    filter::Request request;
    request.bandwidthHz = std::stod(argv[2]);
    request.terminationOhm = std::stod(argv[4]);
    request.unloadedQ = std::stod(argv[5]);
    filter::CrystalChoice choice;
    choice.match = sets::MatchOptions{std::stoul(argv[3]), std::nullopt, std::nullopt};
    filter::AsBuiltRequest asBuilt;
    asBuilt.parts = filter::PartsRequest{filter::Series::E24, true};
    const auto run = filter::RunFilter(table, choice, request, false, asBuilt);
    if (!run.built) {
        std::cerr << "no design: " << (run.problem ? run.problem->message : "") << '\n';
        return 1;
    }
    const double fraction = std::stod(argv[6]) / 100;
    filter::TrialRandom random(std::stoull(argv[7]), 0);
    filter::Circuit bench = run.built->circuit;
    for (const auto& part : run.parts->capacitors) {
        if (part.isShort)
            continue;
        double farad = 0;
        for (double pf : part.partsPicoFarad)
            farad += pf * 1e-12 * (1 + random.Within(fraction));
        filter::SetCapacitor(bench, part.ideal.slot, farad);
    }
    const double centre = run.built->asked.Centre();
    const double span = 1.5 * request.bandwidthHz;
    std::cout << cases::TouchstoneOf(bench, {centre - span, centre + span, 401},
                                     cases::TouchstoneFormat::DB, "MHz", *request.terminationOhm);
    return 0;
}
