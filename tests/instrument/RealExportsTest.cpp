// Files written as analysers write them (tests/instrument/files/): one
// crystal (Fs 10 MHz, Lm 10 mH, Rm 20 ohm, C0 4 pF) swept in a 50 ohm series
// fixture, or from port 1 to ground, and saved in each kind of file. Every
// point must read back as the crystal's S21 (S11) to the digits printed.
#include "instrument/InstrumentFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <complex>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>

namespace {

using Complex = std::complex<double>;

Complex CrystalImpedance(double hz)
{
    const double fs = 10e6, lm = 0.01, rm = 20, c0 = 4e-12;
    const double w = 2 * std::numbers::pi * hz;
    const double cm = 1 / ((2 * std::numbers::pi * fs) * (2 * std::numbers::pi * fs) * lm);
    const Complex motional(rm, w * lm - 1 / (w * cm));
    return 1.0 / (1.0 / motional + Complex(0, w * c0));
}

Complex Expected(double hz, int ports)
{
    const double r0 = 50;
    const Complex z = CrystalImpedance(hz);
    return ports == 1 ? (z - r0) / (z + r0) : 2 * r0 / (2 * r0 + z);
}

std::string FileBytes(const std::string& name)
{
    std::ifstream file(std::string(LDFO_INSTRUMENT_FILES) + "/" + name, std::ios::binary);
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

TEST(InstrumentRealExports, EveryPointIsTheCrystalsToThePrintedDigits)
{
    struct Export {
        std::string file;
        std::size_t points;
        int ports;
        std::optional<double> referenceOhm;
        long repeated;
        double tolerance;  // of |s - expected|, from the digits the file prints
    };
    const Export exports[] = {
        {"crystal-ma.s2p", 101, 2, 50, 0, 3e-5},   // 6 decimals, 0.001 degree
        {"crystal-ri.s1p", 101, 1, 50, 0, 1e-8},   // 10 digits
        {"crystal-v2.s2p", 101, 2, 50, 0, 1e-7},   // 8 decimals
        {"crystal-8col.csv", 101, 2, std::nullopt, 0, 3e-4},  // 0.001 dB, 0.01 degree
        // Frequencies printed to 10 Hz: 101 points and one that falls back
        // in 61 frequencies; the merged points lie within 10 Hz of the truth.
        {"crystal-3col.csv", 61, 2, std::nullopt, 41, 0.01},
    };
    for (const auto& expected : exports) {
        const auto read = instrument::ReadInstrumentFile(FileBytes(expected.file), expected.file);
        ASSERT_TRUE(std::holds_alternative<instrument::Sweep>(read))
            << expected.file << ": " << std::get<instrument::FileProblem>(read).message;
        const auto& sweep = std::get<instrument::Sweep>(read);
        EXPECT_EQ(sweep.hz.size(), expected.points) << expected.file;
        EXPECT_EQ(sweep.ports, expected.ports) << expected.file;
        EXPECT_TRUE(sweep.hasPhase) << expected.file;
        EXPECT_EQ(sweep.referenceOhm, expected.referenceOhm) << expected.file;
        EXPECT_EQ(sweep.repeatedPoints, expected.repeated) << expected.file;
        double worst = 0;
        for (std::size_t i = 0; i < sweep.hz.size(); ++i)
            worst = std::max(worst, std::abs(sweep.s[i] - Expected(sweep.hz[i], sweep.ports)));
        EXPECT_LT(worst, expected.tolerance) << expected.file;
        EXPECT_TRUE(std::is_sorted(sweep.hz.begin(), sweep.hz.end())) << expected.file;
    }
}

}  // namespace
