#include "PageOptions.h"

#include "OptionNumbers.h"

#include <vector>

namespace workbench {

namespace {

class Arguments {
public:
    explicit Arguments(const char* command) { texts_.emplace_back(command); }

    void Add(const std::string& text) { texts_.push_back(text); }
    // The option with its text, unless the text is empty.
    void AddGiven(const char* option, const std::string& text)
    {
        if (!text.empty())
            texts_.push_back(option + text);
    }

    int Count() const { return static_cast<int>(texts_.size()); }
    std::vector<const char*> Argv() const
    {
        std::vector<const char*> argv;
        for (const auto& text : texts_)
            argv.push_back(text.c_str());
        return argv;
    }

private:
    std::vector<std::string> texts_;
};

// Every jig text goes in, an empty one too: an empty field is a text the
// road refuses, as an empty --C1= is.
void AddJig(Arguments& arguments, const JigTexts& jig)
{
    arguments.Add("--C1=" + jig.C1);
    arguments.Add("--C2=" + jig.C2);
    arguments.Add("--C3=" + jig.C3);
    arguments.Add("--Cs=" + jig.Cs);
}

void AddTolerances(Arguments& arguments, const MatchTexts& match)
{
    arguments.AddGiven("--ld-tolerance=", match.ldTolerance);
    arguments.AddGiven("--max-spread=", match.maxSpread);
}

// The group size counts crystals, --poles the meshes: a QER of N poles
// takes N + 2 crystals. A size that is no whole number goes as it is, for
// the parser to refuse.
std::string PolesOfGroup(const std::string& size, const std::string& type)
{
    if (type != "qer")
        return size;
    const auto crystals = cli::WholeNumber(size, 0, 1000);
    if (!crystals)
        return size;
    return std::to_string(*crystals >= 2 ? *crystals - 2 : 0);
}

}  // namespace

cli::SetCommandLine ParseSetOptions(const JigTexts& jig, const std::optional<MatchTexts>& match)
{
    Arguments arguments("set");
    AddJig(arguments, jig);
    if (match && !match->size.empty()) {
        arguments.Add("--match=" + match->size);
        AddTolerances(arguments, *match);
    }
    const auto argv = arguments.Argv();
    return cli::ParseSetCommandLine(arguments.Count(), argv.data());
}

cli::FilterCommandLine ParseFilterOptions(const JigTexts& jig, const MatchTexts& match,
                                          const FilterTexts& filter,
                                          const std::optional<ToleranceTexts>& tolerance)
{
    Arguments arguments("filter");
    AddJig(arguments, jig);
    arguments.AddGiven("--bandwidth=", filter.bandwidth);
    arguments.AddGiven("--type=", filter.type);
    // The ripple field is the Chebyshev's alone; the page disables it otherwise.
    if (filter.type.empty() || filter.type == "chebyshev")
        arguments.AddGiven("--ripple=", filter.ripple);
    arguments.AddGiven("--qu=", filter.qu);
    arguments.AddGiven("--termination=", filter.termination);
    arguments.AddGiven("--system=", filter.system);
    arguments.AddGiven("--c0=", filter.c0);
    if (!match.size.empty()) {
        arguments.Add("--poles=" + PolesOfGroup(match.size, filter.type));
        arguments.AddGiven("--group=", filter.group);
        AddTolerances(arguments, match);
    }
    if (filter.fit)
        arguments.Add("--fit");
    if (filter.predistort)
        arguments.Add("--predistort");
    arguments.AddGiven("--parts=", filter.parts);
    if (!filter.parts.empty() && filter.parallel)
        arguments.Add("--parallel");
    arguments.AddGiven("--measured=", filter.measuredName);
    if (tolerance) {
        // Every field typed goes in, so that one given without a tolerance
        // is refused as the command refuses it.
        arguments.AddGiven("--tolerance=", tolerance->tolerance);
        arguments.AddGiven("--fo-error=", tolerance->foError);
        arguments.AddGiven("--c0-error=", tolerance->c0Error);
        arguments.AddGiven("--trials=", tolerance->trials);
        arguments.AddGiven("--seed=", tolerance->seed);
        arguments.AddGiven("--accept-bandwidth=", tolerance->acceptBandwidth);
        arguments.AddGiven("--accept-ripple=", tolerance->acceptRipple);
    }
    const auto argv = arguments.Argv();
    return cli::ParseFilterCommandLine(arguments.Count(), argv.data());
}

cli::SweepCommandLine ParseSweepOptions(const FixtureTexts& fixture, char decimalMark,
                                        const std::vector<std::string>& fileNames)
{
    Arguments arguments("sweep");
    arguments.AddGiven("--r0=", fixture.r0);
    arguments.AddGiven("--through-loss=", fixture.throughLoss);
    arguments.AddGiven("--stray=", fixture.stray);
    arguments.AddGiven("--ppm=", fixture.ppm);
    arguments.Add(std::string("--separator=") + (decimalMark == ',' ? ',' : '.'));
    // A file's name is never an option, whatever it begins with.
    arguments.Add("--");
    for (const auto& name : fileNames)
        arguments.Add(name);
    const auto argv = arguments.Argv();
    return cli::ParseSweepCommandLine(arguments.Count(), argv.data());
}

}  // namespace workbench
