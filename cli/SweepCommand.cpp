#include "SweepCommand.h"

#include "SweepCommandLine.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

namespace cli {

namespace {

constexpr const char* SweepUsage =
    "Usage: ldfo-calc sweep [--fixture=series|reflection] [--r0=OHM]\n"
    "                       [--through=FILE | --through-loss=DB] [--stray=PF | --open=FILE]\n"
    "                       [--ppm=X] [--separator=C] [--json] [--plot=FILE.svg]\n"
    "                       [--output=FILE] FILE...\n"
    "Fits the crystal of each network-analyser sweep (one crystal a FILE) and\n"
    "writes its motional parameters as a table that ldfo-calc set and ldfo-calc\n"
    "filter read as it is, from a file or a pipe:\n"
    "  ldfo-calc sweep lot7/*.s2p | ldfo-calc set --match=6 -\n"
    "\n"
    "The files: Touchstone 1 (.s2p: S21 is used; .s1p: S11), Touchstone 2, and\n"
    "CSV exports whose header names the frequency and the transmission in dB,\n"
    "perhaps with the phase in degrees (two or three unnamed columns are Hz, dB\n"
    "and degrees). Repeated frequencies are merged, points that fall back are\n"
    "skipped, and a warning counts them.\n"
    "\n"
    "The crystal is the Butterworth-Van Dyke model: Rm, Lm and Cm in series,\n"
    "all in parallel with C0. A least-squares fit of it, placed in the fixture,\n"
    "to the measured points, seeded by the closed form from the 3 dB points.\n"
    "An uncalibrated cable's constant phase and delay are fitted beside it, so\n"
    "they move nothing; a file of magnitudes alone gives the same crystal.\n"
    "\n"
    "The output, one row a FILE in the order given:\n"
    "  id,Fs_kHz,Lm_mH,Cm_fF,Rm_ohm,Qu,C0_pF,Fp_kHz,QL,note\n"
    "  id      the file's name without its folder and extension\n"
    "  Fs      the series resonance of the motional arm, 1/(2 pi sqrt(Lm Cm));\n"
    "          not the frequency of zero phase nor of the highest transmission\n"
    "  Qu      2 pi Fs Lm / Rm, the crystal's own unloaded Q\n"
    "  C0      from the parallel resonance Fp, or from the susceptance away from\n"
    "          the resonance; empty with a note when the sweep holds neither\n"
    "  QL      the loaded Q in this fixture, Fs over the width between the 3 dB\n"
    "          points (what an analyser's crystal screen may show as Q)\n"
    "  note    why a row is empty, or what the sweep could not tell: a fit at a\n"
    "          bound of its search, a residual far above the sweep's noise, a\n"
    "          resonance at the edge of the sweep, a sweep too coarse (fewer than\n"
    "          5 points in the 3 dB band), a second resonance (an unwanted mode)\n"
    "Numbers are the exact doubles, the shortest text that reads back the same,\n"
    "in a \",\"-delimited table with \".\"; --separator=, gives \";\" and \",\".\n"
    "\n"
    "  --fixture=series      the crystal in series between a source and a load of\n"
    "                        R0 each, S21 = 2 R0 / (2 R0 + Z); the default for\n"
    "                        2-port and CSV files\n"
    "  --fixture=reflection  the crystal from port 1 to ground,\n"
    "                        Z = R0 (1 + S11) / (1 - S11); the default for .s1p.\n"
    "                        Over a crystal's narrow sweep a cable's phase and\n"
    "                        C0 look nearly alike there: C0 is often left empty\n"
    "                        and Fs is less sure than in the series fixture\n"
    "  --r0=OHM              the fixture's R0; by default the file's reference\n"
    "                        resistance (50 when a CSV does not say). Pi pads\n"
    "                        that present 12.5 ohm: --r0=12.5 with --through\n"
    "  --through=FILE        the same fixture swept with a shorting link in the\n"
    "                        crystal's place; S21 is divided by it\n"
    "  --through-loss=DB     or the through's loss, in dB\n"
    "  --stray=PF            the fixture's own capacitance across the socket,\n"
    "                        taken off C0\n"
    "  --open=FILE           or the empty fixture swept, which gives it\n"
    "  --ppm=X               the analyser's frequency error: every frequency is\n"
    "                        multiplied by (1 + X/1e6) before the fit\n"
    "  --separator=C         \",\" for a \";\"-delimited table with \",\" marks\n"
    "  --json                everything in SI units as one JSON object instead:\n"
    "                        each crystal's fit, estimate, residual_dB, points,\n"
    "                        fixture and notes, null where a value is not found,\n"
    "                        and the warnings\n"
    "  --plot=FILE.svg       each crystal's measured |S21| and phase against the\n"
    "                        fitted crystal around Fs, 3 dB points marked, in\n"
    "                        small panels in file order\n"
    "  --output=FILE         write to FILE instead of standard output\n"
    "  --help                show this text\n"
    "\n"
    "Exit status: 0 every file gave a crystal, 1 some row failed (a file that\n"
    "cannot be read, with no resonance, or a 1-port file in the series fixture:\n"
    "its row has the id, empty values and the reason), 2 wrong usage.\n";

std::optional<std::string> ReadBytes(const std::string& path, std::string& bytes)
{
    std::ifstream file(path, std::ios::binary);
    if (!file.is_open())
        return std::string("cannot be read: ") + std::strerror(errno);
    std::ostringstream text;
    text << file.rdbuf();
    bytes = text.str();
    return std::nullopt;
}

int Usage(const std::string& problem)
{
    std::cerr << "ldfo-calc sweep: " << problem << " (see ldfo-calc sweep --help)\n";
    return 2;
}

bool Write(const std::string& path, const std::string& text)
{
    if (path.empty()) {
        std::cout << text;
        std::cout.flush();
        return static_cast<bool>(std::cout);
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.flush();
    if (!file) {
        std::cerr << "ldfo-calc: " << path << ": cannot be written: " << std::strerror(errno) << '\n';
        return false;
    }
    return true;
}

}  // namespace

int RunSweepCommand(int argc, const char* const* argv)
{
    SweepCommandLine line = ParseSweepCommandLine(argc, argv);
    if (line.help) {
        std::cout << SweepUsage;
        return 0;
    }
    if (!line.problem.empty())
        return Usage(line.problem);
    for (const auto& [path, into] : {std::pair{&line.throughPath, &line.options.through},
                                     std::pair{&line.openPath, &line.options.open}}) {
        if (path->empty())
            continue;
        sweep::NamedFile file{*path, {}, {}};
        if (const auto problem = ReadBytes(*path, file.bytes))
            return Usage(*path + ": " + *problem);
        *into = std::move(file);
    }
    std::vector<sweep::NamedFile> files;
    for (const std::string& path : line.files) {
        sweep::NamedFile file{path, {}, {}};
        if (const auto problem = ReadBytes(path, file.bytes))
            file.unreadable = *problem;
        files.push_back(std::move(file));
    }
    const sweep::SweepRun run = sweep::RunSweeps(files, line.options);
    if (!run.problem.empty())
        return Usage(run.problem);
    for (const std::string& warning : run.warnings)
        std::cerr << "ldfo-calc sweep: warning: " << warning << '\n';
    if (!line.plotPath.empty() && !Write(line.plotPath, sweep::SweepPlotSvg(run)))
        return 2;
    const std::string text = line.json ? sweep::SweepJson(run) : sweep::SweepTable(run, line.options.decimalMark);
    if (!Write(line.outputPath, text))
        return 2;
    return run.AllSound() ? 0 : 1;
}

}  // namespace cli
