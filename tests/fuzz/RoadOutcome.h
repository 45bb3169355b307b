// What one Calculate road leaves behind, for comparing the two extended
// types in one process: RoadOutcome.cpp is built once with the processor's
// type and once more with the software type, its namespace renamed from
// calc to calc_soft so that both copies of calc/ link together.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace fuzz {

struct RoadOutcome {
    std::array<std::uint64_t, 12> quantityBits;  // the twelve quantities, in declaration order
    std::string failureKind;                     // empty when the road got through
    std::string message;
    std::string resultLine;  // empty after a failure

    bool operator==(const RoadOutcome&) const = default;
};

}  // namespace fuzz

// The six texts under `separator`, from quantities all set to one sentinel.
namespace calc {
fuzz::RoadOutcome RunRoadOutcome(char separator, const std::array<std::string, 6>& texts);
}
namespace calc_soft {
fuzz::RoadOutcome RunRoadOutcome(char separator, const std::array<std::string, 6>& texts);
}
