#include "SetCommand.h"

#include "SetCommandLine.h"

#include "calc/DecimalSeparator.h"
#include "sets/CrystalTableWriter.h"
#include "sets/SetOutput.h"
#include "sets/SetPlot.h"
#include "sets/TableGroups.h"
#include "sets/TableReader.h"
#include "sets/UnreadableTable.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <functional>
#include <iostream>
#include <sys/stat.h>

namespace cli {

namespace {

constexpr const char* SetUsage =
    "Usage: ldfo-calc set [--separator=C] [--C1=T] [--C2=T] [--C3=T] [--Cs=T]\n"
    "                     [--match=N [--ld-tolerance=P] [--max-spread=HZ] [--groups]]\n"
    "                     [--plot=FILE.svg] [--output=FILE] [FILE]\n"
    "Computes every crystal of a table exactly as the ldfo window does, and can\n"
    "choose matched groups of N crystals for a ladder filter.\n"
    "\n"
    "The table comes from FILE, or from standard input without FILE or with \"-\".\n"
    "Its first line is a header. The delimiter is \";\" when the header has one,\n"
    "else a tab when it has one, else \",\"; cells may be quoted as in RFC 4180.\n"
    "It is UTF-8 (a byte-order mark is skipped), or code page 1251 when it is not\n"
    "valid UTF-8. Blank lines are skipped but counted in line numbers. Columns\n"
    "are found by name, in any case, with or without a unit: \"F1 (kHz)\",\n"
    "\"F1(кГц)\", \"Cs pF\", \"Lm mH\", \"Cm_fF\". The header makes it one of two kinds.\n"
    "\n"
    "Oscillator readings have F1 and F2 (kHz); a row without C1, C2, C3 or Cs\n"
    "takes the option's text, by default the window's 22, 820, 330 and 6,3.\n"
    "Each value is read as a field text of the window, under the locale's\n"
    "decimal separator or --separator (\",\" and \".\" both do when it is one of\n"
    "them), and each row goes down the window's road.\n"
    "\n"
    "Motional parameters (from a network analyser or a crystal tester) have no\n"
    "F1 and F2 but a series frequency Fs (or Fo, Fser) and Lm (Ld, L1) or Cm\n"
    "(Cd, C1m); Rm (R1, ESR) or Qu (Q) and C0 (CO, Cp) may follow, for the\n"
    "filter. A unit in the name holds: Hz, kHz, MHz; H, mH, uH (µH); F, nF, pF,\n"
    "fF; ohm (Ω); Гц, кГц, МГц, Гн, мГн, мкГн, Ф, нФ, пФ, фФ, Ом. Without one\n"
    "the column is in the SI unit (Hz, H, F, ohm), as measuring programs write;\n"
    "a value far outside a crystal's (Fs 1 kHz to 1 GHz, Lm 1 uH to 100 H, Cm\n"
    "0.01 to 1000 fF, C0 0.01 to 1000 pF) gets a note naming the probable unit,\n"
    "and is never rescaled. Numbers like 7027674, 1.4946e-14 or 3,2514E-12 are\n"
    "read under the same separator rule, to the nearest double. Ld_mH and\n"
    "Fo_kHz are Lm and Fs converted in double; Cd_fF is 1/((2 pi Fs)^2 Lm), and\n"
    "a Cm given as well is only checked against it (a note beyond 0.1 %).\n"
    "Without Lm, Ld comes from Cm the same way. A missing or unreadable value\n"
    "gives a note and no results; a value not positive is not a physical crystal.\n"
    "\n"
    "The output has every input column as read, then Ld_mH, Cd_fF (motional\n"
    "capacitance in fF), Fo_kHz, group (with --match) and note, in the input's\n"
    "delimiter and encoding. Numbers are the exact stored doubles, written as the\n"
    "shortest text that reads back the same, with \".\" in a \",\"-delimited table\n"
    "and the decimal separator otherwise. A row that fails gets the error box's\n"
    "text in note; a row with Ld or Cd not positive (F1 and F2 swapped, say)\n"
    "keeps its numbers and gets a note; a row with too many or too few cells is\n"
    "carried through with a note, its extra cells after the note. A sound row of\n"
    "motional parameters may carry a warning in note.\n"
    "\n"
    "Its own output reads back the same: when the last columns of a header are\n"
    "Ld_mH, Cd_fF, Fo_kHz and note, perhaps with group, in any order, after\n"
    "columns that make a table, they are results and are written again in place\n"
    "(with --match a missing group comes before note; without it, group keeps\n"
    "its cells). Anywhere else those names are input columns like any other.\n"
    "\n"
    "Example: a crystal tester's table t.csv in SI units,\n"
    "  PART,FS,CM,LM,RM,QU,CO\n"
    "  X1,7027674,1.4946e-14,0.034316,18.39,82396,3.2514e-12\n"
    "  X2,7027590,1.5040e-14,0.034102,16.8,89631,3.3120e-12\n"
    "comes out of ldfo-calc set t.csv with, after each row's cells,\n"
    "  ...,Ld_mH,Cd_fF,Fo_kHz,note\n"
    "  ...,34.316,14.94584209931602,7027.674,\n"
    "  ...,34.102000000000004,15.039991155493336,7027.59,\n"
    "\n"
    "  --separator=C     the decimal separator instead of the locale's\n"
    "  --C1=T ... --Cs=T the text for a capacitance the table has no column for\n"
    "  --match=N         groups of N sound crystals of the smallest spread of Fo,\n"
    "                    (max - min) x 1000 in Hz; ties go to the group whose\n"
    "                    sorted row numbers come first. Then the same from the\n"
    "                    crystals left, and so on. The optimum, not a guess.\n"
    "  --ld-tolerance=P  a group counts only when (max Ld - min Ld) / min Ld\n"
    "                    is at most P per cent\n"
    "  --max-spread=HZ   no group with a larger spread\n"
    "  --groups          print the groups instead: group, spread_Hz,\n"
    "                    Fo_mean_kHz, Ld_min_mH, Ld_max_mH, members (the ids:\n"
    "                    the first column named id, part, name or №, else the\n"
    "                    row number, 1 the first)\n"
    "  --plot=FILE.svg   draw each sound crystal at its Fo offset from the\n"
    "                    median (Hz) against its Ld, coloured by group\n"
    "  --output=FILE     write the table to FILE instead of standard output\n"
    "  --help            show this text\n"
    "\n"
    "Exit status: 0 every row a sound crystal, 1 some row failed, is not a\n"
    "physical crystal or has the wrong number of cells (the table is still\n"
    "complete), 2 wrong usage or a table that cannot be read (one line on\n"
    "standard error names the file and the line; nothing is written).\n";

std::string Shown(const std::string& path) { return path == "-" ? "standard input" : path; }

int Unreadable(const std::string& path, const sets::UnreadableTable& problem)
{
    std::cerr << "ldfo-calc: " << Shown(path);
    if (problem.Line > 0)
        std::cerr << ": line " << problem.Line;
    std::cerr << ": " << problem.what() << '\n';
    return 2;
}

int CannotWrite(const std::string& path)
{
    std::cerr << "ldfo-calc: " << path << ": cannot be written: " << std::strerror(errno) << '\n';
    return 2;
}

// Writes to standard output, or to the file, opened only once the table has
// been read so that an unreadable table leaves it alone. Returns 0, or 2
// when it cannot be written.
int WriteOutput(const std::string& path, const std::function<void(std::ostream&)>& write)
{
    std::ofstream file;
    if (!path.empty()) {
        file.open(path, std::ios::binary | std::ios::trunc);
        if (!file.is_open())
            return CannotWrite(path);
    }
    std::ostream& out = path.empty() ? std::cout : file;
    write(out);
    out.flush();
    if (!out)
        return CannotWrite(path.empty() ? "standard output" : path);
    return 0;
}

bool SameFile(const std::string& a, const std::string& b)
{
    struct stat first {
    }, second{};
    return stat(a.c_str(), &first) == 0 && stat(b.c_str(), &second) == 0 && first.st_dev == second.st_dev
        && first.st_ino == second.st_ino;
}

// Writing over the table while it is read would lose it.
std::string FileClash(const SetCommandLine& line)
{
    if (line.inputPath != "-") {
        if (!line.outputPath.empty() && SameFile(line.inputPath, line.outputPath))
            return "--output names the table being read";
        if (!line.plotPath.empty() && SameFile(line.inputPath, line.plotPath))
            return "--plot names the table being read";
    }
    if (!line.outputPath.empty()
        && (line.outputPath == line.plotPath || SameFile(line.outputPath, line.plotPath)))
        return "--output and --plot name the same file";
    return {};
}

int StatusOf(bool allSound) { return allSound ? 0 : 1; }

// Without matching or a picture, rows go out as they are read.
int Stream(const SetCommandLine& line, sets::TableInput& input)
{
    sets::TableReader reader(input, sets::ReadOptions{line.setTexts});
    bool allSound = true;
    const int written = WriteOutput(line.outputPath, [&](std::ostream& out) {
        sets::CrystalTableWriter writer(out, reader.Format(), reader.Header(), false);
        sets::CrystalRow row;
        while (reader.Next(row)) {
            allSound = allSound && row.IsSound();
            writer.Write(row);
        }
        writer.Flush();
    });
    return written != 0 ? written : StatusOf(allSound);
}

int Whole(const SetCommandLine& line, sets::TableInput& input)
{
    const sets::CrystalTable table = sets::ReadTable(input, sets::ReadOptions{line.setTexts});
    std::vector<sets::RowGroup> groups;
    if (line.match) {
        sets::MatchOptions match;
        match.groupSize = *line.match;
        match.ldTolerancePercent = line.ldTolerancePercent;
        match.maxSpreadHz = line.maxSpreadHz;
        groups = sets::MatchTable(table, match);
    }
    if (!line.plotPath.empty()) {
        std::ofstream plot(line.plotPath, std::ios::binary | std::ios::trunc);
        plot << sets::SetPlotSvg(table, groups);
        plot.flush();
        if (!plot)
            return CannotWrite(line.plotPath);
    }
    const int written = WriteOutput(line.outputPath, [&](std::ostream& out) {
        if (line.groups)
            sets::WriteGroupTable(out, table, groups);
        else
            sets::WriteResultTable(out, table, groups, line.match.has_value());
    });
    return written != 0 ? written : StatusOf(sets::AllSound(table));
}

}  // namespace

int RunSetCommand(int argc, const char* const* argv)
{
    const SetCommandLine line = ParseSetCommandLine(argc, argv);
    if (line.help) {
        std::cout << SetUsage;
        return 0;
    }
    const std::string problem = line.problem.empty() ? FileClash(line) : line.problem;
    if (!problem.empty()) {
        std::cerr << "ldfo-calc set: " << problem << " (see ldfo-calc set --help)\n";
        return 2;
    }
    if (line.separator)
        calc::SetDecimalSeparator(*line.separator);
    std::ios::sync_with_stdio(false);
    try {
        auto input = sets::TableInput::Open(line.inputPath);
        if (!line.match && line.plotPath.empty())
            return Stream(line, *input);
        return Whole(line, *input);
    } catch (const sets::UnreadableTable& problem) {
        return Unreadable(line.inputPath, problem);
    }
}

}  // namespace cli
