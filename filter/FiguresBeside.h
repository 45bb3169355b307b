// The figures of two simulations or curves side by side, each with its
// difference (first - second): the as-built ladder beside the ideal one, the
// measured curve beside the simulated one. The command's text and the page
// show the same rows.
#pragma once

#include "Filter.h"
#include "GroupDelay.h"

#include <vector>

namespace filter {

enum class Figure { Bandwidth, Centre, Ripple, Loss, DelayCentre, DelayMax, DelayVariation };

struct FigureBeside {
    Figure figure;
    double first = 0, second = 0;  // in `unit`; NaN where a curve shows no band
    const char* unit;              // "Hz", "kHz", "dB", "µs"
    double difference = 0;         // in `differenceUnit`: the centre's in Hz, not kHz
    const char* differenceUnit;
};

// The group delay rows come only when both delays are given.
std::vector<FigureBeside> FiguresBeside(const Performance& first, const Performance& second,
                                        const GroupDelayFigures* firstDelay,
                                        const GroupDelayFigures* secondDelay);

}  // namespace filter
