#include "SweepCommandLine.h"

#include "OptionNumbers.h"

namespace cli {

namespace {

OptionNumber Checked(std::string_view text, bool (*fits)(double), const char* problem)
{
    const auto value = PlainNumber(text);
    if (value && fits(*value))
        return {value, {}};
    return {std::nullopt, problem};
}

}  // namespace

OptionNumber ParseR0(std::string_view text)
{
    return Checked(text, [](double ohm) { return ohm > 0 && ohm <= 1e6; }, "--r0 takes a resistance in ohms above 0");
}

OptionNumber ParseThroughLoss(std::string_view text)
{
    return Checked(text, [](double db) { return db >= 0 && db <= 200; }, "--through-loss takes a loss in dB, 0 or more");
}

OptionNumber ParseStray(std::string_view text)
{
    return Checked(text, [](double pf) { return pf >= 0 && pf <= 1e4; }, "--stray takes a capacitance in pF, 0 or more");
}

OptionNumber ParsePpm(std::string_view text)
{
    return Checked(text, [](double ppm) { return ppm >= -1e4 && ppm <= 1e4; },
                   "--ppm takes the frequency error in parts per million, within 10000");
}

SweepCommandLine ParseSweepCommandLine(int argc, const char* const* argv)
{
    SweepCommandLine result;
    const auto wrong = [&](std::string problem) {
        result.problem = std::move(problem);
        return result;
    };
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        const auto value = [&](std::string_view option) { return argument.substr(option.size()); };
        const auto number = [&](std::string_view option, OptionNumber (*parse)(std::string_view),
                                std::optional<double>& into) {
            const OptionNumber parsed = parse(value(option));
            into = parsed.value;
            return parsed.problem;
        };
        std::string problem;
        if (optionsEnded || !argument.starts_with("--")) {
            result.files.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            result.help = true;
            return result;
        } else if (argument.starts_with("--fixture=")) {
            const auto kind = value("--fixture=");
            if (kind == "series")
                result.options.fixture = sweep::FixtureKind::Series;
            else if (kind == "reflection")
                result.options.fixture = sweep::FixtureKind::Reflection;
            else
                return wrong("--fixture takes series or reflection");
        } else if (argument.starts_with("--r0=")) {
            problem = number("--r0=", ParseR0, result.options.r0Ohm);
        } else if (argument.starts_with("--through-loss=")) {
            problem = number("--through-loss=", ParseThroughLoss, result.options.throughLossDb);
        } else if (argument.starts_with("--through=")) {
            result.throughPath = value("--through=");
            if (result.throughPath.empty())
                return wrong("--through takes a file name");
        } else if (argument.starts_with("--stray=")) {
            problem = number("--stray=", ParseStray, result.options.strayPicoFarad);
        } else if (argument.starts_with("--open=")) {
            result.openPath = value("--open=");
            if (result.openPath.empty())
                return wrong("--open takes a file name");
        } else if (argument.starts_with("--ppm=")) {
            std::optional<double> ppm;
            problem = number("--ppm=", ParsePpm, ppm);
            result.options.ppm = ppm.value_or(0);
        } else if (argument.starts_with("--separator=")) {
            const auto mark = value("--separator=");
            if (mark != "," && mark != ".")
                return wrong("--separator takes \",\" or \".\"");
            result.options.decimalMark = mark[0];
        } else if (argument == "--json") {
            result.json = true;
        } else if (argument.starts_with("--plot=")) {
            result.plotPath = value("--plot=");
            if (result.plotPath.empty())
                return wrong("--plot takes a file name");
        } else if (argument.starts_with("--output=")) {
            result.outputPath = value("--output=");
            if (result.outputPath.empty())
                return wrong("--output takes a file name");
        } else {
            return wrong("unknown option " + std::string(argument));
        }
        if (!problem.empty())
            return wrong(problem);
    }
    if (!result.throughPath.empty() && result.options.throughLossDb)
        return wrong("--through and --through-loss exclude each other");
    if (!result.openPath.empty() && result.options.strayPicoFarad)
        return wrong("--stray and --open exclude each other");
    if (result.files.empty())
        return wrong("sweep needs at least one file");
    return result;
}

}  // namespace cli
