// The arguments of ldfo-calc.
#pragma once

#include "calc/Road.h"

#include <array>
#include <optional>
#include <string>

namespace cli {

enum class Action { Calculate, Help, Version, WrongUsage };

struct CommandLine {
    Action action = Action::Calculate;
    std::string problem;            // what was wrong, for WrongUsage
    std::optional<char> separator;  // a code page 1251 byte
    bool showQuantities = false;
    bool textsFromStdin = false;  // six lines, for texts longer than an argument may be
    calc::FieldTexts fieldTexts = calc::DefaultTexts();
};

// Texts may start with "-" (a negative number); only "--" starts an option.
CommandLine ParseCommandLine(int argc, const char* const* argv);

}  // namespace cli
