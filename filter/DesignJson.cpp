#include "DesignJson.h"

#include "JsonText.h"
#include "MatchingReport.h"
#include "Shortest.h"

#include <cstdio>
#include <vector>

namespace filter {

namespace {

std::string PicoFarad(const std::optional<double>& farad)
{
    return farad ? Shortest(*farad * 1e12) : "null";
}

// , "qer": {"k": ..., "q": ..., "ripple_dB": ...} of a QER ladder, else nothing.
std::string QerJson(const Ladder& ladder)
{
    if (!ladder.qer)
        return "";
    return ", \"qer\": {\"k\": " + Shortest(ladder.qer->k) + ", \"q\": " + Shortest(ladder.qer->q)
        + ", \"ripple_dB\": " + Shortest(ladder.qer->rippleDb) + '}';
}

// , "predistortion": {...} when it was asked.
std::string PredistortionJson(const FilterDesign& design)
{
    const auto& p = design.ladder.predistortion;
    if (!p)
        return "";
    return ", \"predistortion\": {\"dissipation\": " + Shortest(p->dissipation)
        + ", \"limit\": " + Shortest(p->limit) + ", \"applied\": " + (p->applied ? "true" : "false")
        + ", \"flat_loss_dB\": " + (p->applied ? Shortest(p->flatLossDb) : std::string("null")) + '}';
}

}  // namespace

std::string DesignJson(const FilterDesign& design)
{
    const Ladder& ladder = design.ladder;
    std::vector<std::size_t> meshes(ladder.crystals.size());
    for (std::size_t i = 0; i < meshes.size(); ++i)
        meshes[i] = i;
    const auto fields = [](const Crystal& c, const CrystalElements& simulated) {
        const bool lossy = simulated.lossFrom != LossSource::None;
        return "\"id\": " + JsonText(c.id) + ", \"Ld_mH\": " + Shortest(c.ldMilliHenry)
            + ", \"Cd_fF\": " + Shortest(c.cdFemtoFarad) + ", \"Fo_kHz\": " + Shortest(c.foKiloHertz)
            + ", \"C0_pF\": " + Shortest(c.c0PicoFarad)
            + ", \"Rm_ohm\": " + (lossy ? Shortest(simulated.lossOhm) : std::string("null"))
            + ", \"loss_from\": " + JsonText(LossSourceName(simulated.lossFrom));
    };
    // A mesh of two crystals carries the second as "parallel".
    const auto crystal = [&](std::size_t i) {
        std::string json = '{' + fields(ladder.crystals[i], design.circuit.crystals[i]);
        const Crystal* partner = ladder.PartnerOf(i);
        const CrystalElements* simulated = design.circuit.PartnerOf(i);
        if (partner && simulated)
            json += ", \"parallel\": {" + fields(*partner, *simulated) + '}';
        return json + '}';
    };
    const auto number = [](double value) { return Shortest(value); };
    const auto picoFarad = [](const auto& farad) { return PicoFarad(farad); };
    return "{\"crystals\": " + List(meshes, crystal)
        + ", \"mesh_kHz\": " + Shortest(ladder.meshHz / 1000)
        + ", \"coupling_pF\": " + List(ladder.coupling, [](double f) { return Shortest(f * 1e12); })
        + ", \"tuning_pF\": " + List(ladder.tuning, picoFarad) + ", \"end_ohm\": "
        + List(ladder.endOhm, number) + ", \"shunt_pF\": " + List(ladder.shunt, picoFarad)
        + ", \"source_ohm\": " + Shortest(ladder.sourceOhm) + ", \"load_ohm\": "
        + Shortest(ladder.loadOhm)
        + (ladder.system ? ", \"matching\": " + MatchingJson(ladder) : std::string())
        + ", \"design_bandwidth_Hz\": " + Shortest(ladder.designBandwidthHz)
        + PredistortionJson(design) + ", \"prototype\": " + PrototypeJson(ladder.prototype)
        + QerJson(ladder) + ", \"simulated\": " + SimulatedJson(design) + '}';
}

std::string PrototypeJson(const PrototypeValues& prototype)
{
    const auto number = [](double value) { return Shortest(value); };
    const Couplings& c = prototype.couplings;
    return "{\"g\": " + List(prototype.g, number) + ", \"q\": [" + Shortest(c.q1) + ", " + Shortest(c.qn)
        + "], \"k\": " + List(c.k, number) + '}';
}

std::string SimulatedJson(const FilterDesign& design)
{
    return "{\"bandwidth_Hz\": " + Shortest(design.asked.Width())
        + ", \"centre_kHz\": " + Shortest(design.asked.Centre() / 1000) + ", \"ripple_dB\": "
        + Shortest(design.figures.rippleDb) + ", \"loss_dB\": " + Shortest(design.figures.lossDb)
        + ", \"group_delay_us\": {\"centre\": " + Shortest(design.delay.centreUs) + ", \"max\": "
        + Shortest(design.delay.maxUs) + ", \"variation\": " + Shortest(design.delay.variationUs) + "}}";
}

}  // namespace filter
