// A designed and simulated ladder as one JSON object, in mesh order.
#pragma once

#include "Filter.h"

#include <string>

namespace filter {

// One line: {"crystals": [...], "mesh_kHz": ..., ..., "simulated": {...}}
std::string DesignJson(const FilterDesign& design);

}  // namespace filter
