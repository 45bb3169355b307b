// ldfo-calc filter --system=OHM as its user runs it: the ends matched to
// the system in the text, the JSON, the parts and the measured check.
#include "cli/RunLdfoCalc.h"

#include "MeasuredTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <regex>
#include <unistd.h>

namespace {

ProgramResult Filter(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"filter", "--separator=,", "--bandwidth=2400", "--poles=6"});
    return RunLdfoCalc(std::move(arguments), MeasuredTable());
}

std::string Field(const std::string& json, const std::string& name)
{
    std::smatch match;
    std::regex_search(json, match, std::regex("\"" + name + "\": ([^,}\\]]+)"));
    return match[1];
}

TEST(FilterSystem, ASystemOfNoResistanceIsWrongUsage)
{
    for (const char* option :
         {"--system=0", "--system=-50", "--system=50R", "--system=", "--system=nan"}) {
        const auto result = Filter({option});
        EXPECT_EQ(result.exitCode, 2) << option;
        EXPECT_EQ(result.out, "") << option;
        EXPECT_EQ(result.err,
                  "ldfo-calc filter: --system takes a resistance in ohms above 0 (see ldfo-calc "
                  "filter --help)\n")
            << option;
    }
}

// The text lists each end's network and the JSON holds the same values;
// the R matched is the end's source or load without the system.
TEST(FilterSystem, TheTextAndTheJsonGiveEachEndsNetwork)
{
    const auto plain = Filter({"--json"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    const std::string source = Field(plain.out, "source_ohm"), load = Field(plain.out, "load_ohm");

    const auto json = Filter({"--system=50", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_EQ(Field(json.out, "source_ohm"), "50");
    EXPECT_EQ(Field(json.out, "load_ohm"), "50");
    const std::regex matching(
        R"("matching": \{"system_ohm": 50, "ends": \[\{"end_ohm": ([0-9.]+), "C_pF": ([0-9.]+), "L_uH": ([0-9.]+), "reactance_ohm": ([0-9.]+), "capacitor_across": "filter"\}, )"
        R"(\{"end_ohm": ([0-9.]+), "C_pF": ([0-9.]+), "L_uH": ([0-9.]+), "reactance_ohm": ([0-9.]+), "capacitor_across": "filter"\}\]\}, "design_bandwidth_Hz": )");
    std::smatch values;
    ASSERT_TRUE(std::regex_search(json.out, values, matching)) << json.out;
    EXPECT_EQ(values[1], source);
    EXPECT_EQ(values[5], load);

    const auto text = Filter({"--system=50"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out.rfind("Crystal ladder: Chebyshev 0.1 dB, 6 poles, 2400 Hz at the 3 dB points, "
                             "matched to 50 Ω\n",
                             0),
              0u);
    const std::regex port("\nport ([12]) +([0-9.]+) +([0-9.]+) +filter +([0-9.]+) +([0-9.]+)(?=\n)");
    int ports = 0;
    for (auto it = std::sregex_iterator(text.out.begin(), text.out.end(), port);
         it != std::sregex_iterator(); ++it, ++ports) {
        const int first = (*it)[1] == "1" ? 1 : 5;
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ((*it)[2 + i], values[first + i]) << (*it)[0];
    }
    EXPECT_EQ(ports, 2) << text.out;
    EXPECT_NE(text.out.find("\nsystem             50 Ω, each end matched at fd (matching, above)\n"
                            "source, load       50 Ω, 50 Ω\n"),
              std::string::npos)
        << text.out;
}

// An end within 1 % of the system gets no network, and the text says so.
TEST(FilterSystem, AnEndWithinOnePerCentIsLeftAlone)
{
    const auto plain = Filter({"--json"});
    const double source = std::stod(Field(plain.out, "source_ohm"));
    const double load = std::stod(Field(plain.out, "load_ohm"));
    ASSERT_GT(std::abs(source - load), 0.03 * load);  // so that one end is far off
    char system[64];
    std::snprintf(system, sizeof system, "--system=%.3f", load * 1.008);
    const auto text = Filter({system});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    const std::string shown = std::string(system).substr(9);
    EXPECT_NE(text.out.find("within 1 % of " + shown + " Ω: no network\n"), std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("\nport 1    "), std::string::npos);
    const auto json = Filter({system, "--json"});
    EXPECT_NE(json.out.find(", \"C_pF\": null, \"L_uH\": null, \"reactance_ohm\": null, "
                            "\"capacitor_across\": null}]}"),
              std::string::npos)
        << json.out;
}

// --parts rounds CM1 and CM2 with the other capacitors and gives the
// inductors at their value; the tolerance run varies CM too; --fit fits the
// matched filter.
TEST(FilterSystem, PartsToleranceAndFitTakeTheNetworks)
{
    const auto run = Filter({"--system=50", "--fit", "--parts=E24", "--tolerance=2", "--trials=40"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::regex_search(run.out,
                                  std::regex("\nCM1 +[0-9.]+ +[0-9.]+ +[-+][0-9.e-]+\n"
                                             "CM2 +[0-9.]+ +[0-9.]+ +[-+][0-9.e-]+\n"
                                             "inductors, wound to value: LM1 [0-9.]+ µH "
                                             "\\([0-9.]+ Ω at fd\\), LM2 [0-9.]+ µH")))
        << run.out;
    const auto json =
        Filter({"--system=50", "--fit", "--parts=E24", "--tolerance=2", "--trials=40", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    EXPECT_NE(json.out.find("{\"name\": \"CM2\", \"ideal_pF\": "), std::string::npos);
    EXPECT_NE(json.out.find("], \"inductors\": [{\"name\": \"LM1\", \"L_uH\": "), std::string::npos);
    EXPECT_TRUE(std::regex_search(json.out, std::regex("\"sensitivity\": \\[.*\"name\": \"CM1\"")));
    const double width = std::stod(Field(json.out, "bandwidth_Hz"));
    EXPECT_NEAR(width, 2400, 2400 * 1e-5);
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text)
    {
        char name[] = "/tmp/ldfo-system-XXXXXX";
        close(mkstemp(name));
        std::remove(name);
        path_ = std::string(name) + ".s2p";
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A measurement against 50 Ω suits a filter matched to 50 Ω, not one
// matched to 75.
TEST(FilterSystem, TheMeasuredReferenceIsComparedWithTheSystem)
{
    const TemporaryFile measured("# kHz S DB R 50\n"
                                 "8858 -40 0 -40 0 -40 0 -40 0\n"
                                 "8862 -40 0 -1 0 -1 0 -40 0\n"
                                 "8863 -40 0 -0.5 0 -0.5 0 -40 0\n"
                                 "8864 -40 0 -0.5 0 -0.5 0 -40 0\n"
                                 "8865 -40 0 -1 0 -1 0 -40 0\n"
                                 "8869 -40 0 -40 0 -40 0 -40 0\n");
    const auto plain = Filter({"--measured=" + measured.Path()});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(plain.err.find("was measured against 50 ohm"), std::string::npos);
    const auto matched = Filter({"--system=50", "--measured=" + measured.Path()});
    ASSERT_EQ(matched.exitCode, 0) << matched.err;
    EXPECT_EQ(matched.err, "");
    const auto other = Filter({"--system=75", "--measured=" + measured.Path()});
    EXPECT_EQ(other.err,
              "ldfo-calc filter: warning: " + measured.Path()
                  + " was measured against 50 ohm, the design is terminated in 75 ohm: the "
                    "mismatch distorts the measured shape\n");
}

}  // namespace
