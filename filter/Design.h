// The classic design of a crystal ladder for these particular crystals:
// the prototype's k and q on each crystal's reactance-slope inductance,
// coupling capacitors and end resistances, the end match, and Dishal's mesh
// tuning at the lowest frequency where no mesh needs a negative reactance.
#pragma once

#include "Ladder.h"
#include "Request.h"

#include <string>
#include <variant>

namespace filter {

enum class DesignFault {
    BandwidthOutOfRange,  // outside 1e-7 to 1e-2 of the crystals' frequency
    TerminationBelowEnd,  // the termination is below an end resistance
    NoMeshFrequency,      // the band is too wide for the crystals' C0
    NoPassband,           // the simulated response shows no band
    FitFailed,            // --fit found no design bandwidth that meets the request
};

struct DesignFailure {
    DesignFault fault;
    std::string message;
};

using DesignResult = std::variant<Ladder, DesignFailure>;

// The crystals must be physical, 2 to 16 of them (for QER N + 2, N from 2
// to 12, see MeshCrystals.h); designBandwidthHz > 0.
// The narrowband method holds, and the simulation resolves the band, for a
// bandwidth between these fractions of the lowest series resonance.
inline constexpr double NarrowestBand = 1e-7;
inline constexpr double WidestBand = 1e-2;

DesignResult DesignLadder(const std::vector<Crystal>& crystals, const Request& request,
                          double designBandwidthHz);

}  // namespace filter
