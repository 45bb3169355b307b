#include "FilterRun.h"

#include "ComputedPrototypes.h"
#include "DesignTable.h"
#include "LowQWarning.h"
#include "MeasuredFigures.h"
#include "MeshCrystals.h"
#include "PredistortionShape.h"
#include "Touchstone.h"

namespace filter {

FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit)
{
    return RunFilter(table, choice, request, fit, AsBuiltRequest{});
}

FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit, const AsBuiltRequest& asBuilt)
{
    FilterRun run;
    const bool qer = request.type == FilterType::Qer;
    const auto chosen = ChooseCrystals(table, choice);
    if (const auto* problem = std::get_if<ChoiceProblem>(&chosen)) {
        std::string message = problem->message;
        if (qer && problem->line == 0 && choice.match)
            message += " (--type=qer takes N + 2 crystals for --poles=N)";
        run.problem = problem->line == 0 ? RunProblem{RunProblemKind::Usage, 0, message}
                                         : RunProblem{RunProblemKind::TableLine, problem->line, message};
        return run;
    }
    const auto& crystals = std::get<ChosenCrystals>(chosen);
    const std::size_t count = crystals.crystals.size();
    if (qer
        && (count < CrystalsOfLadder(FilterType::Qer, QerFewestPoles)
            || count > CrystalsOfLadder(FilterType::Qer, QerMostPoles))) {
        run.problem = RunProblem{RunProblemKind::Usage, 0,
                                 "--type=qer takes N + 2 crystals for N poles, 4 to 14; the table "
                                 "gives "
                                     + std::to_string(count) + " sound ones"};
        return run;
    }
    if (count < 2 || count > 16) {
        run.problem = RunProblem{RunProblemKind::Usage, 0,
                                 "a ladder takes 2 to 16 crystals; the table gives "
                                     + std::to_string(count) + " sound ones"};
        return run;
    }
    if (IsComputed(request.type) && count > static_cast<std::size_t>(GreatestComputedOrder)) {
        run.problem = RunProblem{RunProblemKind::Usage, 0,
                                 std::string("--type=") + FilterTypeName(request.type)
                                     + " takes 2 to 12 poles; the table gives " + std::to_string(count)
                                     + " sound crystals"};
        return run;
    }
    const bool c0Column = table.header.Kind() == sets::TableKind::Motional
        && table.header.Column(sets::Quantity::C0).column >= 0;
    if (!crystals.c0Known)
        run.warnings.push_back({c0Column ? WarningKind::CrystalWithoutC0 : WarningKind::NoC0});
    if (!choice.match && crystals.rowsNotSound > 0)
        run.warnings.push_back({.kind = WarningKind::RowsNotSound, .rows = crystals.rowsNotSound});

    run.title = DescribeRequest(request, static_cast<int>(qer ? count - 2 : count));
    auto result = DesignFilter(crystals.crystals, request, fit);
    if (auto* failure = std::get_if<DesignFailure>(&result)) {
        const auto kind = failure->fault == DesignFault::TerminationBelowEnd ? RunProblemKind::Usage
                                                                             : RunProblemKind::Design;
        run.problem = RunProblem{kind, 0, std::move(failure->message)};
        return run;
    }
    run.design = std::move(std::get<FilterDesign>(result));
    if (auto warning = PredistortionWarning(*run.design, request))
        run.warnings.push_back(std::move(*warning));
    if (auto warning = LowQWarning(*run.design, request))
        run.warnings.push_back(std::move(*warning));

    if (asBuilt.measured) {
        const auto& file = *asBuilt.measured;
        auto read = ReadMeasured(file.bytes, file.name);
        if (auto* problem = std::get_if<MeasuredProblem>(&read)) {
            run.problem = RunProblem{RunProblemKind::Measured, problem->line, problem->message};
            run.design.reset();
            return run;
        }
        auto& curve = std::get<MeasuredCurve>(read);
        const auto figures = MeasureCurve(curve, request);
        if (!figures) {
            run.problem = RunProblem{RunProblemKind::Measured, 0,
                                     "the measured S21 shows no band: its 3 dB points are not both "
                                     "inside the file's points"};
            run.design.reset();
            return run;
        }
        if (auto warning = ReferenceWarning(curve, run.design->ladder, file.name))
            run.warnings.push_back(std::move(*warning));
        run.measured = MeasuredResult{file.name, std::move(curve), *figures};
    }
    if (asBuilt.parts) {
        run.parts = ChooseParts(run.design->circuit, run.design->ladder.meshHz, *asBuilt.parts);
        run.built = WithCircuit(*run.design, BuiltCircuit(run.design->circuit, *run.parts), request);
        if (!run.built) {
            run.problem = RunProblem{RunProblemKind::Design, 0,
                                     std::string("with ") + SeriesName(asBuilt.parts->series)
                                         + " parts the simulated ladder shows no passband"};
            run.design.reset();
            run.built.reset();
            return run;
        }
    }
    if (asBuilt.tolerance)
        run.tolerance =
            RunTolerance(run.Shown(), run.parts ? &*run.parts : nullptr, request, *asBuilt.tolerance);
    return run;
}

}  // namespace filter
