// A designed and simulated ladder as one JSON object, in mesh order.
#pragma once

#include "Filter.h"

#include <string>

namespace filter {

// One line: {"crystals": [...], "mesh_kHz": ..., ..., "simulated": {...}}
std::string DesignJson(const FilterDesign& design);

// {"bandwidth_Hz": ..., "centre_kHz": ..., "ripple_dB": ..., "loss_dB": ...,
//  "group_delay_us": {"centre": ..., "max": ..., "variation": ...}}
std::string SimulatedJson(const FilterDesign& design);

// {"g": [g0, ..., g(n+1)], "q": [q1, qn], "k": [k12, ...]}, 3 dB normalised.
std::string PrototypeJson(const PrototypeValues& prototype);

}  // namespace filter
