#include "FilterRun.h"

#include "DesignTable.h"

namespace filter {

FilterRun RunFilter(const sets::CrystalTable& table, const CrystalChoice& choice, const Request& request,
                    bool fit)
{
    FilterRun run;
    const auto chosen = ChooseCrystals(table, choice);
    if (const auto* problem = std::get_if<ChoiceProblem>(&chosen)) {
        run.problem = problem->line == 0
            ? RunProblem{RunProblemKind::Usage, 0, problem->message}
            : RunProblem{RunProblemKind::TableLine, problem->line, problem->message};
        return run;
    }
    const auto& crystals = std::get<ChosenCrystals>(chosen);
    const std::size_t count = crystals.crystals.size();
    if (count < 2 || count > 16) {
        run.problem = RunProblem{RunProblemKind::Usage, 0,
                                 "a ladder takes 2 to 16 crystals; the table gives "
                                     + std::to_string(count) + " sound ones"};
        return run;
    }
    const bool c0Column = table.header.Kind() == sets::TableKind::Motional
        && table.header.Column(sets::Quantity::C0).column >= 0;
    if (!crystals.c0Known)
        run.warnings.push_back(c0Column
                                   ? "warning: a crystal has no C0 and there is no --c0, so its C0 is "
                                     "taken as 0: the real filter will come out narrower"
                                   : "warning: no C0 column and no --c0, so C0 is taken as 0: the "
                                     "real filter will come out narrower");
    if (!choice.match && crystals.rowsNotSound > 0)
        run.warnings.push_back("warning: " + std::to_string(crystals.rowsNotSound)
                               + (crystals.rowsNotSound == 1 ? " row is not a sound crystal and stays"
                                                             : " rows are not sound crystals and stay")
                               + " out of the ladder");

    run.title = DescribeRequest(request, static_cast<int>(count));
    auto result = DesignFilter(crystals.crystals, request, fit);
    if (auto* failure = std::get_if<DesignFailure>(&result)) {
        const auto kind = failure->fault == DesignFault::TerminationBelowEnd ? RunProblemKind::Usage
                                                                             : RunProblemKind::Design;
        run.problem = RunProblem{kind, 0, std::move(failure->message)};
        return run;
    }
    run.design = std::move(std::get<FilterDesign>(result));
    return run;
}

}  // namespace filter
