// ldfo-calc sweep as its user runs it: a folder of saved sweeps into the
// table, the rows that fail, the JSON, and the pipe into set and filter.
#include "SyntheticSweep.h"

#include "cli/RunLdfoCalc.h"
#include "filter/Shortest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <filesystem>
#include <numbers>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// Touchstone 1 in RI, every digit kept.
std::string TouchstoneOf(const instrument::Sweep& sweep)
{
    std::string text = "! made from a known crystal\n# Hz S RI R 50\n";
    for (std::size_t i = 0; i < sweep.hz.size(); ++i) {
        const auto s = sweep.s[i];
        const std::string pair = filter::Shortest(s.real()) + ' ' + filter::Shortest(s.imag());
        text += filter::Shortest(sweep.hz[i]) + ' ';
        text += sweep.ports == 1 ? pair + '\n' : "0 0 " + pair + ' ' + pair + " 0 0\n";
    }
    return text;
}

class SweepCommand : public ::testing::Test {
protected:
    void SetUp() override
    {
        folder_ = fs::temp_directory_path() / ("ldfo-sweep-test-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    std::string Write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder_ / name;
        fs::create_directories(path.parent_path());
        std::ofstream(path, std::ios::binary) << bytes;
        return path.string();
    }

    // Crystal k of the known ones, in the series fixture (or reflection as .s1p).
    std::string Crystal(const std::string& name, int k, bool reflection = false)
    {
        const cases::Recording recording{.reflection = reflection, .noiseDb = 0.02, .noiseDeg = 0.2,
                                         .seed = static_cast<unsigned>(k + 1)};
        const auto& crystal = cases::Crystals[k];
        return Write(name, TouchstoneOf(cases::Record(crystal, recording,
                                                      cases::SpanAround(crystal, recording, 801))));
    }

    fs::path folder_;
};

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST_F(SweepCommand, EveryFileGetsItsRowInOrderAndFailedRowsSayWhy)
{
    const std::string a = Crystal("A1.s2p", 1);
    const std::string flat = Write("flat.s2p", "# Hz S DB R 50\n1000000 0 0 -3 0 -3 0 0 0\n1000100 0 0 -3 0 -3 0 0 0\n"
                                               "1000200 0 0 -3 0 -3 0 0 0\n1000300 0 0 -3 0 -3 0 0 0\n");
    const std::string broken = Write("broken.s2p", "# Hz S DB R 50\n1000000 0 0 -3 0 -3 0 0 0\nabc\n");
    const std::string onePort = Crystal("R1.s1p", 1, true);
    const std::string b = Crystal("dir.with.dots/B2.s2p", 3);
    const auto result = RunLdfoCalc({"sweep", a, (folder_ / "missing.s2p").string(), flat, broken, "--fixture=series",
                                     onePort, b});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 7u) << result.out;
    EXPECT_EQ(lines[0], "id,Fs_kHz,Lm_mH,Cm_fF,Rm_ohm,Qu,C0_pF,Fp_kHz,QL,note");
    EXPECT_TRUE(lines[1].starts_with("A1,10000.53")) << lines[1];
    EXPECT_TRUE(lines[1].ends_with(",")) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("missing,,,,,,,,,")) << lines[2];
    EXPECT_NE(lines[2].find("cannot be read"), std::string::npos) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("flat,,,,,,,,,")) << lines[3];
    EXPECT_NE(lines[3].find("no resonance"), std::string::npos) << lines[3];
    EXPECT_TRUE(lines[4].starts_with("broken,,,,,,,,,")) << lines[4];
    EXPECT_NE(lines[4].find("broken.s2p: line 3: "), std::string::npos) << lines[4];
    EXPECT_TRUE(lines[5].starts_with("R1,,,,,,,,,")) << lines[5];
    EXPECT_NE(lines[5].find("1-port"), std::string::npos) << lines[5];
    EXPECT_TRUE(lines[6].starts_with("B2,27004.")) << lines[6];
}

TEST_F(SweepCommand, ThePipeIntoSetAndFilter)
{
    std::vector<std::string> arguments{"sweep", "--separator=,"};
    for (int k = 0; k < 4; ++k)
        arguments.push_back(Crystal("X" + std::to_string(k) + ".s2p", 1));
    arguments.push_back((folder_ / "missing.s2p").string());
    const auto table = RunLdfoCalc(arguments);
    ASSERT_EQ(table.exitCode, 1) << table.err;
    EXPECT_TRUE(table.out.starts_with("id;Fs_kHz;Lm_mH;Cm_fF;Rm_ohm;Qu;C0_pF;Fp_kHz;QL;note\nX0;10000,53"))
        << table.out;
    const auto set = RunLdfoCalc({"set", "--separator=,", "--match=2", "-"}, table.out);
    EXPECT_EQ(set.exitCode, 1) << set.err;
    const auto rows = Lines(set.out);
    ASSERT_EQ(rows.size(), 6u) << set.out;
    EXPECT_TRUE(rows[0].ends_with(";Ld_mH;Cd_fF;Fo_kHz;group;note")) << rows[0];
    for (int k = 1; k <= 4; ++k) {
        EXPECT_TRUE(rows[k].ends_with(";1;") || rows[k].ends_with(";2;")) << rows[k];
        // set took Fs_kHz, Lm_mH and the rest as motional parameters in their units.
        std::vector<double> cells;
        std::istringstream row(rows[k]);
        for (std::string cell; std::getline(row, cell, ';');) {
            std::replace(cell.begin(), cell.end(), ',', '.');
            cells.push_back(cell.empty() ? 0 : std::atof(cell.c_str()));
        }
        ASSERT_GE(cells.size(), 13u) << rows[k];
        EXPECT_NEAR(cells[10], cells[2], 1e-12 * cells[2]) << rows[k];  // Ld_mH, Lm_mH
        EXPECT_NEAR(cells[11], cells[3], 1e-6 * cells[3]) << rows[k];   // Cd_fF, Cm_fF
        EXPECT_NEAR(cells[12], cells[1], 1e-12 * cells[1]) << rows[k];  // Fo_kHz, Fs_kHz
    }
    EXPECT_TRUE(rows[5].starts_with("missing;")) << rows[5];
    const auto filter = RunLdfoCalc({"filter", "--separator=,", "--bandwidth=500", "--poles=2", "-"}, table.out);
    EXPECT_EQ(filter.exitCode, 0) << filter.err;
    EXPECT_NE(filter.out.find("Crystal ladder"), std::string::npos) << filter.out;
}

TEST_F(SweepCommand, JsonHasEverythingInSiUnitsAndNullForWhatIsMissing)
{
    const std::string a = Crystal("A1.s2p", 1);
    const std::string out = (folder_ / "out.json").string();
    const auto result = RunLdfoCalc({"sweep", "--json", "--ppm=1", "--stray=0.5", "--output=" + out, a,
                                     (folder_ / "missing.s2p").string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.out, "");
    std::ifstream file(out);
    std::stringstream bytes;
    bytes << file.rdbuf();
    const std::string json = bytes.str();
    for (const char* part :
         {"{\"crystals\": [", "\"id\": \"A1\"", "\"fit\": {\"Fs_Hz\": 1000054", "\"estimate\": {\"Fs_Hz\": ",
          "\"residual_dB\": 0.0", "\"points\": 801", "\"fixture\": {\"kind\": \"series\", \"r0_ohm\": 50, "
          "\"through\": null, \"stray_F\": 5e-13, \"ppm\": 1}", "\"id\": \"missing\", \"file\": ",
          "\"fit\": null, \"estimate\": null", "\"warnings\": []}"})
        EXPECT_NE(json.find(part), std::string::npos) << part << "\n" << json;
}

// The cells of a row after the id, as numbers.
std::vector<double> Numbers(const std::string& row)
{
    std::vector<double> numbers;
    std::istringstream cells(row.substr(row.find(',') + 1));
    for (std::string cell; std::getline(cells, cell, ',');)
        numbers.push_back(std::atof(cell.c_str()));
    return numbers;
}

TEST_F(SweepCommand, ThroughAndOpenFilesDoWhatTheirNumbersDo)
{
    const auto& crystal = cases::Crystals[1];
    const cases::Recording recording{.strayF = 1.5e-12, .throughLossDb = 6};
    const auto span = cases::SpanAround(crystal, recording, 801);
    const std::string padded = Write("P.s2p", TouchstoneOf(cases::Record(crystal, recording, span)));
    instrument::Sweep through, open;
    for (int i = 0; i <= 10; ++i) {
        const double hz = span.fromHz + (span.toHz - span.fromHz) * i / 10;
        through.hz.push_back(hz);
        through.s.push_back(std::pow(10.0, -6.0 / 20));
        open.hz.push_back(hz);
        const std::complex<double> z(0, -1 / (2 * std::numbers::pi * hz * 1.5e-12));
        open.s.push_back(100.0 / (100.0 + z));
    }
    const std::string throughFile = Write("through.s2p", TouchstoneOf(through));
    const std::string openFile = Write("open.s2p", TouchstoneOf(open));
    const auto byNumbers = RunLdfoCalc({"sweep", "--through-loss=6", "--stray=1.5", padded});
    const auto byFiles = RunLdfoCalc({"sweep", "--through=" + throughFile, "--open=" + openFile, padded});
    ASSERT_EQ(byNumbers.exitCode, 0) << byNumbers.err;
    ASSERT_EQ(byFiles.exitCode, 0) << byFiles.err;
    const auto a = Numbers(Lines(byNumbers.out)[1]), b = Numbers(Lines(byFiles.out)[1]);
    ASSERT_EQ(a.size(), 8u) << byNumbers.out;
    ASSERT_EQ(b.size(), 8u) << byFiles.out;
    for (std::size_t i = 0; i < a.size(); ++i)
        EXPECT_NEAR(b[i], a[i], 1e-9 * std::abs(a[i])) << i;
    EXPECT_NEAR(a[5], crystal.c0F * 1e12, 1e-6);  // C0 without the stray
    EXPECT_NEAR(a[0], crystal.fsHz / 1e3, 1e-7);
    // --ppm=2: every frequency, and so Fs, times 1 + 2e-6.
    const auto slow = RunLdfoCalc({"sweep", "--through-loss=6", "--stray=1.5", "--ppm=2", padded});
    EXPECT_NEAR(Numbers(Lines(slow.out)[1])[0], a[0] * (1 + 2e-6), 1e-7);
}

// The readers' real exports of one crystal, Fs 10 MHz, Lm 10 mH, Rm 20 ohm,
// C0 4 pF: each kind of file gives it; the 600 Hz CSV, narrower than the
// 3 dB band, from the curve's shape, with notes; the reflection without C0.
TEST_F(SweepCommand, RealExportsGiveTheirCrystal)
{
    const std::string files = LDFO_INSTRUMENT_FILES;
    const auto result = RunLdfoCalc({"sweep", files + "/crystal-3col.csv", files + "/crystal-8col.csv",
                                     files + "/crystal-ma.s2p", files + "/crystal-ri.s1p", files + "/crystal-v2.s2p"});
    EXPECT_EQ(result.exitCode, 0) << result.err;
    const auto lines = Lines(result.out);
    ASSERT_EQ(lines.size(), 6u) << result.out;
    for (std::size_t k = 1; k < lines.size(); ++k) {
        const auto cells = Numbers(lines[k]);
        ASSERT_GE(cells.size(), 5u) << lines[k];
        // Within 0.5 Hz; in reflection within 1 % of its 3 dB width (1114 Hz).
        EXPECT_NEAR(cells[0], 10000, k == 4 ? 11e-3 : 0.5e-3) << lines[k];
        EXPECT_NEAR(cells[1], 10, 0.002) << lines[k];
        EXPECT_NEAR(cells[3], 20, 0.01) << lines[k];
    }
    EXPECT_NE(lines[1].find("at the edge of the sweep"), std::string::npos) << lines[1];
    EXPECT_NE(lines[4].find("C0 and Fp not found"), std::string::npos) << lines[4];
    EXPECT_NEAR(Numbers(lines[5])[5], 4, 1e-4) << lines[5];
}

TEST_F(SweepCommand, UsageErrorsExit2WithAMessage)
{
    const std::string a = Crystal("A1.s2p", 1);
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{"sweep"}, "sweep needs at least one file"},
        {{"sweep", "--r0=0", a}, "--r0 takes a resistance in ohms above 0"},
        {{"sweep", "--through-loss=-1", a}, "--through-loss takes a loss in dB, 0 or more"},
        {{"sweep", "--stray=x", a}, "--stray takes a capacitance in pF, 0 or more"},
        {{"sweep", "--fixture=shunt", a}, "--fixture takes series or reflection"},
        {{"sweep", "--through=t.s2p", "--through-loss=1", a}, "--through and --through-loss exclude each other"},
        {{"sweep", "--through=" + (folder_ / "none.s2p").string(), a}, "none.s2p: cannot be read"},
        {{"sweep", "--bogus", a}, "unknown option --bogus"},
    };
    for (const auto& [arguments, message] : cases) {
        const auto result = RunLdfoCalc(arguments);
        EXPECT_EQ(result.exitCode, 2) << message;
        EXPECT_EQ(result.out, "") << message;
        EXPECT_NE(result.err.find(message), std::string::npos) << result.err;
    }
}

TEST_F(SweepCommand, HelpNamesQuAndQl)
{
    const auto result = RunLdfoCalc({"sweep", "--help"});
    EXPECT_EQ(result.exitCode, 0);
    EXPECT_NE(result.out.find("the crystal's own unloaded Q"), std::string::npos);
    EXPECT_NE(result.out.find("the loaded Q in this fixture"), std::string::npos);
}

}  // namespace
