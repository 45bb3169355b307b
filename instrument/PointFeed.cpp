#include "PointFeed.h"

#include "FileText.h"

#include <cmath>

namespace instrument {

namespace {

// Far beyond any analyser's range, and 10^(dB/20) stays finite.
constexpr double LargestDb = 3000;

}  // namespace

std::optional<std::string> PointFeed::Add(std::string_view parameter, double written, double hzPerUnit,
                                          double a, double b)
{
    if (points_ == 0) {
        if (auto refused = receiver_.Begin(layout_))
            return refused;
    }
    const double hz = written * hzPerUnit;
    if (!(hz > 0) || !std::isfinite(hz))
        return "the frequency " + ShortestText(written) + " is not a frequency above 0";
    if (layout_.form == PairForm::MA && a < 0)
        return std::string(parameter) + " has a negative magnitude";
    if (layout_.form == PairForm::DB && !(std::fabs(a) <= LargestDb))
        return std::string(parameter) + " of " + ShortestText(a) + " dB is beyond any measurement";
    if (!std::isfinite(b))
        return std::string(parameter) + " has a phase beyond any angle";
    if (auto refused = receiver_.Point(FilePoint{written, hz, a, b}))
        return refused;
    ++points_;
    negatives_ += a < 0;
    highestHz_ = std::fmax(highestHz_, hz);
    return std::nullopt;
}

PointsEnd PointFeed::End(long lastLine) const
{
    return PointsEnd{lastLine, points_, layout_.lossNamed && 2 * negatives_ <= points_};
}

}  // namespace instrument
