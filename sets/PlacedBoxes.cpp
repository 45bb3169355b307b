#include "PlacedBoxes.h"

#include <cmath>

namespace sets {

namespace {

constexpr double CellSize = 32;     // px: about a short label
constexpr double MostCells = 4096;  // a box over more cells than this is checked always
constexpr double Reach = 1e6;       // px: beyond this a box is checked always

std::uint64_t Key(long column, long row)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(column)) << 32)
        | static_cast<std::uint32_t>(row);
}

bool OnGrid(const Box& box)
{
    const bool near = std::abs(box.left) < Reach && std::abs(box.right) < Reach
        && std::abs(box.top) < Reach && std::abs(box.bottom) < Reach;  // false for NaN too
    return near && (box.right - box.left) / CellSize * (box.bottom - box.top) / CellSize < MostCells;
}

}  // namespace

// Every cell the box touches, its edges included: two boxes that overlap
// share a point inside both, and so a cell.
template <typename Visit> void PlacedBoxes::ForEachCell(const Box& box, Visit visit) const
{
    const long left = static_cast<long>(std::floor(box.left / CellSize));
    const long right = static_cast<long>(std::floor(box.right / CellSize));
    const long top = static_cast<long>(std::floor(box.top / CellSize));
    const long bottom = static_cast<long>(std::floor(box.bottom / CellSize));
    for (long column = left; column <= right; ++column)
        for (long row = top; row <= bottom; ++row)
            visit(Key(column, row));
}

void PlacedBoxes::Add(const Box& box)
{
    const std::size_t index = boxes_.size();
    boxes_.push_back(box);
    seen_.push_back(0);
    if (!OnGrid(box)) {
        wide_.push_back(index);
        return;
    }
    ForEachCell(box, [&](std::uint64_t key) { cells_[key].push_back(index); });
}

std::size_t PlacedBoxes::CountOverlaps(const Box& box) const
{
    if (!OnGrid(box)) {
        std::size_t count = 0;
        for (const Box& other : boxes_)
            count += box.Overlaps(other);
        return count;
    }
    if (++stamp_ == 0) {  // the stamps came round: start them again
        std::fill(seen_.begin(), seen_.end(), 0);
        stamp_ = 1;
    }
    std::size_t count = 0;
    const auto check = [&](std::size_t index) {
        if (seen_[index] == stamp_)
            return;
        seen_[index] = stamp_;
        count += box.Overlaps(boxes_[index]);
    };
    for (const std::size_t index : wide_)
        check(index);
    ForEachCell(box, [&](std::uint64_t key) {
        const auto found = cells_.find(key);
        if (found != cells_.end())
            for (const std::size_t index : found->second)
                check(index);
    });
    return count;
}

}  // namespace sets
