// A designed ladder as a netlist that ngspice runs: the circuit with the
// crystals as measured, and an AC analysis over the passband.
#pragma once

#include "Filter.h"

#include <string>

namespace filter {

// The source is 2·sqrt(Rs/RL) V, so that vdb(out) is the transducer gain:
// 0 dB for a lossless match, minus the insertion loss.
std::string SpiceNetlist(const FilterDesign& design, const std::string& title);

// Points of the AC analysis; it spans the simulated band's centre ± its width.
inline constexpr int SpicePoints = 2001;

}  // namespace filter
