#include "sets/PlacedBoxes.h"

#include <gtest/gtest.h>

#include <limits>
#include <random>

namespace {

// The grid must count exactly what checking every box counts, for boxes of
// every size, touching edges, far out and not finite.
TEST(PlacedBoxes, CountsAsCheckingEveryBox)
{
    std::mt19937 random(7);
    std::uniform_real_distribution<double> at(-50, 900), size(0, 250);
    sets::PlacedBoxes placed;
    std::vector<sets::Box> all;
    const auto place = [&](const sets::Box& box) {
        placed.Add(box);
        all.push_back(box);
    };
    place({0, 0, 32, 32});
    place({32, 0, 64, 32});  // touches the first: no overlap
    place({-3e7, -10, 3e7, 10});
    place({100, 100, 1e300, 120});
    for (int i = 0; i < 3000; ++i) {
        const double x = at(random), y = at(random);
        const sets::Box box{x, y, x + size(random) * (i % 3 == 0), y + size(random) / 10};
        std::size_t expected = 0;
        for (const auto& other : all)
            expected += box.Overlaps(other);
        ASSERT_EQ(placed.CountOverlaps(box), expected) << i;
        if (i % 2 == 0)
            place(box);
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(placed.CountOverlaps({nan, 0, 10, 10}), 0u);
    EXPECT_EQ(placed.CountOverlaps({31.5, 10, 32.5, 11}), 2u);
}

}  // namespace
