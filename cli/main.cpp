// ldfo-calc: the window's Calculate command on the command line.
#include "CommandLine.h"
#include "FilterCommand.h"
#include "SetCommand.h"
#include "SweepCommand.h"

#include "calc/ArithmeticMode.h"
#include "calc/Cp1251.h"
#include "calc/DecimalSeparator.h"
#include "calc/ErrorText.h"
#include "calc/Exceptions.h"
#include "calc/Quantities.h"
#include "calc/ResultLine.h"
#include "calc/Road.h"
#include "res/version.h"

#include <array>
#include <charconv>
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

namespace {

constexpr const char* Usage =
    "Usage: ldfo-calc [--separator=C] [--quantities] [--] [C1 C2 C3 Cs F1 F2]\n"
    "  or:  ldfo-calc [--separator=C] [--quantities] --stdin\n"
    "  or:  ldfo-calc set [OPTIONS] [FILE]   (a table of crystals; see ldfo-calc set --help)\n"
    "  or:  ldfo-calc filter --bandwidth=HZ [OPTIONS] [FILE]   (a ladder filter; see ldfo-calc filter "
    "--help)\n"
    "  or:  ldfo-calc sweep [OPTIONS] FILE...   (crystals from network-analyser sweeps; see ldfo-calc "
    "sweep --help)\n"
    "Computes a quartz crystal's motional inductance Ld (mH) and series\n"
    "resonance frequency Fo (kHz) from the test oscillator's C1, C2, C3, Cs (pF)\n"
    "and the frequencies F1, F2 (kHz), exactly as the ldfo window does.\n"
    "Without texts it uses the window's defaults: 22 820 330 6,3 8862,531 8866,043.\n"
    "\n"
    "  --separator=C  use C as the decimal separator instead of the locale's\n"
    "  --quantities   also print the twelve stored quantities\n"
    "  --stdin        read the six texts from standard input, one per line\n"
    "  --help         show this text\n"
    "  --version      show the version\n"
    "\n"
    "Exit status: 0 result printed, 1 the calculation failed, 2 wrong usage.\n";

// Exactly six lines; the line breaks are not part of the texts.
bool ReadTextsFromStdin(std::array<std::string, 6>& texts)
{
    for (auto& text : texts) {
        if (!std::getline(std::cin, text))
            return false;
    }
    std::string extra;
    return !std::getline(std::cin, extra);
}

void PrintQuantities()
{
    using namespace calc;
    const std::array<std::pair<const char*, double>, 12> quantities{{
        {"Fo", Fo},
        {"F1", F1},
        {"F2", F2},
        {"Ld", Ld},
        {"Cd", Cd},
        {"C1", C1},
        {"C2", C2},
        {"C3", C3},
        {"CL1", CL1},
        {"CL2", CL2},
        {"Ce1", Ce1},
        {"Cs", Cs},
    }};
    for (const auto& [name, value] : quantities) {
        char text[32];
        const auto end = std::to_chars(text, text + sizeof text, value);
        std::cout << name << '=' << std::string_view(text, end.ptr - text) << '\n';
    }
}

// The Calculate road: six fields in order, each stored before the next is
// read, then the crystal and its line. Returns the exit status.
int Calculate(const std::array<std::string, 6>& fieldTexts, bool showQuantities)
{
    using namespace calc;
    int status = 0;
    try {
        FieldTexts texts;
        for (int i = 0; i < FieldCount; ++i)
            texts[i] = Utf8ToCp1251(fieldTexts[i]);
        RunRoad(texts);
        std::cout << Cp1251ToUtf8(FormatResultLine(Ld, Fo)) << '\n';
    } catch (const EAbort&) {
        status = 1;
    } catch (const Exception& failure) {
        std::cerr << Cp1251ToUtf8(ErrorDisplayText(failure.Message)) << '\n';
        status = 1;
    }
    if (showQuantities)
        PrintQuantities();
    return status;
}

}  // namespace

int main(int argc, char** argv)
{
    calc::SetupArithmeticMode();
    calc::ReadDecimalSeparatorFromLocale();
    if (argc >= 2 && std::string_view(argv[1]) == "set")
        return cli::RunSetCommand(argc - 1, argv + 1);
    if (argc >= 2 && std::string_view(argv[1]) == "filter")
        return cli::RunFilterCommand(argc - 1, argv + 1);
    if (argc >= 2 && std::string_view(argv[1]) == "sweep")
        return cli::RunSweepCommand(argc - 1, argv + 1);

    const auto parsed = cli::ParseCommandLine(argc, argv);
    switch (parsed.action) {
    case cli::Action::Help:
        std::cout << Usage;
        return 0;
    case cli::Action::Version:
        std::cout << "ldfo-calc " << res::FileVersion << '\n';
        return 0;
    case cli::Action::WrongUsage:
        std::cerr << "ldfo-calc: " << parsed.problem << '\n' << Usage;
        return 2;
    case cli::Action::Calculate:
        break;
    }
    auto fieldTexts = parsed.fieldTexts;
    if (parsed.textsFromStdin && !ReadTextsFromStdin(fieldTexts)) {
        std::cerr << "ldfo-calc: --stdin expects exactly six lines\n" << Usage;
        return 2;
    }
    if (parsed.separator)
        calc::SetDecimalSeparator(*parsed.separator);
    const int status = Calculate(fieldTexts, parsed.showQuantities);
    std::cout.flush();
    return status;
}
