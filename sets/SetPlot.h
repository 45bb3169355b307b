// A picture of a set as SVG: each sound crystal at its Fo offset from the
// set's median Fo (Hz) against its Ld (mH), labelled with its id, coloured
// by group with each group's spread beside it; the rows not drawn counted
// in a caption. Each crystal's mark carries its data row number as
// data-row, so that a page can lead from a mark to its row.
#pragma once

#include "TableGroups.h"
#include "TableReader.h"

#include <optional>
#include <string>
#include <vector>

namespace sets {

// The median Fo (kHz) of the table's sound crystals; none without one.
std::optional<double> MedianFoKHz(const CrystalTable& table);
// A crystal's Fo offset from that median, in Hz, as the plot places it.
double FoOffsetHz(double foKHz, double medianFoKHz);

std::string SetPlotSvg(const CrystalTable& table, const std::vector<RowGroup>& groups);

}  // namespace sets
