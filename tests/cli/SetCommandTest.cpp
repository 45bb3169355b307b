// ldfo-calc set as its users run it: every row bit for bit what ldfo-calc
// gives for the same six texts, the output table in the input's own format,
// the exit statuses and every unreadable-table message.
#include "RunLdfoCalc.h"
#include "cases/CrystalCases.h"

#include "calc/Cp1251.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>

namespace {

ProgramResult LdfoCalc(std::vector<std::string> arguments, const std::string& input = "")
{
    return RunLdfoCalc(std::move(arguments), input);
}

ProgramResult Set(std::vector<std::string> arguments, const std::string& table)
{
    arguments.insert(arguments.begin(), "set");
    return LdfoCalc(arguments, table);
}

std::string Shortest(double value)
{
    char text[32];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        lines.push_back(line);
    return lines;
}

std::vector<std::string> Split(const std::string& line, char delimiter)
{
    std::vector<std::string> cells(1);
    for (const char c : line) {
        if (c == delimiter)
            cells.emplace_back();
        else
            cells.back() += c;
    }
    return cells;
}

// What ldfo-calc prints for six texts: Ld, Cd (as fF) and Fo, or the message.
std::string SingleCrystal(const std::vector<std::string>& texts)
{
    std::vector<std::string> arguments{"--separator=.", "--quantities", "--"};
    arguments.insert(arguments.end(), texts.begin(), texts.end());
    const auto result = LdfoCalc(arguments);
    if (result.exitCode != 0)
        return result.err.substr(0, result.err.size() - 1);
    std::map<std::string, double> quantities;
    for (const auto& line : Lines(result.out)) {
        const auto equals = line.find('=');
        if (equals != std::string::npos && line.find(' ') == std::string::npos)
            quantities[line.substr(0, equals)] = std::strtod(line.c_str() + equals + 1, nullptr);
    }
    return Shortest(quantities["Ld"]) + "," + Shortest(quantities["Cd"] * 1000) + ","
        + Shortest(quantities["Fo"]);
}

TEST(LdfoCalcSet, EveryRowIsWhatLdfoCalcGivesForItsTexts)
{
    std::vector<std::vector<std::string>> rows;
    for (const auto& c : cases::CrystalCases())
        rows.push_back({Shortest(c.C1), Shortest(c.C2), Shortest(c.C3), Shortest(c.Cs), Shortest(c.F1),
                        Shortest(c.F2)});
    rows.push_back({"22", "820", "330", "6,3", "8862,531", "8866,043"});
    rows.push_back({"22", "820", "330", " 6.3 ", "1e400", "8866,043"});
    rows.push_back({"22", "820", "330", "6,3", "", "8866,043"});
    rows.push_back({"22.5", "1e3", "330", ".", "8,862531E3", "8866.0430"});
    std::string table = "C1,C2,C3,Cs,F1,F2\n";
    for (const auto& texts : rows) {
        std::string line;
        for (const auto& text : texts)
            line += (line.empty() ? "\"" : ",\"") + text + "\"";
        table += line + "\n";
    }
    const auto result = Set({"--separator=."}, table);
    EXPECT_EQ(result.exitCode, 1);
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), rows.size() + 1);
    EXPECT_EQ(lines[0], "C1,C2,C3,Cs,F1,F2,Ld_mH,Cd_fF,Fo_kHz,note");
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(table.substr(0, 0) + "row " + std::to_string(i + 1));
        // Cells holding "," come back quoted; the results follow the six cells.
        std::string rest = lines[i + 1];
        for (const auto& text : rows[i]) {
            const std::string cell = text.find(',') != std::string::npos ? "\"" + text + "\"" : text;
            ASSERT_EQ(rest.compare(0, cell.size() + 1, cell + ","), 0) << rest;
            rest = rest.substr(cell.size() + 1);
        }
        const std::string expected = SingleCrystal(rows[i]);
        if (rest.compare(0, 3, ",,,") == 0)
            EXPECT_EQ(rest.substr(3),
                      expected.find(',') != std::string::npos ? "\"" + expected + "\"" : expected);
        else
            EXPECT_EQ(rest.substr(0, expected.size()), expected);
    }
}

TEST(LdfoCalcSet, TheOutputKeepsTheInputsFormat)
{
    struct Case {
        std::string name, table, output;
        int exitCode;
    };
    const Case cases[] = {
        {"a byte-order mark and CRLF, separator in force in a \";\" table",
         "\xEF\xBB\xBF"
         "id;F1;F2\r\n7;8862,531;8866,043\r\n",
         "\xEF\xBB\xBF"
         "id;F1;F2;Ld_mH;Cd_fF;Fo_kHz;note\r\n"
         "7;8862,531;8866,043;13,71526750249538;23,51596012510526;8862,099725242651;\r\n",
         0},
        {"a first cell that starts with the byte-order mark's bytes, after blank lines, is quoted "
         "so that it does not become one",
         "\n\n\xEF\xBB\xBF"
         "id;F1;F2\n7;8862,531;8866,043\n",
         "\"\xEF\xBB\xBF"
         "id\";F1;F2;Ld_mH;Cd_fF;Fo_kHz;note\n"
         "7;8862,531;8866,043;13,71526750249538;23,51596012510526;8862,099725242651;\n",
         0},
        {"a tab table", "F1\tF2\n8862.531\t8866.043\n",
         "F1\tF2\tLd_mH\tCd_fF\tFo_kHz\tnote\n8862.531\t8866.043\t13,71526750249538\t23,51596012510526\t"
         "8862,099725242651\t\n",
         0},
        {"\".\" in a \",\" table, quotes kept where needed",
         "F1,F2,\"a, b\"\n\"8862,531\",8866.043,\"say \"\"hi\"\"\nthere\"\n",
         "F1,F2,\"a, b\",Ld_mH,Cd_fF,Fo_kHz,note\n\"8862,531\",8866.043,\"say \"\"hi\"\"\nthere\","
         "13.71526750249538,23.51596012510526,8862.099725242651,\n",
         0},
        {"code page 1251 stays code page 1251, the note too",
         "F1;F2;\xC8\xEC\xFF\n8862,531;88\xE5"
         "3;\xCA\xE2\xE0\xF0\xF6\n",
         "F1;F2;\xC8\xEC\xFF;Ld_mH;Cd_fF;Fo_kHz;note\n8862,531;88\xE5"
         "3;\xCA\xE2\xE0\xF0\xF6;;;;"
         "'88\xE5"
         "3' is not a valid floating point value.\n",
         1},
        {"UTF-8 stays UTF-8", "F1;F2;Имя\n8862,531;88е3;Кварц\n",
         "F1;F2;Имя;Ld_mH;Cd_fF;Fo_kHz;note\n8862,531;88е3;Кварц;;;;'88е3' is not a valid floating "
         "point value.\n",
         1},
        {"ragged rows: short ones padded, extra cells after the note",
         "F1,F2,x\n8862.531,8866.043\n8862.531,8866.043,1,2\n",
         "F1,F2,x,Ld_mH,Cd_fF,Fo_kHz,note\n8862.531,8866.043,,,,,ragged row: 2 cells where the header "
         "has 3\n"
         "8862.531,8866.043,1,,,,ragged row: 4 cells where the header has 3,2\n",
         1},
        {"swapped frequencies keep their numbers", "F1,F2\n8866.043,8862.531\n",
         "F1,F2,Ld_mH,Cd_fF,Fo_kHz,note\n8866.043,8862.531,-13.71526750249538,-23.492762212325438,"
         "8866.474082952262,not a physical crystal: Ld and Cd are not positive\n",
         1},
        {"blank lines skipped", "F1,F2\n\n\n8862.531,8866.043\n\n",
         "F1,F2,Ld_mH,Cd_fF,Fo_kHz,note\n8862.531,8866.043,13.71526750249538,23.51596012510526,8862."
         "099725242651,\n",
         0},
        {"only a header", "F1,F2\n", "F1,F2,Ld_mH,Cd_fF,Fo_kHz,note\n", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto result = Set({"--separator=,"}, c.table);
        EXPECT_EQ(result.out, c.output);
        EXPECT_EQ(result.err, "");
        EXPECT_EQ(result.exitCode, c.exitCode);
    }
}

TEST(LdfoCalcSet, ADecimalSeparatorBeyondAsciiInBothEncodings)
{
    const auto utf8 = Set({"--separator=ж", "--Cs=6ж3"}, "F1;F2\n8862ж531;8866ж043\n");
    EXPECT_EQ(Lines(utf8.out).at(1),
              "8862ж531;8866ж043;13ж71526750249538;23ж51596012510526;8862ж099725242651;");
    const auto cp1251 = Set({"--separator=ж", "--Cs=6ж3"},
                            "F1;F2;\xC8\n8862\xE6"
                            "531;8866\xE6"
                            "043;\n");
    EXPECT_EQ(Lines(cp1251.out).at(1),
              "8862\xE6"
              "531;8866\xE6"
              "043;;13\xE6"
              "71526750249538;23\xE6"
              "51596012510526;8862\xE6"
              "099725242651;");
}

TEST(LdfoCalcSet, SetTextsForMissingColumns)
{
    const auto result = Set({"--separator=.", "--C1=20", "--C2=800", "--C3=300", "--Cs=5"},
                            "F1,F2\n8862.531,8866.043\n");
    EXPECT_EQ(Lines(result.out).at(1),
              "8862.531,8866.043," + SingleCrystal({"20", "800", "300", "5", "8862.531", "8866.043"})
                  + ",");
    const auto bad = Set({"--C3=x"}, "F1,F2\n8862.531,8866.043\n");
    EXPECT_EQ(bad.exitCode, 1);
    EXPECT_EQ(Lines(bad.out).at(1), "8862.531,8866.043,,,,'x' is not a valid floating point value.");
}

TEST(LdfoCalcSet, UnreadableTablesAndWrongUsage)
{
    struct Case {
        std::vector<std::string> arguments;
        std::string table, message;
    };
    const std::string bigLine(10'000'000, 'x');
    const std::string NoF1 =
        "no F1 column for oscillator readings, and no Fs, Lm or Cm column for motional parameters";
    const Case cases[] = {
        {{}, "", "ldfo-calc: standard input: line 1: no header: the table is empty"},
        {{}, "\n\r\n", "ldfo-calc: standard input: line 1: no header: the table is empty"},
        {{}, "F2;C1\n1;2\n", "ldfo-calc: standard input: line 1: " + NoF1},
        {{},
         "\nF1 (kHz),x\n",
         "ldfo-calc: standard input: line 2: no F2 column for oscillator readings, and no Fs, Lm "
         "or Cm column for motional parameters"},
        {{},
         "F1,F2,Cs,cs pF\n",
         "ldfo-calc: standard input: line 1: columns 3 (\"Cs\") and 4 (\"cs pF\") have the "
         "same name"},
        {{},
         "F1,F2\n1,2\n\n\"3,4\n5,6\n",
         "ldfo-calc: standard input: line 4: a quote opened here is never closed"},
        {{},
         bigLine,
         "ldfo-calc: standard input: line 1: no F1 or F2 column for oscillator readings, and no Fs, Lm "
         "or Cm column for motional parameters"},
        {{"/nonexistent/t.csv"},
         "",
         "ldfo-calc: /nonexistent/t.csv: cannot be read: No such file or directory"},
        {{"/"}, "", "ldfo-calc: /: cannot be read: Is a directory"},
        {{"--match=1"},
         "F1,F2\n",
         "ldfo-calc set: --match takes a whole number of crystals, 2 or more (see ldfo-calc "
         "set --help)"},
        {{"--groups"},
         "F1,F2\n",
         "ldfo-calc set: --ld-tolerance, --max-spread and --groups need --match (see "
         "ldfo-calc set --help)"},
        {{"--match=2", "--ld-tolerance=-1"},
         "F1,F2\n",
         "ldfo-calc set: --ld-tolerance takes a percentage, 0 or more "
         "(see ldfo-calc set --help)"},
        {{"--match=2", "--max-spread=x"},
         "F1,F2\n",
         "ldfo-calc set: --max-spread takes a frequency in Hz, 0 or more "
         "(see ldfo-calc set --help)"},
        {{"a.csv", "b.csv"},
         "",
         "ldfo-calc set: set reads one table; two files given (see ldfo-calc set --help)"},
        {{"--frobnicate"}, "", "ldfo-calc set: unknown option --frobnicate (see ldfo-calc set --help)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        const auto result = Set(c.arguments, c.table);
        EXPECT_EQ(result.exitCode, 2);
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err, c.message + "\n");
    }
}

TEST(LdfoCalcSet, HugeLinesAndCells)
{
    // A 10 MB data line, and a cell of a million characters that is F1.
    const std::string longNote(10'000'000, 'n');
    const auto longLine = Set({}, "F1,F2,note\n8862.531,8866.043," + longNote + "\n");
    EXPECT_EQ(longLine.exitCode, 0);
    EXPECT_EQ(longLine.out,
              "F1,F2,note,Ld_mH,Cd_fF,Fo_kHz,note\n8862.531,8866.043," + longNote
                  + ",13.71526750249538,23.51596012510526,8862.099725242651,\n");
    const std::string digits(1'000'000, '9');
    const auto longCell = Set({}, "F2,F1\n8866.043,\"" + digits + "\"\n");
    EXPECT_EQ(longCell.exitCode, 1);
    EXPECT_EQ(longCell.out,
              "F2,F1,Ld_mH,Cd_fF,Fo_kHz,note\n8866.043," + digits + ",,,,'" + digits
                  + "' is not a valid floating point value.\n");
}

const std::string MatchTable = "id;F1;F2;C0\n"
                               "a;8862,531;8866,043;3,1\n"  // Fo 8862.0997
                               "b;8862,601;8866,090;3,2\n"  // Fo 8862.1726
                               "c;8862,540;8866,050;3\n"    // Fo 8862.1090
                               "d;8866,043;8862,531;3\n"    // not physical
                               "e;8862,560;8866,075;3\n"    // Fo 8862.1284
                               "f;8862,610;8866,125;3\n";   // Fo 8862.1784

TEST(LdfoCalcSet, MatchedGroupsInTheTableAndOnTheirOwn)
{
    const auto table = Set({"--separator=,", "--match=2"}, MatchTable);
    EXPECT_EQ(table.exitCode, 1);
    const auto lines = Lines(table.out);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0], "id;F1;F2;C0;Ld_mH;Cd_fF;Fo_kHz;group;note");
    std::vector<std::string> groupColumn;
    for (std::size_t i = 1; i < lines.size(); ++i)
        groupColumn.push_back(Split(lines[i], ';').at(7));
    EXPECT_EQ(groupColumn, (std::vector<std::string>{"2", "1", "2", "", "", "1"}));

    const auto groups = Set({"--separator=,", "--match=2", "--groups"}, MatchTable);
    const auto groupLines = Lines(groups.out);
    ASSERT_EQ(groupLines.size(), 3u);
    EXPECT_EQ(groupLines[0], "group;spread_Hz;Fo_mean_kHz;Ld_min_mH;Ld_max_mH;members");
    // The spread and the mean in double from the members' stored Fo.
    const double foB = 8862.172550275112, foF = 8862.178356760503;
    const auto comma = [](std::string text) { return text.replace(text.find('.'), 1, ","); };
    EXPECT_EQ(groupLines[1],
              "1;" + comma(Shortest((foF - foB) * 1000)) + ";" + comma(Shortest((foB + foF) / 2))
                  + ";13,70343728034556;13,805589448339653;b f");
    EXPECT_EQ(Split(groupLines[2], ';').at(5), "a c");

    // b and f differ by 0.75 % in Ld: under a 0.5 % tolerance e pairs with f.
    const auto tolerant =
        Set({"--separator=,", "--match=2", "--groups", "--ld-tolerance=0,5"}, MatchTable);
    const auto tolerantLines = Lines(tolerant.out);
    ASSERT_EQ(tolerantLines.size(), 3u);
    EXPECT_EQ(Split(tolerantLines[1], ';').at(5), "a c");
    EXPECT_EQ(Split(tolerantLines[2], ';').at(5), "e f");

    // With a tight spread only the first; with no id column, row numbers.
    const auto tight = Set({"--separator=.", "--match=2", "--groups", "--max-spread=9.3"},
                           "F1,F2\n8862.531,8866.043\n8862.601,8866.090\n8862.540,8866.050\n");
    EXPECT_EQ(Lines(tight.out).size(), 2u);
    EXPECT_EQ(Split(Lines(tight.out).at(1), ',').at(5), "1 3");
    EXPECT_EQ(tight.exitCode, 0);
}

TEST(LdfoCalcSet, OutputAndPlotFiles)
{
    const std::string folder = ::testing::TempDir();
    const std::string output = folder + "set-output.csv", plot = folder + "set-plot.svg";
    const auto result = Set({"--match=2", "--output=" + output, "--plot=" + plot}, MatchTable);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    std::ifstream written(output);
    std::stringstream content;
    content << written.rdbuf();
    EXPECT_EQ(Lines(content.str()).size(), 7u);
    std::ifstream svg(plot);
    std::stringstream picture;
    picture << svg.rdbuf();
    EXPECT_EQ(picture.str().rfind("<?xml", 0), 0u);
    EXPECT_NE(picture.str().find(">G1 "), std::string::npos);
    EXPECT_NE(picture.str().find("Not drawn: 1 row is not a physical crystal."), std::string::npos);
    std::remove(output.c_str());
    std::remove(plot.c_str());

    // A file reads as standard input does; neither output may be the table
    // itself, nor the other output.
    {
        std::ofstream(output) << MatchTable;
    }
    EXPECT_EQ(Set({"--match=2", output}, "").out, Set({"--match=2"}, MatchTable).out);
    const std::pair<std::vector<std::string>, std::string> clashes[] = {
        {{"--output=" + output, output}, "--output names the table being read"},
        {{"--plot=" + output, output}, "--plot names the table being read"},
        {{"--output=" + plot, "--plot=" + plot}, "--output and --plot name the same file"},
    };
    for (const auto& [arguments, problem] : clashes) {
        const auto clash = Set(arguments, "");
        EXPECT_EQ(clash.exitCode, 2);
        EXPECT_EQ(clash.err, "ldfo-calc set: " + problem + " (see ldfo-calc set --help)\n");
    }
    std::ifstream kept(output);
    std::stringstream keptContent;
    keptContent << kept.rdbuf();
    EXPECT_EQ(keptContent.str(), MatchTable);
    std::remove(output.c_str());

    const auto unwritable = Set({"--output=/nonexistent/out.csv"}, MatchTable);
    EXPECT_EQ(unwritable.exitCode, 2);
    EXPECT_EQ(unwritable.err,
              "ldfo-calc: /nonexistent/out.csv: cannot be written: No such file or directory\n");
}

// A crystal tester's script writes SI units under a header of its own.
const std::string ScriptTable = "PART,FS,CM,LM,RM,QU,CO\n"
                                "X1,7027674,1.4946e-14,0.034316,18.39,82396,3.2514e-12\n"
                                "X2,7027590,1.5040e-14,0.034102,16.8,89631,3.3120e-12\n"
                                "X3,7027712,1.497e-14,0.034521,21.05,72414,3.2871e-12\n"
                                "X4,7027655,1.5091e-14,0.033987,17.44,86051,3.2203e-12\n"
                                "X5,7.027801,1.4765e-14,0.034735,19.92,76998,3.4015e-12\n";

TEST(LdfoCalcSet, MotionalParametersInAScriptsFormat)
{
    const auto result = Set({"--separator=,", "--match=2"}, ScriptTable);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_EQ(
        result.out,
        "PART,FS,CM,LM,RM,QU,CO,Ld_mH,Cd_fF,Fo_kHz,group,note\n"
        "X1,7027674,1.4946e-14,0.034316,18.39,82396,3.2514e-12,34.316,14.94584209931602,7027.674,1,\n"
        "X2,7027590,1.5040e-14,0.034102,16.8,89631,3.3120e-12,34.102000000000004,15.039991155493336,"
        "7027.59,2,\n"
        "X3,7027712,1.497e-14,0.034521,21.05,72414,3.2871e-12,34.521,14.856926827870081,7027.712,2,"
        "\"Cm differs by 0,761 % from Cd_fF, the Cm that Fs and Lm give\"\n"
        "X4,7027655,1.5091e-14,0.033987,17.44,86051,3.2203e-12,33.987,15.090602016697,7027.655,1,\n"
        "X5,7.027801,1.4765e-14,0.034735,19.92,76998,3.4015e-12,34.735,14765020325177.809,"
        "0.007027801,,\"Fs has no unit, so 7.027801 is read in Hz: far below a crystal's, probably "
        "MHz; Cm differs by 100 % from Cd_fF, the Cm that Fs and Lm give\"\n");
    const auto groups = Set({"--match=2", "--groups"}, ScriptTable);
    EXPECT_EQ(Split(Lines(groups.out).at(1), ',').at(5), "X1 X4");
}

// Its own output read again gives the same bytes, whatever it was made
// with; a result column is not carried twice.
TEST(LdfoCalcSet, ItsOwnOutputReadsBackTheSame)
{
    const std::pair<std::vector<std::string>, std::string> runs[] = {
        {{"--separator=,"}, ScriptTable},
        {{"--separator=,", "--match=2"}, ScriptTable},
        {{"--separator=,", "--match=2"}, MatchTable},
        {{"--separator=,"}, "id;F1;F2;note\n7;8862,531;8866,043;mine\n8;8866,043;8862,531;x\n"},
        {{"--separator=."}, "\xEF\xBB\xBFName\tFs (MHz)\tLm mH\r\nA\t7.027674\t34.316\r\nB\tx\t34\r\n"},
    };
    for (const auto& [arguments, table] : runs) {
        SCOPED_TRACE(table);
        const auto first = Set(arguments, table);
        const auto second = Set(arguments, first.out);
        EXPECT_EQ(second.out, first.out);
        EXPECT_EQ(second.exitCode, first.exitCode);
        EXPECT_EQ(Lines(first.out).at(0).find("Ld_mH", Lines(first.out)[0].find("Ld_mH") + 1),
                  std::string::npos);
    }
    // Matching added later puts its column before the note; without
    // matching, a group column keeps what it holds.
    const auto plain = Set({}, "F1,F2\n8862.531,8866.043\n8862.601,8866.090\n");
    const auto matched = Set({"--match=2"}, plain.out);
    EXPECT_EQ(Lines(matched.out).at(0), "F1,F2,Ld_mH,Cd_fF,Fo_kHz,group,note");
    EXPECT_EQ(Split(Lines(matched.out).at(1), ',').at(5), "1");
    EXPECT_EQ(Set({}, matched.out).out, matched.out);
}

TEST(LdfoCalcSet, Help)
{
    const auto help = LdfoCalc({"set", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_EQ(help.out.rfind("Usage: ldfo-calc set ", 0), 0u);
    EXPECT_NE(LdfoCalc({"--help"}).out.find("ldfo-calc set --help"), std::string::npos);
}

}  // namespace
