#include "FiguresBeside.h"

namespace filter {

std::vector<FigureBeside> FiguresBeside(const Performance& first, const Performance& second,
                                        const GroupDelayFigures* firstDelay,
                                        const GroupDelayFigures* secondDelay)
{
    std::vector<FigureBeside> rows;
    const auto row = [&](Figure figure, double a, double b, const char* unit) {
        rows.push_back({figure, a, b, unit, a - b, unit});
    };
    row(Figure::Bandwidth, first.asked.Width(), second.asked.Width(), "Hz");
    rows.push_back({Figure::Centre, first.asked.Centre() / 1000, second.asked.Centre() / 1000, "kHz",
                    first.asked.Centre() - second.asked.Centre(), "Hz"});
    row(Figure::Ripple, first.figures.rippleDb, second.figures.rippleDb, "dB");
    row(Figure::Loss, first.figures.lossDb, second.figures.lossDb, "dB");
    if (firstDelay && secondDelay) {
        row(Figure::DelayCentre, firstDelay->centreUs, secondDelay->centreUs, "µs");
        row(Figure::DelayMax, firstDelay->maxUs, secondDelay->maxUs, "µs");
        row(Figure::DelayVariation, firstDelay->variationUs, secondDelay->variationUs, "µs");
    }
    return rows;
}

}  // namespace filter
