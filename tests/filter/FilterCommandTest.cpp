#include "cli/RunLdfoCalc.h"

#include "MeasuredTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <sstream>
#include <unistd.h>

namespace {

// The first `count` cells of every line.
std::string FirstCells(const std::string& table, int count)
{
    std::istringstream lines(table);
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        std::size_t end = 0;
        for (int i = 0; i < count && end != std::string::npos; ++i)
            end = line.find(';', end + (i > 0));
        kept += line.substr(0, end) + '\n';
    }
    return kept;
}

// Ten crystals as a crystal tester's script writes them: PART, FS, CM, LM,
// RM, QU, CO in SI units.
std::string MotionalTable()
{
    std::ifstream file(LDFO_FILTER_TABLES "/motional-10.csv", std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

std::vector<std::string> All(const std::string& json, const std::string& name)
{
    std::vector<std::string> values;
    const std::regex field("\"" + name + "\": ([^,}\\]]+)");
    for (auto it = std::sregex_iterator(json.begin(), json.end(), field); it != std::sregex_iterator();
         ++it)
        values.push_back((*it)[1]);
    return values;
}

ProgramResult Filter(std::vector<std::string> arguments, const std::string& input)
{
    arguments.insert(arguments.begin(), {"filter", "--separator=,"});
    return RunLdfoCalc(std::move(arguments), input);
}

std::string Field(const std::string& json, const std::string& name)
{
    std::smatch match;
    std::regex_search(json, match, std::regex("\"" + name + "\": ([^,}\\]]+)"));
    return match[1];
}

TEST(FilterCommand, UsageErrorsAreOneLineAndNothingOnStandardOutput)
{
    const std::string table = MeasuredTable();
    const std::string oneCrystal = table.substr(0, table.find("Q2;"));
    const std::string thirteen = table + "P13;8862,517;8865,955;3,71\n";
    std::string seventeen = table;
    for (int i = 13; i <= 17; ++i)
        seventeen += "P" + std::to_string(i) + ";8862,517;8865,955;3,71\n";
    struct Case {
        std::vector<std::string> arguments;
        std::string input;
        std::string message;
    };
    const Case cases[] = {
        {{"--type=chebyshev"}, table, "--bandwidth is required"},
        {{"--bandwidth=0"}, table, "--bandwidth takes a frequency in Hz above 0"},
        {{"--bandwidth=-2400"}, table, "--bandwidth takes a frequency in Hz above 0"},
        {{"--bandwidth=2,4k"}, table, "--bandwidth takes a frequency in Hz above 0"},
        {{"--bandwidth=2400", "--type=butterworth", "--ripple=0.5"},
         table,
         "--ripple needs --type=chebyshev"},
        {{"--bandwidth=2400", "--ripple=0.5", "--type=cohn"}, table, "--ripple needs --type=chebyshev"},
        {{"--bandwidth=2400", "--ripple=0"},
         table,
         "--ripple takes a ripple in dB above 0 and at most 3"},
        {{"--bandwidth=2400", "--type=cohn", "--bandwidth-at=ripple"},
         table,
         "--bandwidth-at=ripple needs --type=chebyshev"},
        {{"--bandwidth=2400", "--type=elliptic"},
         table,
         "--type takes chebyshev, butterworth, cohn, qer, gaussian, bessel or legendre"},
        {{"--bandwidth=2400", "--type=cohn", "--predistort"},
         table,
         "--predistort needs --type=chebyshev or --type=butterworth"},
        {{"--bandwidth=2400", "--predistort", "--type=bessel"},
         table,
         "--predistort needs --type=chebyshev or --type=butterworth"},
        {{"--bandwidth=2400", "--type=qer", "--poles=6", "--predistort"},
         table,
         "--predistort needs --type=chebyshev or --type=butterworth"},
        {{"--bandwidth=2400", "--type=gaussian", "--poles=13"},
         table,
         "--type=gaussian takes 2 to 12 poles, not --poles=13"},
        {{"--bandwidth=2400", "--type=legendre"},
         thirteen,
         "--type=legendre takes 2 to 12 poles; the table gives 13 sound crystals"},
        {{"--bandwidth=2400", "--poles=1"},
         table,
         "--poles takes a whole number of crystals from 2 to 16"},
        {{"--bandwidth=2400", "--poles=17"},
         table,
         "--poles takes a whole number of crystals from 2 to 16"},
        {{"--bandwidth=2400", "--group=2"},
         table,
         "--group, --ld-tolerance and --max-spread need --poles"},
        {{"--bandwidth=2400", "--poles=6", "--group=3"},
         table,
         "no group 3 of 6 crystals: the table gives 2"},
        {{"--bandwidth=2400", "--poles=4", "--max-spread=1"},
         table,
         "no group 1 of 4 crystals: the table gives 0"},
        {{"--bandwidth=2400"},
         oneCrystal,
         "a ladder takes 2 to 16 crystals; the table gives 1 sound ones"},
        {{"--bandwidth=2400"},
         seventeen,
         "a ladder takes 2 to 16 crystals; the table gives 17 sound ones"},
        {{"--bandwidth=2400", "--poles=4", "--termination=50"},
         table,
         "the termination 50 ohm is below the end "},
        // Too wide to tune as well: still the termination's fault, and --fit too.
        {{"--bandwidth=15000", "--termination=1"}, table, "the termination 1 ohm is below the end "},
        {{"--bandwidth=15000", "--fit", "--termination=1"},
         table,
         "the termination 1 ohm is below the end "},
        {{"--bandwidth=2400", "--match=4"}, table, "unknown option --match=4"},
        // QER takes N + 2 crystals: its order, the table and the group name the options.
        {{"--bandwidth=2400", "--type=qer", "--poles=13"},
         table,
         "--poles takes 2 to 12 poles with --type=qer (N + 2 crystals)"},
        {{"--bandwidth=2400", "--type=qer"},
         table.substr(0, table.find("Q4;")),
         "--type=qer takes N + 2 crystals for N poles, 4 to 14; the table gives 3 sound ones"},
        {{"--bandwidth=2400", "--type=qer", "--poles=12"},
         table,
         "no group 1 of 14 crystals: the table gives 0 (--type=qer takes N + 2 crystals for --poles=N)"},
        {{"--bandwidth=2400", "--type=qer", "--ripple=0.1"}, table, "--ripple needs --type=chebyshev"},
        {{"--bandwidth=2400", "--ld-tolerance=x", "--poles=4"},
         table,
         "--ld-tolerance takes a percentage, 0 or more"},
    };
    for (const auto& [arguments, input, message] : cases) {
        const auto result = Filter(arguments, input);
        const std::string shown = arguments.back();
        EXPECT_EQ(result.exitCode, 2) << shown;
        EXPECT_EQ(result.out, "") << shown;
        EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1)
            << shown << ": " << result.err;
        EXPECT_EQ(result.err.rfind("ldfo-calc filter: " + message, 0), 0u)
            << shown << ": " << result.err;
    }
}

TEST(FilterCommand, TablesThatCannotBeUsed)
{
    const std::string table = MeasuredTable();
    const auto noF1 = Filter({"--bandwidth=2400"}, "id;F2\nQ1;8865,955\n");
    EXPECT_EQ(noF1.exitCode, 2);
    EXPECT_EQ(noF1.out, "");
    EXPECT_EQ(noF1.err,
              "ldfo-calc: standard input: line 1: no F1 column for oscillator readings, "
              "and no Fs, Lm or Cm column for motional parameters\n");

    std::string badC0 = table;
    badC0.replace(badC0.find("3,44"), 4, "3.4.4");
    const auto c0 = Filter({"--bandwidth=2400"}, badC0);
    EXPECT_EQ(c0.exitCode, 2);
    EXPECT_EQ(c0.out, "");
    EXPECT_EQ(c0.err,
              "ldfo-calc: standard input: line 3: C0: '3,4.4' is not a valid floating point value.\n");
}

// The crystals are the set's: same ids, same exact numbers, group 1 of
// --match in table order; a row that is not sound stays out.
TEST(FilterCommand, TheCrystalsAreTheSetsOwn)
{
    std::string table = MeasuredTable();
    const auto json = Filter({"--bandwidth=2400", "--poles=6", "--json"}, table);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(json.err, "");
    std::vector<std::string> ids;
    const std::regex id("\"id\": \"([^\"]+)\"");
    for (auto it = std::sregex_iterator(json.out.begin(), json.out.end(), id);
         it != std::sregex_iterator(); ++it)
        ids.push_back((*it)[1]);
    EXPECT_EQ(ids, (std::vector<std::string>{"Q1", "Q2", "Q3", "Q6", "Q8", "Q10"}));
    const auto set = RunLdfoCalc({"set", "--separator=,"}, table);
    // Q1's Ld_mH as set writes it (the fifth cell), with its mark turned to "."
    std::smatch q1;
    ASSERT_TRUE(std::regex_search(set.out, q1, std::regex("\nQ1;[^;]*;[^;]*;[^;]*;([^;]*);")));
    EXPECT_EQ(Field(json.out, "Ld_mH"), std::regex_replace(q1[1].str(), std::regex(","), "."));
    EXPECT_EQ(Field(json.out, "C0_pF"), "3.71");

    table.replace(table.find("8862,558;8866,101"), 17, "8866,101;8862,558");
    const auto swapped = Filter({"--bandwidth=2400", "--json"}, table);
    EXPECT_EQ(swapped.exitCode, 0);
    EXPECT_EQ(swapped.out.find("\"Q2\""), std::string::npos);
    EXPECT_NE(swapped.out.find("\"Q12\""), std::string::npos);
    EXPECT_EQ(swapped.err,
              "ldfo-calc filter: warning: 1 row is not a sound crystal and stays out of the ladder\n");
}

TEST(FilterCommand, WithoutC0OneWarningAndC0FromTheOption)
{
    const std::string table = FirstCells(MeasuredTable(), 3);
    const auto warned = Filter({"--bandwidth=500", "--poles=4", "--type=butterworth"}, table);
    EXPECT_EQ(warned.exitCode, 0);
    EXPECT_EQ(warned.err,
              "ldfo-calc filter: warning: no C0 column and no --c0, so C0 is taken as 0: the real "
              "filter will come out narrower\n");
    const auto given = Filter({"--bandwidth=500", "--poles=4", "--c0=3,6", "--json"}, table);
    EXPECT_EQ(given.err, "");
    EXPECT_EQ(Field(given.out, "C0_pF"), "3.6");
}

// Fit brings the simulated bandwidth within 0.1 % whatever the type; the
// text table, the netlist and the picture come out alongside.
TEST(FilterCommand, FitAndTheFiles)
{
    const std::string table = MeasuredTable();
    for (const char* type : {"--type=chebyshev", "--type=butterworth", "--type=cohn"}) {
        const auto json =
            Filter({"--bandwidth=2400", "--poles=8", "--fit", "--json", "--qu=150000", type}, table);
        ASSERT_EQ(json.exitCode, 0) << json.err;
        EXPECT_NEAR(std::stod(Field(json.out, "bandwidth_Hz")), 2400, 2.4) << type;
    }
    char spice[] = "/tmp/ldfo-filter-XXXXXX";
    const int fd = mkstemp(spice);
    ASSERT_GE(fd, 0);
    close(fd);
    const std::string plot = std::string(spice) + ".svg";
    const auto text = Filter({"--bandwidth=2400", "--poles=6", "--termination=600",
                              "--spice=" + std::string(spice), "--plot=" + plot},
                             table);
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("mesh frequency fd"), std::string::npos);
    EXPECT_NE(text.out.find("shunt Cp"), std::string::npos);
    EXPECT_NE(text.out.find("none"), std::string::npos);
    std::ifstream netlist(spice), picture(plot);
    std::string first;
    std::getline(netlist, first);
    EXPECT_EQ(first, "* Chebyshev 0.1 dB, 6 poles, 2400 Hz at the 3 dB points");
    std::getline(picture, first);
    EXPECT_EQ(first, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    std::remove(spice);
    std::remove(plot.c_str());
}

TEST(FilterCommand, DesignsThatCannotBeMade)
{
    const std::string table = MeasuredTable();
    struct Case {
        std::vector<std::string> arguments;
        std::string message;
    };
    const Case cases[] = {
        {{"--bandwidth=0,1"},
         "a ladder of these crystals takes a bandwidth from 0.88620415316904 to "
         "88620.41531690401 Hz, not 0.1\n"},
        {{"--bandwidth=1e9"},
         "a ladder of these crystals takes a bandwidth from 0.88620415316904 to "
         "88620.41531690401 Hz, not 1e+09\n"},
        {{"--bandwidth=40000", "--poles=4"},
         "no mesh frequency: below their antiresonance these crystals cannot "
         "tune every mesh for a 40000 Hz band"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = Filter(arguments, table);
        EXPECT_EQ(result.exitCode, 1) << arguments[0];
        EXPECT_EQ(result.out, "");
        EXPECT_EQ(result.err.rfind("ldfo-calc filter: " + message, 0), 0u) << result.err;
    }
}

// Each crystal's loss is its own Rm, else its own Qu as w Lm / Q, else
// --qu, else none; C0 is its own too, from SI units. The band is wide
// enough for their Q, so that no warning about the loss comes with it.
TEST(FilterCommand, MotionalParametersWithTheirOwnLoss)
{
    std::string table = MotionalTable();
    const auto own = Filter({"--bandwidth=1500", "--poles=4", "--json"}, table);
    ASSERT_EQ(own.exitCode, 0) << own.err;
    EXPECT_EQ(own.err, "");
    EXPECT_EQ(All(own.out, "id"), (std::vector<std::string>{"\"X1\"", "\"X3\"", "\"X6\"", "\"X8\""}));
    EXPECT_EQ(All(own.out, "Rm_ohm"), (std::vector<std::string>{"18.39", "21.05", "15.73", "18.07"}));
    EXPECT_EQ(All(own.out, "loss_from"), std::vector<std::string>(4, "\"Rm\""));
    EXPECT_EQ(All(own.out, "C0_pF"), (std::vector<std::string>{"3.2514", "3.2871", "3.265", "3.3342"}));

    // X3 without Rm takes its Qu, X6 without either takes --qu.
    table.replace(table.find(",21.05,"), 7, ",,");
    table.replace(table.find(",15.73,96257,"), 13, ",,,");
    const auto mixed = Filter({"--bandwidth=1500", "--poles=4", "--json", "--qu=50000"}, table);
    ASSERT_EQ(mixed.exitCode, 0) << mixed.err;
    EXPECT_EQ(All(mixed.out, "loss_from"),
              (std::vector<std::string>{"\"Rm\"", "\"Qu\"", "\"option\"", "\"Rm\""}));
    const auto rm = All(mixed.out, "Rm_ohm");
    EXPECT_NEAR(std::stod(rm.at(1)), 2 * 3.141592653589793 * 7027712 * 0.034521 / 72414, 1e-9);
    EXPECT_NEAR(std::stod(rm.at(2)), 2 * 3.141592653589793 * 7027688 * 0.03429 / 50000, 1e-9);

    // More loss, more insertion loss; lossless without any of them.
    const auto none = Filter({"--bandwidth=1500", "--poles=4", "--json"}, table);
    EXPECT_EQ(All(none.out, "Rm_ohm").at(2), "null");
    EXPECT_EQ(All(none.out, "loss_from").at(2), "\"none\"");
    EXPECT_GT(std::stod(Field(mixed.out, "loss_dB")), std::stod(Field(none.out, "loss_dB")));

    const auto text = Filter({"--bandwidth=1500", "--poles=4", "--qu=50000"}, table);
    EXPECT_NE(text.out.find("Rm_ohm"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("  Qu\n"), std::string::npos);
    EXPECT_NE(text.out.find("  option\n"), std::string::npos);
    EXPECT_NE(text.out.find("each with its own loss, else Qu 50000:"), std::string::npos);

    // A C0 cell left empty: that crystal's C0 from --c0, else 0 with a warning.
    table.replace(table.find(",3.2514e-12"), 11, ",");
    const auto noC0 = Filter({"--bandwidth=1500", "--poles=4", "--json"}, table);
    EXPECT_EQ(All(noC0.out, "C0_pF").at(0), "0");
    EXPECT_EQ(noC0.err,
              "ldfo-calc filter: warning: a crystal has no C0 and there is no --c0, so its C0 is "
              "taken as 0: the real filter will come out narrower\n");
    const auto optionC0 = Filter({"--bandwidth=1500", "--poles=4", "--json", "--c0=3,3"}, table);
    EXPECT_EQ(All(optionC0.out, "C0_pF"),
              (std::vector<std::string>{"3.3", "3.2871", "3.265", "3.3342"}));
    EXPECT_EQ(optionC0.err, "");
}

// A QER of eight poles from the ten crystals of a real set: the end meshes
// hold two unequal crystals each, shown, written and simulated as they are.
TEST(FilterCommand, QerOfARealSet)
{
    const std::string table = MotionalTable();
    const std::vector<std::string> qer{"--type=qer", "--poles=8", "--bandwidth=1500"};
    auto withJson = qer;
    withJson.insert(withJson.end(), {"--json", "--parts=E24", "--tolerance=1", "--trials=20"});
    const auto json = Filter(withJson, table);
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto ids = All(json.out, "id");
    ASSERT_EQ(ids.size(), 10u) << json.out;
    EXPECT_EQ(ids.front(), "\"X1\"");
    EXPECT_EQ(ids.back(), "\"X10\"");
    std::size_t meshesOfTwo = 0;
    for (auto at = json.out.find("\"parallel\": {"); at != std::string::npos;
         at = json.out.find("\"parallel\": {", at + 1))
        ++meshesOfTwo;
    EXPECT_EQ(meshesOfTwo, 2u);
    EXPECT_EQ(All(json.out, "coupling_pF").size(), 1u);
    EXPECT_NE(json.out.find("\"qer\": {\"k\": 0.52"), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"tolerance\": {"), std::string::npos);

    char path[] = "/tmp/ldfo-qer-XXXXXX.cir";
    const int fd = mkstemps(path, 4);
    ASSERT_GE(fd, 0);
    close(fd);
    auto withSpice = qer;
    withSpice.push_back(std::string("--spice=") + path);
    const auto text = Filter(withSpice, table);
    std::ifstream file(path);
    std::ostringstream netlist;
    netlist << file.rdbuf();
    std::remove(path);
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("QER, 8 poles (10 crystals), 1500 Hz"), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n1     X2 "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("\n8     X10 "), std::string::npos) << text.out;
    EXPECT_NE(text.out.find("in parallel"), std::string::npos);
    EXPECT_NE(text.out.find("QER prototype      k 0.52"), std::string::npos);
    EXPECT_NE(netlist.str().find("* mesh 1: crystals X1 and X2 in parallel\n"), std::string::npos);
    EXPECT_NE(netlist.str().find("\nLQ8b "), std::string::npos);
    EXPECT_NE(netlist.str().find("\nRQ8b "), std::string::npos);
}

TEST(FilterCommand, HelpExplainsIt)
{
    const auto help = RunLdfoCalc({"filter", "--help"});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_NE(help.out.find("ripples strongly"), std::string::npos);
    EXPECT_NE(help.out.find("--bandwidth-at"), std::string::npos);
    EXPECT_NE(help.out.find("--parts=E24 --parallel --tolerance=2 --fo-error=1"), std::string::npos);
    EXPECT_NE(help.out.find("--measured=FILE"), std::string::npos);
    EXPECT_NE(help.out.find("qer"), std::string::npos);
    EXPECT_EQ(help.err, "");
}

}  // namespace
