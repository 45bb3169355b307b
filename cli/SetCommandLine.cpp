#include "SetCommandLine.h"

#include "OptionNumbers.h"

#include "calc/Cp1251.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace cli {

namespace {

// A plain decimal number, "." or "," as its mark, zero or more.
std::optional<double> NonNegativeNumber(std::string_view text)
{
    const auto value = PlainNumber(text);
    return value && *value >= 0 ? value : std::nullopt;
}

std::optional<std::size_t> GroupSize(std::string_view text) { return WholeNumber(text, 2); }

}  // namespace

SetCommandLine ParseSetCommandLine(int argc, const char* const* argv)
{
    SetCommandLine result;
    std::string_view reading;  // the option being read, for problemOption
    const auto wrong = [&](std::string problem) {
        result.problem = std::move(problem);
        result.problemOption = std::string(reading.substr(0, reading.find('=')));
        return result;
    };
    bool inputGiven = false;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        reading = !optionsEnded && argument.starts_with("--") ? argument : std::string_view();
        const auto value = [&](std::string_view option) { return argument.substr(option.size()); };
        if (optionsEnded || argument == "-" || !argument.starts_with("--")) {
            if (inputGiven)
                return wrong("set reads one table; two files given");
            result.inputPath = argument;
            inputGiven = true;
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            result.help = true;
            return result;
        } else if (argument.starts_with("--separator=")) {
            const std::string separator = calc::Utf8ToCp1251(value("--separator="));
            if (separator.size() != 1)
                return wrong("--separator takes exactly one character");
            result.separator = separator[0];
        } else if (argument.starts_with("--C1=") || argument.starts_with("--C2=")
                   || argument.starts_with("--C3=") || argument.starts_with("--Cs=")) {
            const std::string_view name = argument.substr(2, 2);
            for (int field = 0; field < 4; ++field) {
                if (name == calc::FieldNames[field])
                    result.setTexts[field] = calc::Utf8ToCp1251(argument.substr(5));
            }
        } else if (argument.starts_with("--match=")) {
            result.match = GroupSize(value("--match="));
            if (!result.match)
                return wrong("--match takes a whole number of crystals, 2 or more");
        } else if (argument.starts_with("--ld-tolerance=")) {
            result.ldTolerancePercent = NonNegativeNumber(value("--ld-tolerance="));
            if (!result.ldTolerancePercent)
                return wrong("--ld-tolerance takes a percentage, 0 or more");
        } else if (argument.starts_with("--max-spread=")) {
            result.maxSpreadHz = NonNegativeNumber(value("--max-spread="));
            if (!result.maxSpreadHz)
                return wrong("--max-spread takes a frequency in Hz, 0 or more");
        } else if (argument == "--groups") {
            result.groups = true;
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
    }
    reading = {};
    if (!result.match && (result.ldTolerancePercent || result.maxSpreadHz || result.groups))
        return wrong("--ld-tolerance, --max-spread and --groups need --match");
    return result;
}

}  // namespace cli
