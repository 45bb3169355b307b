// Matching the sound rows of a table, and the table of the groups.
#pragma once

#include "Matching.h"
#include "TableReader.h"

#include <ostream>
#include <vector>

namespace sets {

struct RowGroup {
    std::vector<std::size_t> rows;  // indices into the table's rows, in row order
    double spreadHz;
    double foMeanKHz;  // the members' Fo summed in row order, divided by N
    double ldMinMH;
    double ldMaxMH;
};

std::vector<RowGroup> MatchTable(const CrystalTable& table, const MatchOptions& options);

// For each row, its group number (1 for the first), or 0.
std::vector<std::size_t> GroupOfEachRow(const CrystalTable& table, const std::vector<RowGroup>& groups);

// One row per group: group, spread_Hz, Fo_mean_kHz, Ld_min_mH, Ld_max_mH,
// members (the members' ids separated by spaces).
void WriteGroupTable(std::ostream& out, const CrystalTable& table, const std::vector<RowGroup>& groups);

}  // namespace sets
