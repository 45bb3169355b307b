// ldfo-calc filter with parts, tolerances and a measured file, as its user
// runs it.
#include "cli/RunLdfoCalc.h"

#include "MeasuredTable.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

ProgramResult Filter(std::vector<std::string> arguments)
{
    arguments.insert(arguments.begin(), {"filter", "--separator=,", "--bandwidth=2400", "--poles=8"});
    return RunLdfoCalc(std::move(arguments), MeasuredTable());
}

class TemporaryFile {
public:
    explicit TemporaryFile(const std::string& text, const std::string& suffix = ".s2p")
    {
        char name[] = "/tmp/ldfo-measured-XXXXXX";
        const int fd = mkstemp(name);
        close(fd);
        std::remove(name);
        path_ = name + suffix;
        std::ofstream(path_, std::ios::binary) << text;
    }
    ~TemporaryFile() { std::remove(path_.c_str()); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

// A passband 2400 Hz wide near the design's, as a NanoVNA saves it.
std::string NanoVnaFile()
{
    std::string text = "! NanoVNA\n# MHz S RI R 50\n";
    for (int i = 0; i <= 400; ++i) {
        const double hz = 8858.7e3 + 25.0 * i;
        const double x = (hz - 8863.7e3) / 1200;
        const double magnitude = 0.9 / std::sqrt(1 + std::pow(x, 16));
        char line[160];
        std::snprintf(line, sizeof line, "%.9f 0.1 0 %.12f 0 %.12f 0 0.1 0\n", hz / 1e6, magnitude,
                      magnitude);
        text += line;
    }
    return text;
}

std::size_t Count(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

TEST(FilterAsBuilt, WrongUsageIsOneLineAndNothingOnStandardOutput)
{
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"--parallel"}, "--parallel needs --parts"},
        {{"--parts=E6"}, "--parts takes E12, E24, E48 or E96"},
        {{"--parts=e24"}, "--parts takes E12, E24, E48 or E96"},
        {{"--trials=10"}, "--trials needs --tolerance"},
        {{"--seed=3", "--fo-error=1"}, "--seed needs --tolerance"},
        {{"--tolerance=100"}, "--tolerance takes a percentage from 0 to below 100"},
        {{"--tolerance=-1"}, "--tolerance takes a percentage from 0 to below 100"},
        {{"--tolerance=2", "--trials=0"}, "--trials takes a whole number from 1 to 1000000"},
        {{"--tolerance=2", "--accept-ripple=0"}, "--accept-ripple takes a ripple in dB above 0"},
        {{"--tolerance=2", "--fo-error=x"}, "--fo-error takes a frequency in Hz, 0 or more"},
        {{"--measured="}, "--measured takes a file name"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = Filter(arguments);
        EXPECT_EQ(result.exitCode, 2) << arguments[0];
        EXPECT_EQ(result.out, "") << arguments[0];
        EXPECT_EQ(result.err, "ldfo-calc filter: " + message + " (see ldfo-calc filter --help)\n");
    }
}

TEST(FilterAsBuilt, MeasuredFilesThatCannotBeUsedNameTheFileAndTheLine)
{
    const TemporaryFile outOfOrder("# Hz\n1 0 0 1 0 1 0 0 0\n3 0 0 1 0 1 0 0 0\n2 0 0 1 0 1 0 0 0\n");
    const TemporaryFile empty("");
    const TemporaryFile onePort("# MHz S MA\n8.86 0.5 0\n", ".s1p");
    const TemporaryFile flat("# Hz\n1 0 0 1 0 1 0 0 0\n2 0 0 1 0 1 0 0 0\n3 0 0 1 0 1 0 0 0\n");
    const std::pair<std::string, std::string> cases[] = {
        {outOfOrder.Path(),
         ": line 4: the frequency 2 is not above the previous point's: the points must rise in "
         "frequency\n"},
        {empty.Path(), ": line 1: no data points\n"},
        {onePort.Path(),
         ": line 1: 1-port data has no transmission: a filter is measured as a 2-port (S21)\n"},
        {flat.Path(),
         ": the measured S21 shows no band: its 3 dB points are not both inside the file's points\n"},
        {"/nonexistent/f.s2p", ": line 1: cannot be read: No such file or directory\n"},
    };
    for (const auto& [path, message] : cases) {
        const auto result = Filter({"--measured=" + path});
        EXPECT_EQ(result.exitCode, 2) << path;
        EXPECT_EQ(result.out, "") << path;
        EXPECT_EQ(result.err, "ldfo-calc: " + path + message);
    }
}

TEST(FilterAsBuilt, TheWholeRunAsJsonWithItsWarnings)
{
    const auto plain = Filter({"--json"});
    ASSERT_EQ(plain.exitCode, 0) << plain.err;
    EXPECT_NE(plain.out.find("\"group_delay_us\": {\"centre\": "), std::string::npos);
    EXPECT_EQ(plain.out.substr(plain.out.size() - 20), "}}, \"warnings\": []}\n") << plain.out;

    const TemporaryFile measured(NanoVnaFile());
    const auto run = Filter({"--json", "--parts=E24", "--parallel", "--tolerance=2", "--fo-error=1",
                             "--trials=60", "--measured=" + measured.Path()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto& json = run.out;
    const std::size_t parts =
        json.find(", \"parts\": {\"series\": \"E24\", \"parallel\": true, \"capacitors\": "
                  "[{\"name\": \"CK1-2\", \"ideal_pF\": ");
    const std::size_t tolerance =
        json.find(", \"tolerance\": {\"trials\": 60, \"seed\": 1, \"tolerance_pct\": 2, "
                  "\"fo_error_Hz\": 1, \"c0_error_pF\": 0, \"percentiles\": "
                  "{\"bandwidth_Hz\": [");
    const std::size_t file =
        json.find(", \"measured\": {\"file\": \"" + measured.Path()
                  + "\", \"reference_ohm\": 50, \"points\": 401, \"bandwidth_Hz\": ");
    const std::size_t warnings =
        json.find(", \"warnings\": [\"warning: " + measured.Path()
                  + " was measured against 50 ohm, the design is terminated in ");
    ASSERT_NE(parts, std::string::npos) << json;
    ASSERT_NE(tolerance, std::string::npos) << json;
    ASSERT_NE(file, std::string::npos) << json;
    ASSERT_NE(warnings, std::string::npos) << json;
    EXPECT_LT(parts, tolerance);
    EXPECT_LT(tolerance, file);
    EXPECT_LT(file, warnings);
    EXPECT_NE(
        json.find(
            "{\"name\": \"Ct2\", \"ideal_pF\": 20939.192133932615, \"parts_pF\": [], \"short\": true}"),
        std::string::npos);
    EXPECT_NE(json.find("\"yield\": "), std::string::npos);
    EXPECT_NE(json.find("\"accept\": {\"bandwidth_pct\": 5, \"ripple_dB\": 0.6}"), std::string::npos);
    EXPECT_NE(json.find("\"sensitivity\": [{\"name\": \"CK"), std::string::npos);
    EXPECT_EQ(Count(json, '\n'), 1u);
    // Standard error gives the same warning, one line.
    EXPECT_EQ(Count(run.err, '\n'), 1u) << run.err;
    EXPECT_EQ(run.err.rfind(
                  "ldfo-calc filter: warning: " + measured.Path() + " was measured against 50 ohm", 0),
              0u);
    EXPECT_NE(json.find(run.err.substr(std::string("ldfo-calc filter: ").size(),
                                       run.err.size() - std::string("ldfo-calc filter: ").size() - 1)),
              std::string::npos);
}

TEST(FilterAsBuilt, TheTextShowsEveryStepAndTheSameSeedGivesTheSameOutput)
{
    const TemporaryFile measured(NanoVnaFile());
    const std::vector<std::string> arguments{"--parts=E12", "--tolerance=5", "--trials=80", "--seed=9",
                                             "--measured=" + measured.Path()};
    const auto first = Filter(arguments);
    ASSERT_EQ(first.exitCode, 0) << first.err;
    for (const char* heading :
         {"\nParts: E12:\n", "\nSimulated as built:\n",
          "\nTolerance: 80 trials, seed 9, capacitors ±5 %, Fo ±0 Hz, C0 ±0 pF, around the "
          "ladder as built:\n",
          "\nMeasured: ", "  largest effects of a capacitor 1 % larger:\n"})
        EXPECT_NE(first.out.find(heading), std::string::npos) << heading << first.out;
    EXPECT_EQ(Filter(arguments).out, first.out);
    auto reseeded = arguments;
    reseeded[3] = "--seed=10";
    EXPECT_NE(Filter(reseeded).out, first.out);
}

// A 6-pole 500 Hz ladder of these 8.86 MHz crystals at a Q of 150000: its
// top rounds by well over 1 dB, and the warning says so on standard error
// and in the JSON alike; at a Q of 300000 an 8-pole SSB ladder passes.
TEST(FilterAsBuilt, CrystalsOfTooLowAQAreWarned)
{
    const auto cw = Filter({"--bandwidth=500", "--poles=6", "--qu=150000", "--json"});
    ASSERT_EQ(cw.exitCode, 0) << cw.err;
    const std::string prefix = "ldfo-calc filter: warning: the crystals' Q is too low for this shape: ";
    ASSERT_EQ(cw.err.rfind(prefix, 0), 0u) << cw.err;
    EXPECT_EQ(Count(cw.err, '\n'), 1u);
    const std::string line = cw.err.substr(std::string("ldfo-calc filter: ").size());
    EXPECT_NE(cw.out.find("\"warnings\": [\"" + line.substr(0, line.size() - 1) + "\"]}"),
              std::string::npos)
        << cw.out;

    const auto ssb = Filter({"--qu=300000"});
    ASSERT_EQ(ssb.exitCode, 0);
    EXPECT_EQ(ssb.err, "");
}

}  // namespace
