#include "DesignTable.h"

#include "MatchingReport.h"
#include "OneLine.h"
#include "PredistortionShape.h"
#include "Shortest.h"
#include "TextColumns.h"

namespace filter {

namespace {

std::string PicoFarad(const std::optional<double>& farad)
{
    return farad ? Shortest(*farad * 1e12) : "none";
}

}  // namespace

std::string DescribeRequest(const Request& request, int poles)
{
    // The names of people capitalised; QER is an initialism.
    std::string type = FilterTypeName(request.type);
    type[0] = static_cast<char>(type[0] - 'a' + 'A');
    if (request.type == FilterType::Qer)
        type = "QER";
    if (request.type == FilterType::Chebyshev)
        type += " " + Shortest(request.rippleDb) + " dB";
    const std::string crystals =
        request.type == FilterType::Qer ? " (" + std::to_string(poles + 2) + " crystals)" : "";
    return type + ", " + std::to_string(poles) + " poles" + crystals + ", "
        + Shortest(request.bandwidthHz) + " Hz at the "
        + (request.edges == BandEdges::Ripple ? "ripple edges" : "3 dB points")
        + (request.systemOhm ? ", matched to " + Shortest(*request.systemOhm) + " Ω" : "");
}

std::string DesignTable(const FilterDesign& design, const Request& request)
{
    const Ladder& ladder = design.ladder;
    const int n = ladder.Poles();
    std::string text = "Crystal ladder: " + DescribeRequest(request, n) + "\n\n";

    std::vector<Row> meshes{
        {"mesh", "id", "Ld_mH", "Cd_fF", "Fo_kHz", "C0_pF", "Ct_pF", "Rm_ohm", "loss_from"}};
    // A partner in parallel shares its mesh's Ct.
    const auto crystalRow = [&](int i, const Crystal& c, const CrystalElements& simulated,
                                const std::string& tuning) {
        const bool lossy = simulated.lossFrom != LossSource::None;
        meshes.push_back({std::to_string(i + 1), OneLine(c.id), Shortest(c.ldMilliHenry),
                          Shortest(c.cdFemtoFarad), Shortest(c.foKiloHertz), Shortest(c.c0PicoFarad),
                          tuning, lossy ? Shortest(simulated.lossOhm) : "none",
                          LossSourceName(simulated.lossFrom)});
    };
    for (int i = 0; i < n; ++i) {
        crystalRow(i, ladder.crystals[i], design.circuit.crystals[i], PicoFarad(ladder.tuning[i]));
        const Crystal* partner = ladder.PartnerOf(i);
        const CrystalElements* simulated = design.circuit.PartnerOf(i);
        if (partner && simulated)
            crystalRow(i, *partner, *simulated, "in parallel");
    }
    text += Columns(meshes) + '\n';

    std::vector<Row> couplings{{"between", "CK_pF"}};
    for (int i = 0; i + 1 < n; ++i)
        couplings.push_back(
            {std::to_string(i + 1) + "-" + std::to_string(i + 2), Shortest(ladder.coupling[i] * 1e12)});
    text += Columns(couplings) + '\n';
    text += MatchingTable(ladder);

    std::vector<Row> figures{
        {"mesh frequency fd", Shortest(ladder.meshHz / 1000) + " kHz"},
        {"design bandwidth", Shortest(ladder.designBandwidthHz) + " Hz"},
        {"end resistance R",
         Shortest(ladder.endOhm[0]) + " Ω (mesh 1), " + Shortest(ladder.endOhm[1]) + " Ω (mesh "
             + std::to_string(n) + ")"},
    };
    if (request.terminationOhm)
        figures.push_back({"shunt Cp",
                           PicoFarad(ladder.shunt[0]) + " pF (port 1), " + PicoFarad(ladder.shunt[1])
                               + " pF (port 2)"});
    for (auto& row : MatchingRows(ladder))
        figures.push_back(std::move(row));
    figures.push_back(
        {"source, load", Shortest(ladder.sourceOhm) + " Ω, " + Shortest(ladder.loadOhm) + " Ω"});
    if (ladder.qer)
        figures.push_back({"QER prototype",
                           "k " + Shortest(ladder.qer->k) + ", q " + Shortest(ladder.qer->q)
                               + ", least ripple " + Shortest(ladder.qer->rippleDb) + " dB"});
    if (const auto& p = ladder.predistortion) {
        std::string line =
            "dissipation " + Shortest(p->dissipation) + " of a limit " + Shortest(p->limit);
        if (!p->applied)
            line += ": the Q is too low for any, the ordinary design is given";
        else
            line += ", flat loss " + Shortest(p->flatLossDb) + " dB";
        if (p->applied)
            line += "; the lossy ripple departs " + Signed(DepartureOf(design, request).rippleDb)
                + " dB from the asked" + (p->WithinHalf() ? "" : ", beyond half the limit");
        figures.push_back({"predistortion", line});
    }
    bool ownLoss = false;
    ForEachCrystal(design.circuit, [&](const CrystalElements& c) {
        ownLoss = ownLoss || c.lossFrom == LossSource::Rm || c.lossFrom == LossSource::Qu;
    });
    std::string loss = ownLoss ? ", each with its own loss" : "";
    if (request.unloadedQ)
        loss += (ownLoss ? ", else Qu " : ", Qu ") + Shortest(*request.unloadedQ);
    text += Columns(figures) + "\nSimulated with the crystals as measured" + loss + ":\n";

    const Band& band = design.asked;
    const double miss = band.Width() - request.bandwidthHz;
    const double wantedRipple = request.type == FilterType::Chebyshev ? request.rippleDb
        : ladder.qer                                                  ? ladder.qer->rippleDb
                                                                      : 0;
    std::vector<Row> simulated{
        {"  bandwidth (" + std::string(request.edges == BandEdges::Ripple ? "ripple edges" : "3 dB")
             + ")",
         Shortest(band.Width()) + " Hz",
         Signed(miss) + " Hz (" + Signed(miss / request.bandwidthHz * 100) + " %)"},
        {"  centre", Shortest(band.Centre() / 1000) + " kHz",
         Signed(band.Centre() - ladder.meshHz) + " Hz from fd"},
    };
    if (request.edges == BandEdges::Ripple)
        simulated.push_back({"  3 dB bandwidth", Shortest(design.figures.threeDb.Width()) + " Hz", ""});
    simulated.push_back({"  ripple", Shortest(design.figures.rippleDb) + " dB",
                         Signed(design.figures.rippleDb - wantedRipple) + " dB"});
    simulated.push_back({"  least insertion loss", Shortest(design.figures.lossDb) + " dB",
                         Signed(design.figures.lossDb) + " dB from a lossless match"});
    simulated.push_back({"  group delay, centre", Shortest(design.delay.centreUs) + " µs"});
    simulated.push_back({"  group delay, max", Shortest(design.delay.maxUs) + " µs", "in the band"});
    simulated.push_back(
        {"  group delay, variation", Shortest(design.delay.variationUs) + " µs", "max - min"});
    return text + Columns(simulated);
}

}  // namespace filter
