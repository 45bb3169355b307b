// Matched groups: N sound crystals whose series resonances lie closest
// together, with motional inductances within a tolerance; then N more from
// the crystals left, and so on. The result is the true optimum: group 1 has
// the smallest spread of all groups that count, ties going to the group
// whose sorted row numbers come first.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

namespace sets {

struct MatchOptions {
    std::size_t groupSize = 2;                 // N >= 2
    std::optional<double> ldTolerancePercent;  // a group counts only within it
    std::optional<double> maxSpreadHz;         // no group beyond it
};

struct Candidate {
    long row;   // row number, for ties
    double Fo;  // kHz
    double Ld;  // mH, positive
};

struct MatchedGroup {
    std::vector<std::size_t> members;  // indices into the candidates, by row number
    double spreadHz;
};

// The rules themselves, in double as written.
double SpreadHz(double foMin, double foMax);
bool LdWithinTolerance(double ldMin, double ldMax, double percent);

// Groups in the order they are chosen.
std::vector<MatchedGroup> MatchGroups(const std::vector<Candidate>& candidates,
                                      const MatchOptions& options);

}  // namespace sets
