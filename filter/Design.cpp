#include "Design.h"

#include "CrystalReactance.h"
#include "MeshCrystals.h"
#include "Shortest.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace filter {

namespace {

constexpr double TwoPi = 2 * std::numbers::pi;

// What the meshes carry at a trial mesh frequency: every value follows from
// the slope inductances there.
struct MeshLoads {
    std::vector<double> inductance;
    std::vector<double> couplingReactance;  // of CK(i,i+1), ohms
    std::array<double, 2> endOhm{};
    std::array<double, 2> matchReactance{};  // series equivalent of the shunt match, ohms
};

class Designer {
public:
    Designer(const std::vector<Crystal>& crystals, const Request& request, double bandwidthHz)
        : meshes_(MeshesOf(request.type, crystals)), request_(request), bandwidth_(bandwidthHz)
    {
        const int poles = static_cast<int>(meshes_.size());
        prototype_ = ThreeDbPrototype(request.type, poles, request.rippleDb);
        couplings_ = request.edges == BandEdges::ThreeDb
            ? prototype_.couplings
            : PrototypeCouplings(request.type, poles, request.rippleDb, request.edges);
        if (request.predistort && CanPredistort(request.type))
            Predistort(poles);
    }

    // The prototype for the crystals' loss at this band, or the ordinary
    // one when their Q is too low for any.
    void Predistort(int poles)
    {
        const bool ripple = request_.edges == BandEdges::Ripple;
        const double widen = ripple ? HalfPowerWidth(poles, request_.rippleDb) : 1;
        const auto predistorted = filter::Predistort(
            request_.type, poles, request_.rippleDb,
            CrystalDissipation(CrystalsOfMeshes(meshes_), request_.unloadedQ, bandwidth_ * widen));
        predistortion_ = predistorted.figures;
        if (!predistorted.figures.applied)
            return;
        prototype_ = predistorted.prototype;
        // Normalised to the ripple band, the reactive elements are 1/W3 of
        // the 3 dB band's.
        auto g = prototype_.g;
        for (int i = 1; i <= poles; ++i)
            g[i] /= widen;
        couplings_ = ripple ? CouplingsOf(g) : prototype_.couplings;
    }

    MeshLoads Loads(double hz) const
    {
        const std::size_t n = meshes_.size();
        MeshLoads loads;
        for (const auto& mesh : meshes_)
            loads.inductance.push_back(MeshSlopeInductance(mesh, hz));
        for (std::size_t i = 0; i + 1 < n; ++i)
            loads.couplingReactance.push_back(
                TwoPi * bandwidth_ * couplings_.k[i]
                * std::sqrt(loads.inductance[i] * loads.inductance[i + 1]));
        loads.endOhm = {TwoPi * loads.inductance.front() * bandwidth_ / couplings_.q1,
                        TwoPi * loads.inductance.back() * bandwidth_ / couplings_.qn};
        if (request_.terminationOhm) {
            // R0 parallel Cp is R in series with -j R sqrt(R0/R - 1).
            for (int end = 0; end < 2; ++end) {
                const double r = loads.endOhm[end];
                loads.matchReactance[end] =
                    r * std::sqrt(std::max(0.0, *request_.terminationOhm / r - 1));
            }
        }
        return loads;
    }

    // The reactance mesh i has left for its tuning capacitor at f.
    double Excess(std::size_t i, double hz, const MeshLoads& loads) const
    {
        const std::size_t n = meshes_.size();
        double capacitive = 0;
        if (i > 0)
            capacitive += loads.couplingReactance[i - 1];
        if (i + 1 < n)
            capacitive += loads.couplingReactance[i];
        if (i == 0)
            capacitive += loads.matchReactance[0];
        if (i + 1 == n)
            capacitive += loads.matchReactance[1];
        return MeshReactance(meshes_[i], hz) - capacitive;
    }

    double LeastExcess(double hz) const
    {
        const auto loads = Loads(hz);
        double least = Excess(0, hz, loads);
        for (std::size_t i = 1; i < meshes_.size(); ++i)
            least = std::min(least, Excess(i, hz, loads));
        return least;
    }

    // Below the highest series resonance that crystal is capacitive, so the
    // search starts there and climbs until every mesh can be tuned; a crystal's
    // antiresonance ends it.
    double SearchStart() const
    {
        double start = 0;
        for (const auto& mesh : meshes_)
            start = std::max(start, MeshSeriesResonance(mesh));
        return start;
    }

    std::optional<double> MeshFrequency() const
    {
        const double start = SearchStart();
        double stop = std::numeric_limits<double>::infinity();
        for (const auto& mesh : meshes_)
            stop = std::min(stop, MeshAntiresonance(mesh));
        stop = std::min(stop, start + 1000 * bandwidth_);
        const double step = bandwidth_ / 32;
        double below = start;
        for (int j = 1;; ++j) {
            const double hz = start + j * step;
            if (!(hz < stop))
                return std::nullopt;
            if (LeastExcess(hz) >= 0)
                return Bisect(below, hz);
            below = hz;
        }
    }

    Ladder Build(double meshHz) const
    {
        const std::size_t n = meshes_.size();
        const double omega = TwoPi * meshHz;
        const auto loads = Loads(meshHz);
        Ladder ladder;
        for (const auto& mesh : meshes_)
            ladder.crystals.push_back(mesh.crystal);
        if (request_.type == FilterType::Qer) {
            for (const auto& mesh : meshes_)
                ladder.partner.push_back(mesh.partner);
            ladder.qer = QerPrototype(static_cast<int>(n));
        }
        ladder.designBandwidthHz = bandwidth_;
        ladder.meshHz = meshHz;
        ladder.slopeInductance = loads.inductance;
        for (double x : loads.couplingReactance)
            ladder.coupling.push_back(1 / (omega * x));
        // A mesh whose own reactance is used up to rounding needs no capacitor;
        // with symmetric couplings two meshes do.
        std::vector<double> excess(n);
        for (std::size_t i = 0; i < n; ++i)
            excess[i] = Excess(i, meshHz, loads);
        const double least = *std::min_element(excess.begin(), excess.end());
        const double scale =
            *std::max_element(loads.couplingReactance.begin(), loads.couplingReactance.end());
        for (std::size_t i = 0; i < n; ++i) {
            const bool needsOne = excess[i] - least > 1e-9 * scale;
            ladder.tuning.push_back(needsOne ? std::optional(1 / (omega * excess[i])) : std::nullopt);
        }
        ladder.endOhm = loads.endOhm;
        ladder.prototype = prototype_;
        ladder.predistortion = predistortion_;
        if (request_.terminationOhm) {
            const double r0 = *request_.terminationOhm;
            for (int end = 0; end < 2; ++end) {
                if (loads.matchReactance[end] > 0)
                    ladder.shunt[end] = loads.matchReactance[end] / loads.endOhm[end] / (omega * r0);
            }
            ladder.sourceOhm = ladder.loadOhm = r0;
        } else {
            ladder.sourceOhm = loads.endOhm[0];
            ladder.loadOhm = loads.endOhm[1];
        }
        return ladder;
    }

private:
    double Bisect(double below, double above) const
    {
        for (int i = 0; i < 200 && above - below > above * 1e-15; ++i) {
            const double middle = below + (above - below) / 2;
            (LeastExcess(middle) >= 0 ? above : below) = middle;
        }
        return above;
    }

    std::vector<MeshCrystals> meshes_;
    const Request& request_;
    double bandwidth_;
    PrototypeValues prototype_;
    Couplings couplings_;
    std::optional<PredistortionFigures> predistortion_;
};

DesignFailure TerminationBelow(double terminationOhm, double endOhm)
{
    return DesignFailure{DesignFault::TerminationBelowEnd,
                         "the termination " + Shortest(terminationOhm)
                             + " ohm is below the end resistance " + Shortest(endOhm) + " ohm"};
}

}  // namespace

DesignResult DesignLadder(const std::vector<Crystal>& crystals, const Request& request,
                          double designBandwidthHz)
{
    double lowest = std::numeric_limits<double>::infinity();
    for (const auto& crystal : crystals)
        lowest = std::min(lowest, SeriesResonance(crystal));
    if (!(designBandwidthHz >= NarrowestBand * lowest && designBandwidthHz <= WidestBand * lowest))
        return DesignFailure{
            DesignFault::BandwidthOutOfRange,
            "a ladder of these crystals takes a bandwidth from " + Shortest(NarrowestBand * lowest)
                + " to " + Shortest(WidestBand * lowest) + " Hz, not " + Shortest(designBandwidthHz)};
    const Designer designer(crystals, request, designBandwidthHz);
    const auto meshHz = designer.MeshFrequency();
    // The end resistances only grow above the search's start, so a termination
    // below them there is below them at any fd: the request's fault, whatever
    // the tuning finds.
    if (request.terminationOhm) {
        for (double r : designer.Loads(designer.SearchStart()).endOhm) {
            if (!meshHz && *request.terminationOhm < r)
                return TerminationBelow(*request.terminationOhm, r);
        }
    }
    if (!meshHz)
        return DesignFailure{
            DesignFault::NoMeshFrequency,
            "no mesh frequency: below their antiresonance these crystals cannot tune every mesh "
            "for a "
                + Shortest(designBandwidthHz) + " Hz band"
                + (request.terminationOhm ? " and this end match" : "")};
    auto ladder = designer.Build(*meshHz);
    if (request.terminationOhm) {
        for (double r : ladder.endOhm) {
            if (*request.terminationOhm < r)
                return TerminationBelow(*request.terminationOhm, r);
        }
    }
    if (request.systemOhm)
        MatchToSystem(ladder, *request.systemOhm);
    return ladder;
}

}  // namespace filter
