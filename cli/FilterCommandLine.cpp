#include "FilterCommandLine.h"

#include "OptionNumbers.h"

#include "filter/ComputedPrototypes.h"
#include "filter/MeshCrystals.h"
#include "filter/Predistortion.h"
#include "filter/QerPrototype.h"

#include <string_view>
#include <vector>

namespace cli {

namespace {

std::optional<double> Positive(std::string_view text)
{
    const auto value = PlainNumber(text);
    return value && *value > 0 ? value : std::nullopt;
}

std::optional<double> NotNegative(std::string_view text)
{
    const auto value = PlainNumber(text);
    return value && *value >= 0 ? value : std::nullopt;
}

bool IsTableOption(std::string_view argument)
{
    for (const char* option :
         {"--separator=", "--C1=", "--C2=", "--C3=", "--Cs=", "--ld-tolerance=", "--max-spread="}) {
        if (argument.starts_with(option))
            return true;
    }
    return false;
}

// "chebyshev, butterworth, ... or legendre"
std::string TypeNames()
{
    std::string names;
    const std::size_t count = std::size(filter::AllFilterTypes);
    for (std::size_t i = 0; i < count; ++i) {
        if (i > 0)
            names += i + 1 < count ? ", " : " or ";
        names += filter::FilterTypeName(filter::AllFilterTypes[i]);
    }
    return names;
}

}  // namespace

FilterCommandLine ParseFilterCommandLine(int argc, const char* const* argv)
{
    FilterCommandLine result;
    std::string_view reading;  // the option being read, for problemOption
    const auto wrong = [&](std::string problem) {
        result.problem = std::move(problem);
        result.problemOption = std::string(reading.substr(0, reading.find('=')));
        return result;
    };
    // A problem found once every option is read, charged to the one it names.
    const auto wrongWith = [&](std::string_view option, std::string problem) {
        reading = option;
        return wrong(std::move(problem));
    };
    std::vector<std::string> tableArguments{"set"};
    bool bandwidthGiven = false, edgesGiven = false, groupGiven = false, tolerances = false;
    std::optional<std::string> inputPath;
    bool optionsEnded = false, parallel = false, toleranceGiven = false;
    filter::ToleranceRequest tolerance;
    std::vector<std::string> toleranceOptions;  // given without --tolerance: wrong usage
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        reading = !optionsEnded && argument.starts_with("--") ? argument : std::string_view();
        const auto value = [&](std::string_view option) { return argument.substr(option.size()); };
        if (optionsEnded || argument == "-" || !argument.starts_with("--")) {
            if (inputPath)
                return wrong("filter reads one table; two files given");
            inputPath = argument;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            result.help = true;
            return result;
        } else if (IsTableOption(argument)) {
            tolerances = tolerances || argument.starts_with("--ld-tolerance=")
                || argument.starts_with("--max-spread=");
            tableArguments.emplace_back(argument);
        } else if (argument.starts_with("--bandwidth=")) {
            const auto hz = Positive(value("--bandwidth="));
            if (!hz)
                return wrong("--bandwidth takes a frequency in Hz above 0");
            result.request.bandwidthHz = *hz;
            bandwidthGiven = true;
        } else if (argument.starts_with("--type=")) {
            const auto type = value("--type=");
            bool known = false;
            for (const auto candidate : filter::AllFilterTypes) {
                if (type == filter::FilterTypeName(candidate)) {
                    result.request.type = candidate;
                    known = true;
                }
            }
            if (!known)
                return wrong("--type takes " + TypeNames());
        } else if (argument.starts_with("--ripple=")) {
            const auto db = Positive(value("--ripple="));
            if (!db || *db > 3)
                return wrong("--ripple takes a ripple in dB above 0 and at most 3");
            result.request.rippleDb = *db;
            result.rippleGiven = true;
        } else if (argument.starts_with("--bandwidth-at=")) {
            const auto edges = value("--bandwidth-at=");
            if (edges == "3db")
                result.request.edges = filter::BandEdges::ThreeDb;
            else if (edges == "ripple")
                result.request.edges = filter::BandEdges::Ripple;
            else
                return wrong("--bandwidth-at takes 3db or ripple");
            edgesGiven = true;
        } else if (argument.starts_with("--c0=")) {
            const auto pf = PlainNumber(value("--c0="));
            if (!pf || *pf < 0)
                return wrong("--c0 takes a capacitance in pF, 0 or more");
            result.c0PicoFarad = *pf;
        } else if (argument.starts_with("--qu=")) {
            result.request.unloadedQ = Positive(value("--qu="));
            if (!result.request.unloadedQ)
                return wrong("--qu takes an unloaded Q above 0");
        } else if (argument.starts_with("--termination=")) {
            result.request.terminationOhm = Positive(value("--termination="));
            if (!result.request.terminationOhm)
                return wrong("--termination takes a resistance in ohms above 0");
        } else if (argument.starts_with("--system=")) {
            result.request.systemOhm = Positive(value("--system="));
            if (!result.request.systemOhm)
                return wrong("--system takes a resistance in ohms above 0");
        } else if (argument.starts_with("--poles=")) {
            // 0 and 1 are refused below, where the type is known.
            result.poles = WholeNumber(value("--poles="), 0, 16);
            if (!result.poles)
                return wrong("--poles takes a whole number of crystals from 2 to 16");
        } else if (argument.starts_with("--group=")) {
            const auto group = WholeNumber(value("--group="), 1);
            if (!group)
                return wrong("--group takes a whole number, 1 or more");
            result.group = *group;
            groupGiven = true;
        } else if (argument == "--predistort") {
            result.request.predistort = true;
        } else if (argument == "--fit") {
            result.fit = true;
        } else if (argument == "--json") {
            result.json = true;
        } else if (argument.starts_with("--spice=")) {
            result.spicePath = value("--spice=");
            if (result.spicePath.empty())
                return wrong("--spice takes a file name");
        } else if (argument.starts_with("--plot=")) {
            result.plotPath = value("--plot=");
            if (result.plotPath.empty())
                return wrong("--plot takes a file name");
        } else if (argument.starts_with("--parts=")) {
            const auto series = filter::SeriesNamed(value("--parts="));
            if (!series)
                return wrong("--parts takes E12, E24, E48 or E96");
            result.parts = filter::PartsRequest{*series, false};
        } else if (argument == "--parallel") {
            parallel = true;
        } else if (argument.starts_with("--tolerance=")) {
            const auto percent = NotNegative(value("--tolerance="));
            if (!percent || *percent >= 100)
                return wrong("--tolerance takes a percentage from 0 to below 100");
            tolerance.tolerancePercent = *percent;
            toleranceGiven = true;
        } else if (argument.starts_with("--fo-error=")) {
            const auto hz = NotNegative(value("--fo-error="));
            if (!hz)
                return wrong("--fo-error takes a frequency in Hz, 0 or more");
            tolerance.foErrorHz = *hz;
            toleranceOptions.emplace_back("--fo-error");
        } else if (argument.starts_with("--c0-error=")) {
            const auto pf = NotNegative(value("--c0-error="));
            if (!pf)
                return wrong("--c0-error takes a capacitance in pF, 0 or more");
            tolerance.c0ErrorPicoFarad = *pf;
            toleranceOptions.emplace_back("--c0-error");
        } else if (argument.starts_with("--trials=")) {
            const auto trials = WholeNumber(value("--trials="), 1, 1000000);
            if (!trials)
                return wrong("--trials takes a whole number from 1 to 1000000");
            tolerance.trials = *trials;
            toleranceOptions.emplace_back("--trials");
        } else if (argument.starts_with("--seed=")) {
            const auto seed = WholeNumber(value("--seed="), 0);
            if (!seed)
                return wrong("--seed takes a whole number, 0 or more");
            tolerance.seed = *seed;
            toleranceOptions.emplace_back("--seed");
        } else if (argument.starts_with("--accept-bandwidth=")) {
            const auto percent = Positive(value("--accept-bandwidth="));
            if (!percent)
                return wrong("--accept-bandwidth takes a percentage above 0");
            tolerance.acceptBandwidthPercent = *percent;
            toleranceOptions.emplace_back("--accept-bandwidth");
        } else if (argument.starts_with("--accept-ripple=")) {
            tolerance.acceptRippleDb = Positive(value("--accept-ripple="));
            if (!tolerance.acceptRippleDb)
                return wrong("--accept-ripple takes a ripple in dB above 0");
            toleranceOptions.emplace_back("--accept-ripple");
        } else if (argument.starts_with("--measured=")) {
            result.measuredPath = value("--measured=");
            if (result.measuredPath.empty())
                return wrong("--measured takes a file name");
        } else {
            return wrong("unknown option " + std::string(argument));
        }
    }
    reading = {};
    const bool qer = result.request.type == filter::FilterType::Qer;
    if (result.poles && qer
        && (*result.poles < static_cast<std::size_t>(filter::QerFewestPoles)
            || *result.poles > static_cast<std::size_t>(filter::QerMostPoles)))
        return wrongWith("--poles", "--poles takes 2 to 12 poles with --type=qer (N + 2 crystals)");
    if (result.poles && *result.poles < 2)
        return wrongWith("--poles", "--poles takes a whole number of crystals from 2 to 16");
    if (!bandwidthGiven)
        return wrong("--bandwidth is required");
    if (parallel && !result.parts)
        return wrong("--parallel needs --parts");
    if (result.parts)
        result.parts->parallel = parallel;
    if (!toleranceGiven && !toleranceOptions.empty())
        return wrong(toleranceOptions.front() + " needs --tolerance");
    if (toleranceGiven)
        result.tolerance = tolerance;
    if (result.rippleGiven && result.request.type != filter::FilterType::Chebyshev)
        return wrong("--ripple needs --type=chebyshev");
    if (edgesGiven && result.request.edges == filter::BandEdges::Ripple
        && result.request.type != filter::FilterType::Chebyshev)
        return wrong("--bandwidth-at=ripple needs --type=chebyshev");
    if (result.request.predistort && !filter::CanPredistort(result.request.type))
        return wrongWith("--predistort", "--predistort needs --type=chebyshev or --type=butterworth");
    if (result.poles && filter::IsComputed(result.request.type)
        && *result.poles > static_cast<std::size_t>(filter::GreatestComputedOrder))
        return wrongWith("--poles", std::string("--type=") + filter::FilterTypeName(result.request.type)
                     + " takes 2 to 12 poles, not --poles=" + std::to_string(*result.poles));
    if (!result.poles && (groupGiven || tolerances))
        return wrong("--group, --ld-tolerance and --max-spread need --poles");

    if (result.poles)
        tableArguments.push_back(
            "--match=" + std::to_string(filter::CrystalsOfLadder(result.request.type, *result.poles)));
    std::vector<const char*> tableArgv;
    for (const auto& argument : tableArguments)
        tableArgv.push_back(argument.c_str());
    result.table = ParseSetCommandLine(static_cast<int>(tableArgv.size()), tableArgv.data());
    if (!result.table.problem.empty()) {
        wrong(result.table.problem);
        result.problemOption = result.table.problemOption;
        return result;
    }
    if (inputPath)
        result.table.inputPath = *inputPath;
    return result;
}

filter::CrystalChoice CrystalChoiceOf(const FilterCommandLine& line)
{
    filter::CrystalChoice choice;
    if (line.poles) {
        choice.match = sets::MatchOptions{filter::CrystalsOfLadder(line.request.type, *line.poles),
                                          line.table.ldTolerancePercent, line.table.maxSpreadHz};
        choice.group = line.group;
    }
    choice.c0PicoFarad = line.c0PicoFarad;
    return choice;
}

}  // namespace cli
