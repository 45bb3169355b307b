#include "FilterCommand.h"

#include "FilterCommandLine.h"

#include "calc/DecimalSeparator.h"
#include "filter/AsBuiltTable.h"
#include "filter/DesignJson.h"
#include "filter/DesignTable.h"
#include "filter/Filter.h"
#include "filter/FilterRun.h"
#include "filter/ResponsePlot.h"
#include "filter/RunJson.h"
#include "filter/SpiceNetlist.h"
#include "filter/TableCrystals.h"
#include "sets/TableInput.h"
#include "sets/UnreadableTable.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>

namespace cli {

namespace {

constexpr const char* FilterUsage =
    "Usage: ldfo-calc filter --bandwidth=HZ\n"
    "         [--type=chebyshev|butterworth|cohn|qer|gaussian|bessel|legendre]\n"
    "         [--ripple=DB] [--bandwidth-at=3db|ripple] [--c0=PF] [--qu=Q]\n"
    "         [--predistort] [--termination=OHM] [--system=OHM]\n"
    "         [--poles=N [--group=K] [--ld-tolerance=P]\n"
    "         [--max-spread=HZ]] [--fit] [--json] [--spice=FILE] [--plot=FILE.svg]\n"
    "         [--parts=E12|E24|E48|E96 [--parallel]]\n"
    "         [--tolerance=PCT [--fo-error=HZ] [--c0-error=PF] [--trials=N]\n"
    "         [--seed=S] [--accept-bandwidth=PCT] [--accept-ripple=DB]]\n"
    "         [--measured=FILE]\n"
    "         [--separator=C] [--C1=T] [--C2=T] [--C3=T] [--Cs=T] [FILE]\n"
    "Designs a crystal ladder filter for the very crystals of a table, with their\n"
    "unequal frequencies and inductances, and simulates the circuit it designed\n"
    "to show the real bandwidth, ripple and loss.\n"
    "\n"
    "The table is read exactly as ldfo-calc set reads it (see ldfo-calc set --help),\n"
    "from FILE or standard input. The ladder takes every sound crystal, or with\n"
    "--poles the group K of --match=N, chosen as set chooses it; the crystals keep\n"
    "their table order, the first is mesh 1. C0 (the holder capacitance, pF) comes\n"
    "from a C0 column (of motional parameters: in its own unit), else from --c0;\n"
    "without either it is taken as 0 with a warning: real crystals then give a\n"
    "narrower filter (a 2400 Hz design of 9 MHz crystals comes out some 10 %\n"
    "narrower with C0 = 3.5 pF). In the simulation each crystal's series loss is\n"
    "its own Rm, else w Lm / Q of its own Qu (motional parameters), else that of\n"
    "--qu, else none; the output shows it per crystal (Rm_ohm, and loss_from:\n"
    "Rm, Qu, option or none).\n"
    "\n"
    "The design is the classic one: the lowpass prototype (g values of Matthaei,\n"
    "Young and Jones), q1 = g0 g1, qn = gn g(n+1), k = 1/sqrt(gi g(i+1)), by\n"
    "default normalised to the 3 dB bandwidth as in Zverev's tables; each crystal\n"
    "counts with its reactance-slope inductance at fd with C0 across it; the\n"
    "coupling capacitors and end resistances follow, and Dishal's tuning puts a\n"
    "capacitor Ct in series with each crystal so that every mesh resonates at fd,\n"
    "the lowest frequency where no mesh needs a negative reactance (the highest\n"
    "mesh gets none). The circuit: crystals in series, each with its Ct; CK from\n"
    "each junction to ground; source and load R, or the termination with a\n"
    "shunt capacitor Cp at each port; with --system an L network from each\n"
    "port to the system.\n"
    "\n"
    "QER (--type=qer), the quasi-equiripple ladder: N poles of N + 2 crystals,\n"
    "each end mesh two crystals in parallel (the first two and the last two, in\n"
    "table order), every inner coupling k and both end couplings sqrt(2) k, so\n"
    "that with equal crystals every coupling capacitor is equal; q1 = qn = q.\n"
    "ldfo finds k and q for each order: the pair whose lossless prototype has\n"
    "the least ripple across its band, normalised to its 3 dB band (orders 2\n"
    "and 3: the maximally flat). The output states them and that ripple; the\n"
    "meshes table shows both crystals of an end mesh, and they are simulated,\n"
    "written to the netlist and varied as they are.\n"
    "\n"
    "Gaussian, Bessel and Legendre are synthesised: the Hurwitz factor D(s) of\n"
    "|D(jw)|^2, the reflection N(s) of |D|^2 - 1, and the continued fraction of\n"
    "(D + N) / (D - N) give the g values (equal terminations). --json gives every\n"
    "type's \"prototype\": its g values, q1, qn and k, 3 dB normalised (QER's\n"
    "and Cohn's g values those that give their k and q).\n"
    "\n"
    "  --bandwidth=HZ     the bandwidth asked for (required)\n"
    "  --type=T           chebyshev (the default), butterworth, or cohn: equal\n"
    "                     coupling, k = 2^(1/n)/2, q = 1/k; it ripples strongly\n"
    "                     above about 5 poles; qer (see above); or, for 2 to 12\n"
    "                     poles, computed by the synthesis above: gaussian (|H|^-2\n"
    "                     the series of e^(w^2) cut after n terms), bessel (the\n"
    "                     maximally flat group delay) or legendre (Papoulis'\n"
    "                     optimum L, the steepest skirt without ripple), each\n"
    "                     with its 3 dB point at the band edge\n"
    "  --ripple=DB        the Chebyshev passband ripple, above 0 and at most 3;\n"
    "                     0.1 by default\n"
    "  --bandwidth-at=E   3db (the default) or ripple: the band between the\n"
    "                     Chebyshev ripple edges\n"
    "  --c0=PF            C0 of every crystal, for a table without a C0 column\n"
    "  --qu=Q             the unloaded Q of crystals without their own Rm or Qu:\n"
    "                     a series loss of w Ld / Q in the simulation only\n"
    "  --predistort       chebyshev and butterworth: the prototype's poles moved by\n"
    "                     the crystals' dissipation d = f0 / (BW Qu) (Qu from --qu\n"
    "                     or the mean of the crystals' own losses), so that the\n"
    "                     lossy ladder has the asked shape plus a flat loss,\n"
    "                     which is reported with the unequal end resistances it\n"
    "                     takes; when d reaches the limit of the order and band\n"
    "                     the ordinary design is given, and said so\n"
    "  --termination=OHM  match both ends to OHM (not below the end resistance)\n"
    "                     with a shunt capacitor\n"
    "  --system=OHM       match each end to a system of OHM (50, say): an L\n"
    "                     network at fd, its capacitor CM across the higher\n"
    "                     resistance and its inductor LM in series toward the\n"
    "                     lower; each end's R is its source or load (the\n"
    "                     termination with --termination). None at an end\n"
    "                     within 1 % of OHM. Source and load are then OHM\n"
    "  --poles=N          a ladder of N crystals (2 to 16) from a matched group;\n"
    "                     with qer N poles (2 to 12) from a group of N + 2\n"
    "  --group=K          which group of N, 1 (the best) by default\n"
    "  --ld-tolerance=P, --max-spread=HZ   the matching rules, as in set\n"
    "  --fit              rescale the design bandwidth until the simulated\n"
    "                     bandwidth meets the request within 0.1 %\n"
    "  --json             print the design as one JSON object instead\n"
    "  --spice=FILE       write the circuit as an ngspice netlist with an AC\n"
    "                     analysis over the passband\n"
    "  --plot=FILE.svg    draw the simulated response: passband, group delay and\n"
    "                     skirts; with --parts the ideal design dashed beside the\n"
    "                     one as built, with --measured the measured curve\n"
    "\n"
    "The filter as it will be built:\n"
    "  --parts=E24        every capacitor (CK1-2 ..., Ct1 ..., Cp1, Cp2, CM1,\n"
    "                     CM2) the nearest value of that IEC 60063 series, by\n"
    "                     relative error, never below 1 pF; a Ct below 1 ohm at\n"
    "                     fd is a wire; the inductors LM1, LM2 are wound to\n"
    "                     their value. The ladder is simulated again with the\n"
    "                     parts, and --spice and --plot use them\n"
    "  --parallel         or the pair of values in parallel that comes nearer\n"
    "  --tolerance=PCT    a Monte Carlo run: each part within +-PCT %, uniformly\n"
    "                     (the two of a pair apart), over the parts or else the\n"
    "                     ideal values; the 5th, 50th and 95th percentiles, the\n"
    "                     yield and each capacitor's effect when 1 % larger\n"
    "  --fo-error=HZ      each crystal's Fo within +-HZ as well (Ld kept); 0\n"
    "  --c0-error=PF      each C0 within +-PF; 0\n"
    "  --trials=N         1000 by default, run on every core\n"
    "  --seed=S           1 by default: the same seed, the same output anywhere\n"
    "  --accept-bandwidth=PCT, --accept-ripple=DB   what the yield counts: the\n"
    "                     bandwidth within +-5 % of the request and the ripple at\n"
    "                     most the design ripple + 0.5 dB (1 dB for Butterworth,\n"
    "                     Gaussian, Bessel and Legendre, the simulated ripple\n"
    "                     + 0.5 dB for Cohn, the stated ripple + 0.5 dB for QER)\n"
    "  --measured=FILE    the filter as measured: Touchstone v1 .s2p (S21; any of\n"
    "                     Hz..GHz, DB, MA, RI, R), or a CSV of Hz and S21 in dB;\n"
    "                     its figures, read as the simulation's are, beside the\n"
    "                     simulated ones. A reference R more than 10 % from the\n"
    "                     termination (with --system, the system) is warned about\n"
    "  --separator, --C1 ... --Cs   as in set\n"
    "  --help             show this text\n"
    "\n"
    "The simulated bandwidth is measured at the 3 dB points below the least\n"
    "loss, or at the ripple edges with --bandwidth-at=ripple; the centre is that\n"
    "band's middle. The group delay -dphi/dw comes from the exact derivative of\n"
    "S21. Numbers are the shortest text that reads back the same; a picture\n"
    "rounds them for reading. A warning says when the crystals' Q is too low for\n"
    "the shape (the top more than 1 dB rounder than lossless in the middle 80 %\n"
    "of the band, or more than 6 dB of loss).\n"
    "\n"
    "Example, the ladder of the README as it will be built:\n"
    "  ldfo-calc filter --separator=, --bandwidth=2400 --poles=6 --qu=150000 --fit\n"
    "    --parts=E24 --parallel --tolerance=2 --fo-error=1 crystals-c0.csv\n"
    "prints the design, then (in part):\n"
    "  CK1-2      104.81845294849857  100 + 4.7       -0.1130077244669622\n"
    "  Ct2        21320.887622019483  short (a wire)\n"
    "  Simulated as built:\n"
    "    bandwidth (3 dB), as built and ideal: 2403.0834816507995 Hz,\n"
    "      2399.99985729903 Hz\n"
    "  Tolerance: 1000 trials, seed 1, capacitors +-2 % (each part of a pair\n"
    "  alone), Fo +-1 Hz, C0 +-0 pF, around the ladder as built:\n"
    "    bandwidth (3 dB), 5 %, 50 % and 95 %: 2381.906150979549 Hz,\n"
    "      2402.183433448896 Hz, 2423.819938196428 Hz\n"
    "    yield 1 (1000 of 1000 trials): bandwidth within +-5 % of 2400 Hz and ripple\n"
    "    at most 0.6 dB\n"
    "    largest effects of a capacitor 1 % larger:\n"
    "      CK3-4  -7.502208858728409 Hz bandwidth  -3.5076142251491547 Hz centre\n"
    "\n"
    "Exit status: 0 designed, 1 no ladder could be designed or fitted, 2 wrong\n"
    "usage (nothing is printed on standard output), a table or measured file that\n"
    "cannot be read.\n";

constexpr const char* Name = "ldfo-calc filter: ";

int WrongUsage(const std::string& problem)
{
    std::cerr << Name << problem << " (see ldfo-calc filter --help)\n";
    return 2;
}

int CannotWrite(const std::string& path)
{
    std::cerr << Name << path << ": cannot be written: " << std::strerror(errno) << '\n';
    return 2;
}

std::string Shown(const std::string& path) { return path == "-" ? "standard input" : path; }

bool WriteFile(const std::string& path, const std::string& text)
{
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    file.flush();
    return static_cast<bool>(file);
}

int Write(const FilterCommandLine& line, const filter::FilterRun& run)
{
    const auto& design = run.Shown();
    if (!line.spicePath.empty() && !WriteFile(line.spicePath, filter::SpiceNetlist(design, run.title)))
        return CannotWrite(line.spicePath);
    if (!line.plotPath.empty()
        && !WriteFile(line.plotPath, filter::RunPlotSvg(run, line.request.bandwidthHz)))
        return CannotWrite(line.plotPath);
    if (line.json)
        std::cout << filter::RunJson(run) << '\n';
    else
        std::cout << filter::DesignTable(*run.design, line.request)
                  << filter::AsBuiltTable(run, line.request);
    std::cout.flush();
    if (!std::cout)
        return CannotWrite("standard output");
    return 0;
}

}  // namespace

int RunFilterCommand(int argc, const char* const* argv)
{
    const FilterCommandLine line = ParseFilterCommandLine(argc, argv);
    if (line.help) {
        std::cout << FilterUsage;
        return 0;
    }
    if (!line.problem.empty())
        return WrongUsage(line.problem);
    if (line.table.separator)
        calc::SetDecimalSeparator(*line.table.separator);

    const std::string& path = line.table.inputPath;
    std::optional<sets::CrystalTable> table;
    try {
        auto input = sets::TableInput::Open(path);
        table.emplace(sets::ReadTable(*input, sets::ReadOptions{line.table.setTexts}));
    } catch (const sets::UnreadableTable& problem) {
        std::cerr << "ldfo-calc: " << Shown(path);
        if (problem.Line > 0)
            std::cerr << ": line " << problem.Line;
        std::cerr << ": " << problem.what() << '\n';
        return 2;
    }

    const filter::CrystalChoice choice = CrystalChoiceOf(line);
    filter::AsBuiltRequest asBuilt{line.parts, line.tolerance, std::nullopt};
    if (!line.measuredPath.empty()) {
        std::ifstream file(line.measuredPath, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        if (!file.is_open() || file.bad()) {
            std::cerr << "ldfo-calc: " << line.measuredPath
                      << ": line 1: cannot be read: " << std::strerror(errno) << '\n';
            return 2;
        }
        asBuilt.measured = filter::MeasuredInput{line.measuredPath, bytes.str()};
    }
    const filter::FilterRun run = filter::RunFilter(*table, choice, line.request, line.fit, asBuilt);
    if (run.problem && run.problem->kind == filter::RunProblemKind::TableLine) {
        std::cerr << "ldfo-calc: " << Shown(path) << ": line " << run.problem->line << ": "
                  << run.problem->message << '\n';
        return 2;
    }
    if (run.problem && run.problem->kind == filter::RunProblemKind::Measured) {
        std::cerr << "ldfo-calc: " << line.measuredPath;
        if (run.problem->line > 0)
            std::cerr << ": line " << run.problem->line;
        std::cerr << ": " << run.problem->message << '\n';
        return 2;
    }
    for (const auto& warning : run.warnings)
        std::cerr << Name << filter::WarningLine(warning) << '\n';
    if (!run.problem)
        return Write(line, run);
    if (run.problem->kind == filter::RunProblemKind::Usage)
        return WrongUsage(run.problem->message);
    std::cerr << Name << run.problem->message << '\n';
    return 1;
}

}  // namespace cli
