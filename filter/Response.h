// The figures of a simulated response: the 3 dB band and its centre, the
// band between the ripple edges when asked, the passband ripple and the
// minimum insertion loss.
#pragma once

#include "Circuit.h"

#include <optional>

namespace filter {

struct Band {
    double lowerHz = 0;
    double upperHz = 0;

    double Width() const { return upperHz - lowerHz; }
    double Centre() const { return lowerHz + (upperHz - lowerHz) / 2; }
};

struct SimulatedFigures {
    Band threeDb;                     // half power below the least loss
    std::optional<Band> rippleEdges;  // the asked ripple below the least loss
    double rippleDb = 0;              // between the outermost passband minima of the loss
    double lossDb = 0;                // the least insertion loss
};

// Sweeps around centreHz over a few widthHz and refines every extreme and
// band edge. Nothing when the response has no band there (its 3 dB points
// lie outside 64 widths).
std::optional<SimulatedFigures> MeasureResponse(const Circuit& circuit, double centreHz, double widthHz,
                                                std::optional<double> rippleLevelDb);

}  // namespace filter
