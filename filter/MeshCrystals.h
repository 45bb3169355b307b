// Which crystals make which mesh: one crystal to a mesh, except QER's end
// meshes, each of two crystals in parallel: the first two and the last two
// of the ladder's crystals, in their order. A mesh of two counts in the
// design as the lossless pair's reactance and its slope.
#pragma once

#include "Crystal.h"
#include "Prototype.h"

#include <optional>
#include <vector>

namespace filter {

struct MeshCrystals {
    Crystal crystal;
    std::optional<Crystal> partner;  // in parallel with it
};

// The crystals a ladder of this order takes: N, or N + 2 for QER.
std::size_t CrystalsOfLadder(FilterType type, std::size_t poles);

// The meshes these crystals make (QER's takes at least four crystals; of
// fewer, each makes a mesh of its own).
std::vector<MeshCrystals> MeshesOf(FilterType type, const std::vector<Crystal>& crystals);

// Every crystal of the meshes, a partner after its mesh's crystal.
std::vector<Crystal> CrystalsOfMeshes(const std::vector<MeshCrystals>& meshes);

// X(f) in ohms, between the mesh's highest series resonance and its lowest
// antiresonance.
double MeshReactance(const MeshCrystals& mesh, double hz);

// ½ dX/dω at f, in H.
double MeshSlopeInductance(const MeshCrystals& mesh, double hz);

double MeshSeriesResonance(const MeshCrystals& mesh);  // Hz, the higher of a pair
double MeshAntiresonance(const MeshCrystals& mesh);    // Hz, the lower of a pair

}  // namespace filter
