#include "CommandLine.h"

#include "calc/Cp1251.h"

#include <string_view>
#include <vector>

namespace cli {

namespace {

CommandLine WrongUsage(std::string problem)
{
    CommandLine result;
    result.action = Action::WrongUsage;
    result.problem = std::move(problem);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(int argc, const char* const* argv)
{
    CommandLine result;
    std::vector<std::string> texts;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (optionsEnded || !argument.starts_with("--")) {
            texts.emplace_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help") {
            result.action = Action::Help;
            return result;
        } else if (argument == "--version") {
            result.action = Action::Version;
            return result;
        } else if (argument == "--quantities") {
            result.showQuantities = true;
        } else if (argument == "--stdin") {
            result.textsFromStdin = true;
        } else if (argument.starts_with("--separator=")) {
            const std::string separator = calc::Utf8ToCp1251(argument.substr(12));
            if (separator.size() != 1)
                return WrongUsage("--separator takes exactly one character");
            result.separator = separator[0];
        } else {
            return WrongUsage("unknown option " + std::string(argument));
        }
    }
    if (result.textsFromStdin && !texts.empty())
        return WrongUsage("--stdin takes no texts on the command line");
    if (!texts.empty() && texts.size() != result.fieldTexts.size())
        return WrongUsage("expected six texts (C1 C2 C3 Cs F1 F2), got " + std::to_string(texts.size()));
    for (std::size_t i = 0; i < texts.size(); ++i)
        result.fieldTexts[i] = std::move(texts[i]);
    return result;
}

}  // namespace cli
