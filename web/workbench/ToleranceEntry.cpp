// The tolerance run of the page, in pieces, so that the page shows its
// progress and may stop it between them: begin with the page's model (the
// design as compute() makes it, the tolerance fields as --tolerance and its
// options read them), run the trials a number at a time, and finish with
// what `ldfo-calc filter --tolerance=... --json` prints. The page runs it in
// a worker of its own, apart from the computes for its edits (engine.js).
#include "PageFilter.h"

#include "filter/RunJson.h"

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <optional>
#include <vector>

namespace workbench {

namespace {

using emscripten::val;

// The one run under way in this module.
struct ToleranceSession {
    filter::FilterRun run;
    filter::Request request;
    filter::ToleranceRequest tolerance;
    std::vector<std::optional<filter::Performance>> trials;
};

std::optional<ToleranceSession> session;

val Refused(const std::string& message)
{
    val object = val::object();
    object.set("ok", false);
    object.set("message", message);
    return object;
}

val Progress()
{
    val object = val::object();
    object.set("ok", true);
    object.set("done", static_cast<double>(session->trials.size()));
    object.set("total", static_cast<double>(session->tolerance.trials));
    return object;
}

val Begin(const val& model)
{
    session.reset();
    PageFilter page = RunPageFilter(model, true);
    if (!page.run)
        return Refused(page.problem);
    if (!page.line.tolerance)
        return Refused("--tolerance is required");
    session = ToleranceSession{std::move(*page.run), page.line.request, *page.line.tolerance, {}};
    session->trials.reserve(session->tolerance.trials);
    val object = Progress();
    // The design the trials vary, as compute() gives it: the page compares
    // it with the one it shows.
    object.set("json", filter::RunJson(session->run) + "\n");
    return object;
}

val Trials(double count)
{
    if (!session)
        return Refused("no tolerance run is under way");
    const auto& run = session->run;
    const std::size_t first = session->trials.size();
    const std::size_t wanted = count >= 1 ? static_cast<std::size_t>(count) : 1;
    const std::size_t now = std::min(wanted, session->tolerance.trials - first);
    auto trials = filter::RunTrials(run.Shown(), run.parts ? &*run.parts : nullptr, session->request,
                                    session->tolerance, first, now);
    session->trials.insert(session->trials.end(), trials.begin(), trials.end());
    return Progress();
}

val Finish()
{
    if (!session || session->trials.size() != session->tolerance.trials)
        return Refused("the tolerance run is not complete");
    auto& run = session->run;
    run.tolerance = filter::SummariseTrials(run.Shown(), run.parts ? &*run.parts : nullptr, session->request,
                                            session->tolerance, session->trials);
    val object = val::object();
    object.set("ok", true);
    object.set("json", filter::RunJson(run) + "\n");
    object.set("accepted", static_cast<double>(run.tolerance->accepted));
    object.set("withoutBand", static_cast<double>(run.tolerance->withoutBand));
    object.set("overParts", run.parts.has_value());
    object.set("pairs", run.parts && run.parts->request.parallel);
    session.reset();
    return object;
}

void Cancel() { session.reset(); }

// An entry's answer, or the one message for a failure no input should cause.
template <typename Entry>
val Guarded(Entry entry)
{
    try {
        return entry();
    } catch (const std::exception& failure) {
        session.reset();
        return Refused(std::string("the workbench could not do this: ") + failure.what());
    }
}

}  // namespace

}  // namespace workbench

EMSCRIPTEN_BINDINGS(tolerance)
{
    using emscripten::val;
    emscripten::function("toleranceBegin", +[](const val& model) {
        return workbench::Guarded([&] { return workbench::Begin(model); });
    });
    emscripten::function("toleranceTrials", +[](double count) {
        return workbench::Guarded([&] { return workbench::Trials(count); });
    });
    emscripten::function("toleranceFinish", +[] { return workbench::Guarded(workbench::Finish); });
    emscripten::function("toleranceCancel", &workbench::Cancel);
}
