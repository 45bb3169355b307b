// The figures of a simulated response: the 3 dB band and its centre, the
// band between the ripple edges when asked, the passband ripple and the
// minimum insertion loss.
#pragma once

#include "Circuit.h"

#include <optional>
#include <vector>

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

// A loss curve sampled at rising frequencies, and how to look between its
// samples: what the figures are read from, simulated or measured.
class LossCurve {
public:
    virtual ~LossCurve() = default;
    virtual const std::vector<double>& Hz() const = 0;
    virtual const std::vector<double>& LossDb() const = 0;
    // The least (sign 1) or greatest (sign -1) loss near sample i, 0 < i < last.
    virtual double Extreme(int i, double sign) const = 0;
    // Where the loss falls through `level` between samples i and j.
    virtual double Crossing(int i, int j, double level) const = 0;
};

// The one definition of the figures: the least loss over the samples and the
// refined minima; the 3 dB band between the outermost crossings of 3 dB below
// it (nothing when the band is not closed inside the samples); the ripple
// between the outermost minima inside the band.
std::optional<SimulatedFigures> FiguresOf(const LossCurve& curve, std::optional<double> rippleLevelDb);

// Sweeps around centreHz over a few widthHz and refines every extreme and
// band edge. Nothing when the response has no band there (its 3 dB points
// lie outside 64 widths).
std::optional<SimulatedFigures> MeasureResponse(const Circuit& circuit, double centreHz, double widthHz,
                                                std::optional<double> rippleLevelDb);

}  // namespace filter
