// A designed crystal ladder: crystals in series, each with its tuning
// capacitor Ct in series, a coupling capacitor CK from each junction of two
// meshes to ground, and source and load resistances, matched to a common
// termination by a shunt capacitor Cp at each port when asked. QER's end
// meshes hold a second crystal in parallel with the first.
#pragma once

#include "Crystal.h"
#include "EndMatch.h"
#include "Predistortion.h"
#include "Prototype.h"
#include "QerPrototype.h"

#include <array>
#include <optional>
#include <vector>

namespace filter {

struct Ladder {
    std::vector<Crystal> crystals;  // mesh order
    double designBandwidthHz = 0;
    double meshHz = 0;                           // fd: every mesh loop resonates here
    std::vector<double> slopeInductance;         // H, of each crystal at fd
    std::vector<double> coupling;                // F, CK(i,i+1)
    std::vector<std::optional<double>> tuning;   // F, Ct; none where the mesh needs none
    std::array<double, 2> endOhm{};              // R of the first and the last mesh
    std::array<std::optional<double>, 2> shunt;  // F, Cp at each port
    double sourceOhm = 0;
    double loadOhm = 0;
    std::optional<SystemMatch> system;  // the ends matched to a system: source and load are its R
    std::vector<std::optional<Crystal>> partner;  // in parallel with a mesh's crystal; empty for none
    std::optional<QerShape> qer;                  // the prototype of a QER ladder
    PrototypeValues prototype;  // what the couplings came from, normalised to the 3 dB band
    std::optional<PredistortionFigures> predistortion;  // when asked

    const Crystal* PartnerOf(std::size_t mesh) const
    {
        return mesh < partner.size() && partner[mesh] ? &*partner[mesh] : nullptr;
    }

    int Poles() const { return static_cast<int>(crystals.size()); }
};

}  // namespace filter
