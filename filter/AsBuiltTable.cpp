#include "AsBuiltTable.h"

#include "FiguresBeside.h"
#include "MatchingReport.h"
#include "Shortest.h"
#include "TextColumns.h"

#include <cmath>

namespace filter {

namespace {

std::string Unit(double value, const char* unit)
{
    return std::isfinite(value) ? Shortest(value) + ' ' + unit : "no band";
}

std::string PartsText(const ChosenPart& part)
{
    if (part.isShort)
        return "short (a wire)";
    std::string text;
    for (double pf : part.partsPicoFarad)
        text += (text.empty() ? "" : " + ") + Shortest(pf);
    return text;
}

std::string BandName(const Request& request)
{
    return request.edges == BandEdges::Ripple ? "bandwidth (ripple edges)" : "bandwidth (3 dB)";
}

std::string FigureName(Figure figure, const Request& request)
{
    switch (figure) {
    case Figure::Bandwidth:
        return BandName(request);
    case Figure::Centre:
        return "centre";
    case Figure::Ripple:
        return "ripple";
    case Figure::Loss:
        return "least insertion loss";
    case Figure::DelayCentre:
        return "group delay, centre";
    case Figure::DelayMax:
        return "group delay, max";
    case Figure::DelayVariation:
        return "group delay, variation";
    }
    return {};
}

std::string Beside(const Request& request, const std::string& firstName, const Performance& first,
                   const std::string& secondName, const Performance& second,
                   const GroupDelayFigures* firstDelay, const GroupDelayFigures* secondDelay)
{
    std::vector<Row> rows{{"", firstName, secondName, "difference"}};
    for (const auto& row : FiguresBeside(first, second, firstDelay, secondDelay))
        rows.push_back({"  " + FigureName(row.figure, request), Unit(row.first, row.unit),
                        Unit(row.second, row.unit), Signed(row.difference) + ' ' + row.differenceUnit});
    return Columns(rows);
}

Performance Of(const FilterDesign& design) { return {design.figures, design.asked}; }

std::string PartsSection(const FilterRun& run, const Request& request)
{
    const BuiltParts& parts = *run.parts;
    std::string text = std::string("\nParts: ") + SeriesName(parts.request.series)
        + (parts.request.parallel ? ", one value or two in parallel" : "") + ":\n";
    std::vector<Row> rows{{"capacitor", "ideal_pF", "parts_pF", "error_%"}};
    for (const auto& part : parts.capacitors)
        rows.push_back(part.isShort
                           ? Row{part.ideal.name, Shortest(part.ideal.farad * 1e12), PartsText(part)}
                           : Row{part.ideal.name, Shortest(part.ideal.farad * 1e12), PartsText(part),
                                 Signed(part.ErrorPercent())});
    text += Columns(rows);
    const std::string inductors = InductorsText(run.design->ladder);
    if (!inductors.empty())
        text += "inductors, wound to value: " + inductors + "\n";
    text += "\nSimulated as built:\n";
    return text
        + Beside(request, "as built", Of(*run.built), "ideal", Of(*run.design), &run.built->delay,
                 &run.design->delay);
}

std::string ToleranceSection(const FilterRun& run, const Request& request)
{
    const ToleranceResult& result = *run.tolerance;
    const ToleranceRequest& t = result.request;
    std::string text = "\nTolerance: " + std::to_string(t.trials) + " trials, seed "
        + std::to_string(t.seed) + ", capacitors ±" + Shortest(t.tolerancePercent) + " %"
        + (run.parts && run.parts->request.parallel ? std::string(" (each part of a pair alone)")
                                                    : std::string())
        + ", Fo ±" + Shortest(t.foErrorHz) + " Hz, C0 ±" + Shortest(t.c0ErrorPicoFarad)
        + " pF, around the " + (run.parts ? "ladder as built" : "ideal ladder") + ":\n";
    std::vector<Row> rows{{"", "5 %", "50 %", "95 %"}};
    const auto row = [&](const std::string& name, const Percentiles& p, const char* unit) {
        rows.push_back({"  " + name, Unit(p.p5, unit), Unit(p.p50, unit), Unit(p.p95, unit)});
    };
    row(BandName(request), result.bandwidthHz, "Hz");
    row("centre", result.centreKiloHertz, "kHz");
    row("ripple", result.rippleDb, "dB");
    row("least insertion loss", result.lossDb, "dB");
    text += Columns(rows);
    if (result.withoutBand > 0)
        text += "  " + std::to_string(result.withoutBand) + " trials show no band and fail\n";
    text += "  yield " + Shortest(result.yield) + " (" + std::to_string(result.accepted) + " of "
        + std::to_string(t.trials) + " trials): bandwidth within ±" + Shortest(t.acceptBandwidthPercent)
        + " % of " + Shortest(request.bandwidthHz) + " Hz and ripple at most "
        + Shortest(*t.acceptRippleDb) + " dB\n";
    if (!result.sensitivity.empty()) {
        text += "  largest effects of a capacitor 1 % larger:\n";
        std::vector<Row> effects;
        for (std::size_t i = 0; i < result.sensitivity.size() && i < 3; ++i) {
            const auto& s = result.sensitivity[i];
            effects.push_back({"    " + s.name,
                               std::isfinite(s.bandwidthHzPerPercent)
                                   ? Signed(s.bandwidthHzPerPercent) + " Hz bandwidth"
                                   : "no band",
                               std::isfinite(s.centreHzPerPercent)
                                   ? Signed(s.centreHzPerPercent) + " Hz centre"
                                   : ""});
        }
        text += Columns(effects);
    }
    return text;
}

std::string MeasuredSection(const FilterRun& run, const Request& request)
{
    const MeasuredResult& measured = *run.measured;
    std::string text = "\nMeasured: " + measured.name + ", " + std::to_string(measured.curve.hz.size())
        + " points"
        + (measured.curve.referenceOhm ? ", reference " + Shortest(*measured.curve.referenceOhm) + " ohm"
                                       : std::string())
        + ":\n";
    return text
        + Beside(request, "measured", measured.figures, run.built ? "as built" : "simulated",
                 Of(run.Shown()), nullptr, nullptr);
}

}  // namespace

std::string AsBuiltTable(const FilterRun& run, const Request& request)
{
    std::string text;
    if (run.parts && run.built)
        text += PartsSection(run, request);
    if (run.tolerance)
        text += ToleranceSection(run, request);
    if (run.measured)
        text += MeasuredSection(run, request);
    return text;
}

}  // namespace filter
