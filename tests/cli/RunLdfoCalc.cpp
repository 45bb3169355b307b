#include "RunLdfoCalc.h"

#include <iterator>
#include <sstream>

ProgramResult RunLdfoCalc(std::vector<std::string> arguments, const std::string& input)
{
#ifdef LDFO_CALC_EMULATOR
    // The emulator's words (program, then options), then ldfo-calc itself.
    std::istringstream words(LDFO_CALC_EMULATOR);
    std::vector<std::string> command{std::istream_iterator<std::string>(words), {}};
    command.push_back(LDFO_CALC_PATH);
    arguments.insert(arguments.begin(), command.begin() + 1, command.end());
    return RunProgram(command.front(), arguments, input);
#else
    return RunProgram(LDFO_CALC_PATH, arguments, input);
#endif
}
