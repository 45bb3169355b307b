// What the builder asks of a ladder filter.
#pragma once

#include "Prototype.h"

#include <optional>

namespace filter {

struct Request {
    double bandwidthHz = 0;
    FilterType type = FilterType::Chebyshev;
    double rippleDb = 0.1;  // Chebyshev only
    BandEdges edges = BandEdges::ThreeDb;
    std::optional<double> terminationOhm;  // match both ends to this with a shunt capacitor
    std::optional<double> unloadedQ;       // crystal loss in the simulation only
    std::optional<double> systemOhm{};     // each end matched to this by an L network
    bool predistort = false;               // Chebyshev and Butterworth: designed for the loss
};

}  // namespace filter
