// Everything of a batch in SI units; null for what could not be found.
#include "RunSweeps.h"

#include "filter/JsonText.h"
#include "filter/Shortest.h"

namespace sweep {

namespace {

std::string Number(double value) { return std::isfinite(value) ? filter::Shortest(value) : "null"; }
std::string Number(const std::optional<double>& value) { return value ? Number(*value) : "null"; }

std::string Texts(const std::vector<std::string>& texts)
{
    return filter::List(texts, [](const std::string& text) { return filter::JsonText(text); });
}

std::string CrystalJson(const SweepRow& row)
{
    std::string json = "{\"id\": " + filter::JsonText(row.id) + ", \"file\": " + filter::JsonText(row.file);
    const SweepAnalysis* analysis = row.analysis ? &*row.analysis : nullptr;
    const CrystalFigures* f = analysis && analysis->figures ? &*analysis->figures : nullptr;
    json += ", \"fit\": ";
    if (f)
        json += "{\"Fs_Hz\": " + Number(f->fsHz) + ", \"Lm_H\": " + Number(f->lmH) + ", \"Cm_F\": " + Number(f->cmF)
            + ", \"Rm_ohm\": " + Number(f->rmOhm) + ", \"C0_F\": " + Number(f->c0F) + ", \"Fp_Hz\": "
            + Number(f->fpHz) + ", \"Qu\": " + Number(f->qu) + ", \"QL\": " + Number(f->ql) + "}";
    else
        json += "null";
    json += ", \"estimate\": ";
    if (analysis && analysis->estimate) {
        const Estimate& e = *analysis->estimate;
        const double rm = analysis->estimateRmOhm > 0 ? analysis->estimateRmOhm : e.rmOhm.front();
        json += "{\"Fs_Hz\": " + Number(e.fsHz) + ", \"Lm_H\": "
            + Number(InductanceOfWidth(rm, row.fixture, e.widthHz)) + ", \"Rm_ohm\": " + Number(rm)
            + ", \"QL\": " + Number(e.QL()) + "}";
    } else {
        json += "null";
    }
    json += ", \"residual_dB\": " + (f ? Number(analysis->residualDb) : std::string("null"));
    json += ", \"points\": " + (row.points ? std::to_string(row.points->hz.size()) : std::string("null"));
    json += ", \"points_in_band\": " + (f ? std::to_string(analysis->pointsInBand) : std::string("null"));
    const Fixture& fixture = row.fixture;
    json += ", \"fixture\": {\"kind\": " + filter::JsonText(FixtureName(fixture.kind)) + ", \"r0_ohm\": "
        + Number(fixture.r0Ohm) + ", \"through\": "
        + (fixture.through.empty() ? std::string("null") : filter::JsonText(fixture.through))
        + ", \"stray_F\": " + Number(fixture.strayF) + ", \"ppm\": " + Number(fixture.ppm) + "}";
    json += ", \"notes\": " + Texts(row.notes) + "}";
    return json;
}

}  // namespace

std::string SweepJson(const SweepRun& run)
{
    std::string json = "{\"crystals\": [";
    for (std::size_t i = 0; i < run.rows.size(); ++i)
        json += std::string(i > 0 ? ",\n  " : "\n  ") + CrystalJson(run.rows[i]);
    json += run.rows.empty() ? "]" : "\n]";
    json += ", \"warnings\": " + Texts(run.warnings) + "}\n";
    return json;
}

}  // namespace sweep
