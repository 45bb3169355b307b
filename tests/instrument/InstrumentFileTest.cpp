// The sweeps read from each kind of analyser file, and the files that
// cannot be read.
#include "instrument/InstrumentFile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

namespace {

using Complex = std::complex<double>;
using instrument::FileProblem;
using instrument::ReadInstrumentFile;
using instrument::Sweep;

const Complex I(0, 1);

struct Reading {
    std::string what, name, bytes;
    std::vector<double> hz;
    std::vector<Complex> s;
    int ports = 2;
    bool hasPhase = true;
    std::optional<double> referenceOhm;
    long repeated = 0;
};

std::complex<double> Db(double db, double degrees)
{
    return std::polar(std::pow(10, db / 20), degrees * std::numbers::pi / 180);
}

TEST(InstrumentFile, ReadsEveryKindOfFile)
{
    const std::string lossHeader = "Frequency(Hz),Transmission Loss(dB),Phase(deg),Rs,SWR,Xs,|Z|,Theta\n";
    const Reading readings[] = {
        {"v1 dB in Hz: the quadrants exact", "x.s2p",
         "# Hz S DB R 50\n1 0 0 0 0 0 0 0 0\n2 0 0 0 90 0 0 0 0\n3 0 0 0 180 0 0 0 0\n4 0 0 -20 -90 0 0 0 0\n",
         {1, 2, 3, 4}, {1, I, -1, -0.1 * I}, 2, true, 50},
        {"v1 defaults GHz, MA, 50 ohm; comments; noise data ends the points", "plain.S2P",
         "! an analyser\r\n0.000001 0 0 0.5 30 0 0 0 0 ! 1 kHz\r\n0.000002 0 0 1 0 0 0 0 0\r\n"
         "0.000003 0 0 0.25 -180 0 0 0 0\r\n0.0000005 1 2 3 4\r\n",
         {1000, 2000, 3000}, {std::polar(0.5, std::numbers::pi / 6), 1, -0.25}, 2, true, 50},
        {"v1 1-port RI in kHz, any case, tabs, R 75", "x.s1p",
         "#\tkhz  s\tri r 75\n1\t0.5\t-0.5\n2 0.25 0\n3  0 0.1 ! last\n",
         {1000, 2000, 3000}, {Complex(0.5, -0.5), 0.25, 0.1 * I}, 1, true, 75},
        {"v1 without a port count in the name: 3 numbers are 1-port", "sweep",
         "# MHz S MA\n1 0.5 0\n2 0.5 90\n3 0.5 180\n", {1e6, 2e6, 3e6}, {0.5, 0.5 * I, -0.5}, 1, true, 50},
        {"v2 21_12, a point over two lines, [Reference] on the next line, noise data skipped", "x.s2p",
         "[Version] 2.0\n# MHz S RI R 75\n[Number of Ports] 2\n[Two-Port Data Order] 21_12\n"
         "[Number of Frequencies] 3\n[Reference]\n 50 50\n[Network Data]\n1 0 0 0.1 0.2\n  9 9 0 0\n"
         "2 0 0 0.3 0.4 9 9 0 0\n3 0 0 0.5 0.6 9 9 0 0\n[Noise Data]\n1 2 3 4 5\n[End]\n",
         {1e6, 2e6, 3e6}, {Complex(0.1, 0.2), Complex(0.3, 0.4), Complex(0.5, 0.6)}, 2, true, 50},
        {"v2 12_21 with an information block", "x.s2p",
         "[Version] 2.0\n# Hz S RI\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n[Begin Information]\n"
         "[Number of Ports] 4\n[End Information]\n[Network Data]\n1 0 0 9 9 0.1 0.2 0 0\n"
         "2 0 0 9 9 0.3 0.4 0 0\n3 0 0 9 9 0.5 0.6 0 0\n[End]\n",
         {1, 2, 3}, {Complex(0.1, 0.2), Complex(0.3, 0.4), Complex(0.5, 0.6)}, 2, true, 50},
        {"v2 1-port in dB, no [Number of Frequencies]", "x.ts",
         "[Version] 2.0\n# Hz S DB R 50\n[Number of Ports] 1\n[Network Data]\n1 0 0\n2 -20 0\n3 -40 180\n[End]\n",
         {1, 2, 3}, {1, 0.1, -0.01}, 1, true, 50},
        {"v2 upper matrix: S12", "x.s2p",
         "[Version] 2.1\n# Hz S MA\n[Number of Ports] 2\n[Matrix Format] Upper\n[Network Data]\n"
         "1 0 0 0.5 0 0 0\n2 0 0 0.5 90 0 0\n3 0 0 0.5 -90 0 0\n",
         {1, 2, 3}, {0.5, 0.5 * I, -0.5 * I}, 2, true, 50},
        {"CSV of 8 columns, the loss as positive dB", "x.csv",
         lossHeader + "1000,20,0,1,1,1,1,1\n2000,0,90,1,1,1,1,1\n3000,40,-90,1,1,1,1,1\n",
         {1000, 2000, 3000}, {0.1, I, -0.01 * I}, 2, true, std::nullopt},
        {"CSV of 8 columns, the loss written as S21 dB", "x.csv",
         lossHeader + "1000,-20,0,1,1,1,1,1\n2000,0.01,90,1,1,1,1,1\n3000,-40,-90,1,1,1,1,1\n",
         {1000, 2000, 3000}, {0.1, Db(0.01, 90), -0.01 * I}, 2, true, std::nullopt},
        {"CSV with \";\" and decimal commas, in kHz, a magnitude alone", "x.csv",
         "Frequency (kHz);Insertion Loss (dB)\n1;-20\n2;-0,5\n3,5;-40\n", {1000, 2000, 3500},
         {0.1, Db(-0.5, 0), 0.01}, 2, false, std::nullopt},
        {"CSV of 3 unnamed columns: repeats merged, a point that falls back skipped", "x.csv",
         "1000,-20,0\n1000,-20,90\n2000,0,0\n1500,0,0\n3000,0,0\n3000,0,0\n", {1000, 2000, 3000},
         {Complex(0.05, 0.05), 1, 1}, 2, true, std::nullopt, 3},
        {"tab-separated, in MHz, S21 beside S11", "sweep.txt",
         "Freq [MHz]\tS11 dB\tS11 phase\tS21 dB\tS21 phase\n1\t-1\t10\t0\t90\n2\t-1\t10\t-20\t0\n"
         "3\t-1\t10\t0\t180\n",
         {1e6, 2e6, 3e6}, {I, 0.1, -1}, 2, true, std::nullopt},
        {"a reflection CSV", "x.csv", "Frequency(Hz),Return Loss(dB),Phase(deg)\n1,20,0\n2,20,180\n3,6,0\n",
         {1, 2, 3}, {0.1, -0.1, Db(-6, 0)}, 1, true, std::nullopt},
        {"quoted names, the phase in radians, comments and trailing separators", "x.csv",
         "# exported\n\"freq\",\"dB\",\"phase (rad)\",\n1,0,0,\n2,0,3.141592653589793,\n! x\n3,0,-1.5707963267948966,\n",
         {1, 2, 3}, {1, -1, -I}, 2, true, std::nullopt},
        {"commas in a file of no known name", "sweep.txt", "1,0\n2,-20\n3,-40\n", {1, 2, 3}, {1, 0.1, 0.01}, 2,
         false, std::nullopt},
        {"a byte order mark before unnamed columns", "x.csv", "\xef\xbb\xbf" "1,0\n2,-20\n3,-40\n", {1, 2, 3},
         {1, 0.1, 0.01}, 2, false, std::nullopt},
        {"a byte order mark before a comment", "x.s1p", "\xef\xbb\xbf! a\n# Hz RI\n1 1 0\n2 1 0\n3 1 0\n", {1, 2, 3},
         {1, 1, 1}, 1, true, 50},
    };
    for (const auto& reading : readings) {
        const auto read = ReadInstrumentFile(reading.bytes, reading.name);
        ASSERT_TRUE(std::holds_alternative<Sweep>(read))
            << reading.what << ": line " << std::get<FileProblem>(read).line << ": "
            << std::get<FileProblem>(read).message;
        const auto& sweep = std::get<Sweep>(read);
        EXPECT_EQ(sweep.hz, reading.hz) << reading.what;
        ASSERT_EQ(sweep.s.size(), reading.s.size()) << reading.what;
        for (std::size_t i = 0; i < sweep.s.size(); ++i)
            EXPECT_LE(std::abs(sweep.s[i] - reading.s[i]), 1e-14) << reading.what << ", point " << i;
        EXPECT_EQ(sweep.ports, reading.ports) << reading.what;
        EXPECT_EQ(sweep.hasPhase, reading.hasPhase) << reading.what;
        EXPECT_EQ(sweep.referenceOhm, reading.referenceOhm) << reading.what;
        EXPECT_EQ(sweep.repeatedPoints, reading.repeated) << reading.what;
    }
}

TEST(InstrumentFile, QuadrantsAreExact)
{
    const auto read = ReadInstrumentFile("# Hz S MA\n1 1 90\n2 1 -180\n3 1 270\n4 2 -450\n5 1 720\n", "q.s1p");
    const auto& s = std::get<Sweep>(read).s;
    EXPECT_EQ(s, (std::vector<Complex>{I, -1, -I, -2.0 * I, 1}));
}

TEST(InstrumentFile, FilesThatCannotBeReadSayWhereAndWhy)
{
    struct Case {
        std::string name, bytes;
        long line;
        std::string message;
    };
    const std::string v2 = "[Version] 2.0\n";
    const Case cases[] = {
        {"x.s3p", "", 1, "a 3-port file: only 1-port and 2-port sweeps are read"},
        {"empty.s2p", "", 1, "no data points"},
        {"two.s1p", "# Hz\n1 1 0\n2 1 0\n", 3, "fewer than 3 data points"},
        {"same.csv", "1,0\n1,0\n1,0\n2,0\n", 4,
         "fewer than 3 different frequencies: 2 of the 4 points repeat one or fall back"},
        {"four.s1p", "# Hz\n1 1 0 0\n", 2, "a 1-port point takes 3 numbers (the frequency and S11), not 4"},
        {"z.s1p", "# Z\n", 1, "the file holds Z parameters; a sweep is read from S parameters"},
        {"negative.s1p", "# Hz MA\n1 -1 0\n", 2, "S11 has a negative magnitude"},
        {"loud.s2p", "# Hz DB\n1 0 0 4000 0 0 0 0 0\n", 2, "S21 of 4000 dB is beyond any measurement"},
        {"zero.s2p", "# Hz\n0 0 0 1 0 0 0 0 0\n", 2, "the frequency 0 is not a frequency above 0"},
        {"huge.s2p", "# GHz\n1e300 0 0 1 0 0 0 0 0\n", 2, "the frequency 1e+300 is not a frequency above 0"},
        {"word.s1p", "# Hz\n1 1 0\n2 1 O\n", 3, "\"O\" is not a number"},
        {"binary", std::string("\x01\x02\xff", 3), 1, "\"???\" is not a number"},
        {"noversion.s2p", "[Number of Ports] 2\n", 1,
         "a Touchstone 2 file begins with [Version] 2.0, not \"[NUMBER OF PORTS]\""},
        {"v3.s2p", "[Version] 3.0\n", 1, "[Version] \"3.0\" is not a version 2 of Touchstone"},
        {"four.ts", v2 + "[Number of Ports] 4\n", 2, "a 4-port file: only 1-port and 2-port sweeps are read"},
        {"early.ts", v2 + "[Network Data]\n", 2, "[Network Data] comes before [Number of Ports]"},
        {"outside.ts", v2 + "[Number of Ports] 1\n1 0 0\n", 3, "\"1\" comes before [Network Data]"},
        {"after.ts", v2 + "[Number of Ports] 1\n[Network Data]\n1 0 0\n[Number of Frequencies] 1\n2 0 0\n", 6,
         "\"2\" is outside [Network Data]"},
        {"order.ts", v2 + "[Two-Port Data Order] 12-21\n", 2,
         "[Two-Port Data Order] is 12_21 or 21_12, not \"12-21\""},
        {"count.ts", v2 + "[Number of Ports] 1\n[Number of Frequencies] 4\n[Network Data]\n1 0 0\n2 0 0\n3 0 0\n[End]\n",
         8, "[Number of Frequencies] says 4, the file holds 3 points"},
        {"cut.ts", v2 + "[Number of Ports] 2\n[Network Data]\n1 0 0 0 0 0 0 0 0\n2 0 0 0 0\n", 5,
         "the last point has 5 of its 9 numbers"},
        {"references.ts", v2 + "[Number of Ports] 2\n[Reference] 50 75\n", 3,
         "the ports' reference resistances differ; a sweep is read against one"},
        {"mixed.ts", v2 + "[Number of Ports] 2\n[Mixed-Mode Order] D1,2 C1,2\n", 3,
         "mixed-mode parameters are not read: a sweep is read from single-ended ports"},
        {"late.s2p", "# Hz\n1 0 0 1 0 0 0 0 0\n# MHz\n", 3, "the option line comes after the data"},
        {"nofrequency.csv", "S21 (dB),Phase\n", 1,
         "the column names have no frequency (a name with \"freq\" or \"Hz\")"},
        {"linear.csv", "Frequency,|S21|\n", 1,
         "the column names have no transmission in dB (such as \"S21 (dB)\")"},
        {"four.csv", "1,2,3,4\n", 1,
         "a CSV without column names takes 2 or 3 columns (Hz, dB and degrees), not 4"},
        {"ragged.csv", "1,0,0\n2,0\n", 2, "the row has 2 cells, the first row 3"},
        {"cell.csv", "Hz,dB,deg\n1,,0\n", 2, "the row has no S21 in dB"},
        {"word.csv", "Hz;dB\n1;-3\n2;x\n", 3, "\"x\" is not a number"},
        {"comma.csv", "Hz,dB\n1,-3,5\n", 2, "the row has 3 cells, the header names 2 columns"},
    };
    for (const auto& [name, bytes, line, message] : cases) {
        const auto read = ReadInstrumentFile(bytes, name);
        ASSERT_TRUE(std::holds_alternative<FileProblem>(read)) << name;
        const auto& problem = std::get<FileProblem>(read);
        EXPECT_EQ(problem.line, line) << name;
        EXPECT_EQ(problem.message, message) << name;
    }
}

// 20001 points, each of its own frequency, read in one pass.
TEST(InstrumentFile, LargeSweepsAreReadWhole)
{
    std::string text = "# Hz S DB R 50\n";
    for (int i = 0; i < 20001; ++i)
        text += std::to_string(9990000 + i) + " -0.1 5 -3 " + std::to_string(i % 360) + " -3 0 -0.1 5\n";
    const auto read = ReadInstrumentFile(text, "large.s2p");
    ASSERT_TRUE(std::holds_alternative<Sweep>(read));
    const auto& sweep = std::get<Sweep>(read);
    ASSERT_EQ(sweep.hz.size(), 20001u);
    EXPECT_EQ(sweep.hz.back(), 10010000);
    EXPECT_NEAR(std::abs(sweep.s.back()), std::pow(10, -3.0 / 20), 1e-15);
    EXPECT_EQ(sweep.repeatedPoints, 0);
}

}  // namespace
