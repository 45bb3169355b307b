// A picture of a set as SVG: each sound crystal at its Fo offset from the
// set's median Fo (Hz) against its Ld (mH), labelled with its id, coloured
// by group with each group's spread beside it; the rows not drawn counted
// in a caption.
#pragma once

#include "TableGroups.h"
#include "TableReader.h"

#include <string>
#include <vector>

namespace sets {

std::string SetPlotSvg(const CrystalTable& table, const std::vector<RowGroup>& groups);

}  // namespace sets
