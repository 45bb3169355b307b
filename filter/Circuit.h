// The element values of a designed ladder as it is built, with the crystals
// as measured and, when asked, their loss: what the simulators and the
// netlist take.
#pragma once

#include "EndMatch.h"
#include "Ladder.h"

#include <array>
#include <complex>
#include <optional>
#include <vector>

namespace filter {

// Where a crystal's series loss comes from: its own Rm, else its own Qu,
// else the request's unloaded Q, else there is none.
enum class LossSource { Rm, Qu, Option, None };

const char* LossSourceName(LossSource source);  // "Rm", "Qu", "option", "none"

struct CrystalLoss {
    double ohm = 0;
    LossSource from = LossSource::None;
};

// A Q becomes the series loss ωs·Ld/Q at the crystal's own series resonance.
CrystalLoss LossOf(const Crystal& crystal, std::optional<double> unloadedQ);

struct CrystalElements {
    double inductance = 0;   // H
    double capacitance = 0;  // F
    double holder = 0;       // F, C0
    double lossOhm = 0;      // series R
    LossSource lossFrom = LossSource::None;
};

struct Circuit {
    std::vector<CrystalElements> crystals;
    std::vector<std::optional<double>> tuning;   // F, in series with each crystal; none is a short
    std::vector<double> coupling;                // F, from each junction to ground
    std::array<std::optional<double>, 2> shunt;  // F, across each port
    double sourceOhm = 0;
    double loadOhm = 0;
    std::array<std::optional<LNetwork>, 2> match;  // between the system's R and each port
    // The second crystal of a mesh of two in parallel (QER's ends); empty for none.
    std::vector<std::optional<CrystalElements>> partner;

    const CrystalElements* PartnerOf(std::size_t mesh) const
    {
        return mesh < partner.size() && partner[mesh] ? &*partner[mesh] : nullptr;
    }
};

// Every crystal of the circuit in mesh order, a partner after its mesh's
// crystal: what the loops over the crystals take.
template <typename AnyCircuit, typename Visit> void ForEachCrystal(AnyCircuit& circuit, Visit visit)
{
    for (std::size_t i = 0; i < circuit.crystals.size(); ++i) {
        visit(circuit.crystals[i]);
        if (i < circuit.partner.size() && circuit.partner[i])
            visit(*circuit.partner[i]);
    }
}

// Each crystal with the loss LossOf gives it.
Circuit LadderCircuit(const Ladder& ladder, std::optional<double> unloadedQ);

using Complex = std::complex<double>;

Complex CrystalImpedance(const CrystalElements& crystal, double omega);
Complex CapacitorImpedance(double farad, double omega);

}  // namespace filter
