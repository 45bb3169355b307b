#include "SpiceNetlist.h"

#include "OneLine.h"
#include "Shortest.h"

#include <cmath>

namespace filter {

std::string SpiceNetlist(const FilterDesign& design, const std::string& title)
{
    const Circuit& circuit = design.circuit;
    const std::size_t n = circuit.crystals.size();
    std::string net = "* " + title + "\n";
    auto line = [&net](const std::string& name, const std::string& a, const std::string& b,
                       double value) { net += name + ' ' + a + ' ' + b + ' ' + Shortest(value) + '\n'; };
    net += "* vdb(out) is the transducer gain: 0 dB for a lossless match.\n";
    net += "V1 src 0 AC " + Shortest(2 * std::sqrt(circuit.sourceOhm / circuit.loadOhm)) + '\n';
    line("RS", "src", "in", circuit.sourceOhm);
    // With an L network the ladder's ports are p1 and p2, inside it.
    const std::string first = circuit.match[0] ? "p1" : "in";
    const std::string last = circuit.match[1] ? "p2" : "out";
    if (circuit.match[0]) {
        const LNetwork& network = *circuit.match[0];
        net += "* port 1: matched to the system\n";
        line("CM1", network.capacitorAtFilter ? first : "in", "0", network.capacitance);
        line("LM1", "in", first, network.inductance);
    }
    if (circuit.shunt[0])
        line("CP1", first, "0", *circuit.shunt[0]);
    std::string node = first;
    for (std::size_t i = 0; i < n; ++i) {
        const std::string mesh = std::to_string(i + 1);
        const CrystalElements* partner = circuit.PartnerOf(i);
        const Crystal* partnerCrystal = design.ladder.PartnerOf(i);
        net += "* mesh " + mesh + (partner ? ": crystals " : ": crystal ")
            + OneLine(design.ladder.crystals[i].id)
            + (partner && partnerCrystal ? " and " + OneLine(partnerCrystal->id) + " in parallel" : "")
            + '\n';
        if (circuit.tuning[i]) {
            line("CT" + mesh, node, "t" + mesh, *circuit.tuning[i]);
            node = "t" + mesh;
        }
        const std::string end = i + 1 < n ? "j" + mesh : last;
        // A partner's elements and nodes carry the suffix b.
        const auto crystalLines = [&](const CrystalElements& crystal, const std::string& name) {
            line("LQ" + name, node, "q" + name, crystal.inductance);
            if (crystal.lossOhm > 0) {
                line("CQ" + name, "q" + name, "r" + name, crystal.capacitance);
                line("RQ" + name, "r" + name, end, crystal.lossOhm);
            } else {
                line("CQ" + name, "q" + name, end, crystal.capacitance);
            }
            if (crystal.holder > 0)
                line("C0Q" + name, node, end, crystal.holder);
        };
        crystalLines(circuit.crystals[i], mesh);
        if (partner)
            crystalLines(*partner, mesh + "b");
        if (i + 1 < n)
            line("CK" + mesh, end, "0", circuit.coupling[i]);
        node = end;
    }
    if (circuit.shunt[1])
        line("CP2", last, "0", *circuit.shunt[1]);
    if (circuit.match[1]) {
        const LNetwork& network = *circuit.match[1];
        net += "* port 2: matched to the system\n";
        line("LM2", last, "out", network.inductance);
        line("CM2", network.capacitorAtFilter ? last : "out", "0", network.capacitance);
    }
    line("RL", "out", "0", circuit.loadOhm);
    const Band& band = design.figures.threeDb;
    net += ".ac lin " + std::to_string(SpicePoints) + ' ' + Shortest(band.Centre() - band.Width()) + ' '
        + Shortest(band.Centre() + band.Width()) + '\n';
    net += ".print ac vdb(out)\n.end\n";
    return net;
}

}  // namespace filter
