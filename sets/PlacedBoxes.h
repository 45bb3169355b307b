// The boxes already placed on a picture, to find where a label meets none:
// a grid of cells over the picture, so that a set of thousands of crystals
// does not check every label against every other.
#pragma once

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace sets {

struct Box {
    double left, top, right, bottom;
    bool Overlaps(const Box& other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

class PlacedBoxes {
public:
    void Add(const Box& box);
    // How many placed boxes the box overlaps: the same count as checking each.
    std::size_t CountOverlaps(const Box& box) const;

private:
    template <typename Visit> void ForEachCell(const Box& box, Visit visit) const;

    std::vector<Box> boxes_;
    std::unordered_map<std::uint64_t, std::vector<std::size_t>> cells_;
    std::vector<std::size_t> wide_;  // too large or too far out for the grid: always checked
    mutable std::vector<std::uint32_t> seen_;
    mutable std::uint32_t stamp_ = 0;
};

}  // namespace sets
