#include "MeshCrystals.h"

#include "CrystalReactance.h"

#include <algorithm>

namespace filter {

std::size_t CrystalsOfLadder(FilterType type, std::size_t poles)
{
    return type == FilterType::Qer ? poles + 2 : poles;
}

std::vector<MeshCrystals> MeshesOf(FilterType type, const std::vector<Crystal>& crystals)
{
    std::vector<MeshCrystals> meshes;
    if (type != FilterType::Qer || crystals.size() < 4) {
        for (const auto& crystal : crystals)
            meshes.push_back({crystal, std::nullopt});
        return meshes;
    }
    const std::size_t n = crystals.size();
    meshes.push_back({crystals[0], crystals[1]});
    for (std::size_t i = 2; i + 2 < n; ++i)
        meshes.push_back({crystals[i], std::nullopt});
    meshes.push_back({crystals[n - 2], crystals[n - 1]});
    return meshes;
}

std::vector<Crystal> CrystalsOfMeshes(const std::vector<MeshCrystals>& meshes)
{
    std::vector<Crystal> crystals;
    for (const auto& mesh : meshes) {
        crystals.push_back(mesh.crystal);
        if (mesh.partner)
            crystals.push_back(*mesh.partner);
    }
    return crystals;
}

double MeshReactance(const MeshCrystals& mesh, double hz)
{
    const double x1 = Reactance(mesh.crystal, hz);
    if (!mesh.partner)
        return x1;
    const double x2 = Reactance(*mesh.partner, hz);
    return x1 * x2 / (x1 + x2);
}

double MeshSlopeInductance(const MeshCrystals& mesh, double hz)
{
    const double l1 = SlopeInductance(mesh.crystal, hz);
    if (!mesh.partner)
        return l1;
    const double l2 = SlopeInductance(*mesh.partner, hz);
    const double x1 = Reactance(mesh.crystal, hz), x2 = Reactance(*mesh.partner, hz);
    const double sum = x1 + x2;
    // d/dω of x1 x2 / (x1 + x2) is (x1' x2² + x2' x1²) / (x1 + x2)²; where
    // both reactances vanish together it tends to l1 l2 / (l1 + l2).
    if (sum == 0)
        return l1 * l2 / (l1 + l2);
    return (l1 * x2 * x2 + l2 * x1 * x1) / (sum * sum);
}

double MeshSeriesResonance(const MeshCrystals& mesh)
{
    const double own = SeriesResonance(mesh.crystal);
    return mesh.partner ? std::max(own, SeriesResonance(*mesh.partner)) : own;
}

double MeshAntiresonance(const MeshCrystals& mesh)
{
    const double own = Antiresonance(mesh.crystal);
    return mesh.partner ? std::min(own, Antiresonance(*mesh.partner)) : own;
}

}  // namespace filter
