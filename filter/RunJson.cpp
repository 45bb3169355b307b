#include "RunJson.h"

#include "DesignJson.h"
#include "JsonText.h"
#include "MatchingReport.h"
#include "Shortest.h"

#include <cmath>

namespace filter {

namespace {

// NaN (a changed circuit without a band) is null.
std::string Number(double value) { return std::isfinite(value) ? Shortest(value) : "null"; }

std::string PartsJson(const BuiltParts& parts, const FilterDesign& built, const Ladder& ladder)
{
    const auto capacitor = [](const ChosenPart& part) {
        std::string json = "{\"name\": " + JsonText(part.ideal.name)
            + ", \"ideal_pF\": " + Shortest(part.ideal.farad * 1e12)
            + ", \"parts_pF\": " + List(part.partsPicoFarad, [](double pf) { return Shortest(pf); });
        if (part.isShort)
            return json + ", \"short\": true}";
        return json + ", \"error_pct\": " + Shortest(part.ErrorPercent()) + '}';
    };
    return "{\"series\": " + JsonText(SeriesName(parts.request.series))
        + ", \"parallel\": " + (parts.request.parallel ? "true" : "false") + ", \"capacitors\": "
        + List(parts.capacitors, capacitor)
        + (ladder.system ? ", \"inductors\": " + InductorsJson(ladder) : std::string())
        + ", \"simulated\": " + SimulatedJson(built) + '}';
}

std::string PercentilesJson(const Percentiles& p)
{
    return '[' + Number(p.p5) + ", " + Number(p.p50) + ", " + Number(p.p95) + ']';
}

std::string ToleranceJson(const ToleranceResult& result)
{
    const auto& request = result.request;
    const auto sensitivity = [](const Sensitivity& s) {
        return "{\"name\": " + JsonText(s.name)
            + ", \"bandwidth_Hz_per_pct\": " + Number(s.bandwidthHzPerPercent)
            + ", \"centre_Hz_per_pct\": " + Number(s.centreHzPerPercent) + '}';
    };
    return "{\"trials\": " + std::to_string(request.trials) + ", \"seed\": "
        + std::to_string(request.seed) + ", \"tolerance_pct\": " + Shortest(request.tolerancePercent)
        + ", \"fo_error_Hz\": " + Shortest(request.foErrorHz)
        + ", \"c0_error_pF\": " + Shortest(request.c0ErrorPicoFarad)
        + ", \"percentiles\": {\"bandwidth_Hz\": " + PercentilesJson(result.bandwidthHz)
        + ", \"centre_kHz\": " + PercentilesJson(result.centreKiloHertz)
        + ", \"ripple_dB\": " + PercentilesJson(result.rippleDb)
        + ", \"loss_dB\": " + PercentilesJson(result.lossDb) + "}, \"yield\": " + Shortest(result.yield)
        + ", \"accept\": {\"bandwidth_pct\": " + Shortest(request.acceptBandwidthPercent)
        + ", \"ripple_dB\": " + Shortest(request.acceptRippleDb.value_or(0))
        + "}, \"sensitivity\": " + List(result.sensitivity, sensitivity) + '}';
}

std::string MeasuredJson(const MeasuredResult& measured)
{
    const auto& figures = measured.figures;
    return "{\"file\": " + JsonText(measured.name) + ", \"reference_ohm\": "
        + (measured.curve.referenceOhm ? Shortest(*measured.curve.referenceOhm) : "null")
        + ", \"points\": " + std::to_string(measured.curve.hz.size())
        + ", \"bandwidth_Hz\": " + Shortest(figures.asked.Width())
        + ", \"centre_kHz\": " + Shortest(figures.asked.Centre() / 1000)
        + ", \"ripple_dB\": " + Shortest(figures.figures.rippleDb)
        + ", \"loss_dB\": " + Shortest(figures.figures.lossDb) + '}';
}

}  // namespace

std::string RunJson(const FilterRun& run)
{
    std::string json = DesignJson(*run.design);
    json.pop_back();  // its closing brace
    if (run.parts && run.built)
        json += ", \"parts\": " + PartsJson(*run.parts, *run.built, run.design->ladder);
    if (run.tolerance)
        json += ", \"tolerance\": " + ToleranceJson(*run.tolerance);
    if (run.measured)
        json += ", \"measured\": " + MeasuredJson(*run.measured);
    return json + ", \"warnings\": " + List(WarningLines(run.warnings), JsonText) + '}';
}

}  // namespace filter
