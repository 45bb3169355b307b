// The checks every point of every kind of file passes on its way to the
// receiver, and what the readers learn from the points as they pass.
#pragma once

#include "FilePoints.h"

#include <optional>
#include <string>
#include <string_view>

namespace instrument {

class PointFeed {
public:
    PointFeed(PointReceiver& receiver, FileLayout layout) : receiver_(receiver), layout_(layout) {}

    FileLayout& Layout() { return layout_; }
    std::string_view ReadsFrom() const { return receiver_.ReadsFrom(); }

    // The pair's parameter named in messages ("S21"). The message of a
    // refusal, for the line the point is on.
    std::optional<std::string> Add(std::string_view parameter, double written, double hzPerUnit, double a,
                                   double b);

    long Points() const { return points_; }
    double HighestHz() const { return highestHz_; }
    PointsEnd End(long lastLine) const;

private:
    PointReceiver& receiver_;
    FileLayout layout_;
    long points_ = 0, negatives_ = 0;
    double highestHz_ = 0;
};

}  // namespace instrument
