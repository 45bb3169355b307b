// The group delay of the ladder's transmission, -dφ/dω, from the exact
// derivative of S21 (not from a sampled phase), and its figures over a band.
#pragma once

#include "Circuit.h"
#include "Response.h"

namespace filter {

// Seconds: -Im(S21'/S21), S21' = dS21/dω.
double GroupDelay(const Circuit& circuit, double hz);

struct GroupDelayFigures {
    double centreUs = 0;     // at the band's centre
    double maxUs = 0;        // the largest inside the band
    double variationUs = 0;  // max - min inside the band
};

// Sampled at 800 intervals across the band, each extreme refined between
// its neighbours.
GroupDelayFigures MeasureGroupDelay(const Circuit& circuit, const Band& band);

}  // namespace filter
