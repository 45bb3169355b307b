#include "RunSweeps.h"

#include "instrument/InstrumentFile.h"
#include "sets/TableWriter.h"

#include <algorithm>
#include <cmath>

namespace sweep {

namespace {

std::string ProblemText(const std::string& name, const instrument::FileProblem& problem)
{
    return name + (problem.line > 0 ? ": line " + std::to_string(problem.line) : std::string()) + ": "
        + problem.message;
}

// The empty fixture's capacitance across the socket, from the magnitude of
// its transmission, the median over the points:
// |S21| = 2 R0 / |2 R0 + 1/(j w C)|.
std::optional<double> StrayOfOpen(const instrument::Sweep& open, double r0)
{
    std::vector<double> values;
    for (std::size_t i = 0; i < open.hz.size(); ++i) {
        const double norm = Norm(open.s[i]);
        if (!(norm > 0 && norm < 1))
            continue;
        const double reactance = 2 * r0 * std::sqrt(1 / norm - 1);
        values.push_back(1 / (2 * Pi * open.hz[i] * reactance));
    }
    if (values.empty())
        return std::nullopt;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}


}  // namespace

std::string IdOf(const std::string& name)
{
    const std::size_t slash = name.find_last_of("/\\");
    std::string base = slash == std::string::npos ? name : name.substr(slash + 1);
    const std::size_t dot = base.rfind('.');
    if (dot != std::string::npos && dot > 0)
        base.erase(dot);
    return base;
}

bool SweepRun::AllSound() const
{
    return std::none_of(rows.begin(), rows.end(), [](const SweepRow& row) { return row.Failed(); });
}

SweepRun RunSweeps(const std::vector<NamedFile>& files, const SweepOptions& options)
{
    SweepRun run;
    std::optional<instrument::Sweep> through;
    if (options.through) {
        auto read = instrument::ReadInstrumentFile(options.through->bytes, options.through->name);
        if (const auto* problem = std::get_if<instrument::FileProblem>(&read)) {
            run.problem = "--through: " + ProblemText(options.through->name, *problem);
            return run;
        }
        through = std::get<instrument::Sweep>(std::move(read));
    }
    std::optional<instrument::Sweep> open;
    if (options.open) {
        auto read = instrument::ReadInstrumentFile(options.open->bytes, options.open->name);
        if (const auto* problem = std::get_if<instrument::FileProblem>(&read)) {
            run.problem = "--open: " + ProblemText(options.open->name, *problem);
            return run;
        }
        open = std::get<instrument::Sweep>(std::move(read));
    }
    for (const NamedFile& file : files) {
        SweepRow row;
        row.id = IdOf(file.name);
        row.file = file.name;
        if (!file.unreadable.empty()) {
            row.notes.push_back(file.name + ": " + file.unreadable);
            run.rows.push_back(std::move(row));
            continue;
        }
        auto read = instrument::ReadInstrumentFile(file.bytes, file.name);
        if (const auto* problem = std::get_if<instrument::FileProblem>(&read)) {
            row.notes.push_back(ProblemText(file.name, *problem));
            run.rows.push_back(std::move(row));
            continue;
        }
        const instrument::Sweep& sweep = std::get<instrument::Sweep>(read);
        Fixture& fixture = row.fixture;
        fixture.kind = options.fixture ? *options.fixture
            : sweep.ports == 1         ? FixtureKind::Reflection
                                       : FixtureKind::Series;
        fixture.r0Ohm = options.r0Ohm ? *options.r0Ohm : sweep.referenceOhm.value_or(50);
        fixture.ppm = options.ppm;
        if (options.throughLossDb)
            fixture.through = sets::ExactNumber(*options.throughLossDb, '.') + " dB";
        else if (options.through)
            fixture.through = options.through->name;
        if (options.strayPicoFarad)
            fixture.strayF = *options.strayPicoFarad * 1e-12;
        else if (open) {
            if (!run.strayF) {
                run.strayF = StrayOfOpen(*open, fixture.r0Ohm);
                if (!run.strayF) {
                    run.problem = "--open: " + options.open->name + ": no capacitance found in the empty fixture";
                    return run;
                }
            }
            fixture.strayF = *run.strayF;
        }
        if (fixture.kind == FixtureKind::Series && sweep.ports == 1) {
            row.notes.push_back("a 1-port file (S11) cannot be read in the series fixture; use --fixture=reflection");
            run.rows.push_back(std::move(row));
            continue;
        }
        if (sweep.repeatedPoints > 0)
            run.warnings.push_back(file.name + ": " + std::to_string(sweep.repeatedPoints)
                                   + " points repeated a frequency or fell back, merged or skipped");
        ThroughCorrection correction;
        correction.lossDb = options.throughLossDb;
        correction.file = through ? &*through : nullptr;
        Prepared prepared = PreparePoints(sweep, options.ppm, correction);
        if (!prepared.problem.empty()) {
            row.notes.push_back(prepared.problem);
            run.rows.push_back(std::move(row));
            continue;
        }
        row.analysis = AnalyseSweep(prepared.points, fixture);
        row.notes = row.analysis->notes;
        row.points = std::move(prepared.points);
        run.rows.push_back(std::move(row));
    }
    return run;
}

}  // namespace sweep
