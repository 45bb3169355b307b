#include "LowQWarning.h"

#include "Simulate.h"

#include <algorithm>

namespace filter {

namespace {

bool Lossless(const Circuit& circuit)
{
    bool lossless = true;
    ForEachCrystal(circuit,
                   [&](const CrystalElements& crystal) { lossless = lossless && crystal.lossOhm == 0; });
    return lossless;
}

}  // namespace

double LossRounding(const FilterDesign& design, const Request& request)
{
    if (Lossless(design.circuit))
        return 0;
    Circuit lossless = design.circuit;
    ForEachCrystal(lossless, [](CrystalElements& crystal) { crystal.lossOhm = 0; });
    const auto ideal = MeasureAsAsked(lossless, design.ladder, request);
    if (!ideal)
        return 0;
    const double half = MiddleOfBand * request.bandwidthHz / 2;
    const double centre = design.asked.Centre();
    double deepest = 0;
    constexpr int Intervals = 400;
    for (int i = 0; i <= Intervals; ++i) {
        const double hz = centre - half + 2 * half * i / Intervals;
        const double lossy =
            InsertionLossDb(MeshTransmission(design.circuit, hz)) - design.figures.lossDb;
        const double clean = InsertionLossDb(MeshTransmission(lossless, hz)) - ideal->figures.lossDb;
        deepest = std::max(deepest, lossy - clean);
    }
    return deepest;
}

std::optional<RunWarning> LowQWarning(const FilterDesign& design, const Request& request)
{
    // A predistorted ladder is lossy by design: its shape is checked
    // against the asked one instead (PredistortionShape.h).
    if (Lossless(design.circuit)
        || (design.ladder.predistortion && design.ladder.predistortion->applied))
        return std::nullopt;
    const double rounding = LossRounding(design, request);
    const double loss = design.figures.lossDb;
    if (!(rounding > RoundingLimitDb) && !(loss > LossLimitDb))
        return std::nullopt;
    return RunWarning{.kind = WarningKind::LowQ, .roundingDb = rounding, .lossDb = loss};
}

}  // namespace filter
