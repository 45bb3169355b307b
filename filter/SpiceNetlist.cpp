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
    if (circuit.shunt[0])
        line("CP1", "in", "0", *circuit.shunt[0]);
    std::string node = "in";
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
        const std::string end = i + 1 < n ? "j" + mesh : "out";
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
        line("CP2", "out", "0", *circuit.shunt[1]);
    line("RL", "out", "0", circuit.loadOhm);
    const Band& band = design.figures.threeDb;
    net += ".ac lin " + std::to_string(SpicePoints) + ' ' + Shortest(band.Centre() - band.Width()) + ' '
        + Shortest(band.Centre() + band.Width()) + '\n';
    net += ".print ac vdb(out)\n.end\n";
    return net;
}

}  // namespace filter
