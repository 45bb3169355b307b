// The ends' match to the system as the design's text and JSON give it:
// each end's L network, or why it has none.
#pragma once

#include "Ladder.h"
#include "TextColumns.h"

#include <string>
#include <vector>

namespace filter {

// The table of the two ends, R matched and the network's parts, for the
// design's text; empty without a system.
std::string MatchingTable(const Ladder& ladder);

// The system's row for the design's figures; none without a system.
std::vector<Row> MatchingRows(const Ladder& ladder);

// {"system_ohm": 50, "ends": [{"end_ohm": ..., "C_pF": ..., "L_uH": ...,
//  "reactance_ohm": ..., "capacitor_across": "filter" | "system"}, ...]},
// the four network values null at an end that needs none; "null" without a system.
std::string MatchingJson(const Ladder& ladder);

// The networks' inductors as the parts list gives them, at their designed
// value (wound or trimmed to it, not taken from a series):
// "LM1 1.5 µH (84.2 Ω at fd), LM2 ..."; empty without one.
std::string InductorsText(const Ladder& ladder);
// [{"name": "LM1", "L_uH": ..., "reactance_ohm": ...}, ...]
std::string InductorsJson(const Ladder& ladder);

}  // namespace filter
