// The measured response: Touchstone and CSV files read back into the
// figures the simulation gives, and the files that cannot be read.
#include "CrystalGroups.h"
#include "TouchstoneWriter.h"

#include "filter/Filter.h"
#include "filter/MeasuredFigures.h"
#include "filter/Touchstone.h"

#include <gtest/gtest.h>

namespace {

using cases::TouchstoneFormat;
using filter::BandEdges;
using filter::FilterType;

const filter::Request Ssb{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, 600.0, 150000.0};

filter::FilterDesign SsbDesign()
{
    return std::get<filter::FilterDesign>(
        filter::DesignFilter(cases::Crystals(cases::Groups[1], 8, 3.5), Ssb, false));
}

void ExpectFiguresOf(const filter::MeasuredCurve& curve, const filter::FilterDesign& design,
                     const std::string& what)
{
    const auto measured = filter::MeasureCurve(curve, Ssb);
    ASSERT_TRUE(measured) << what;
    // Straight lines between points 2 Hz apart.
    EXPECT_NEAR(measured->asked.Width(), design.asked.Width(), 0.05) << what;
    EXPECT_NEAR(measured->asked.Centre(), design.asked.Centre(), 0.05) << what;
    EXPECT_NEAR(measured->figures.rippleDb, design.figures.rippleDb, 1e-3) << what;
    EXPECT_NEAR(measured->figures.lossDb, design.figures.lossDb, 1e-4) << what;
}

TEST(Measured, TouchstoneOfTheSimulationGivesBackItsFiguresInEveryFormatAndUnit)
{
    const auto design = SsbDesign();
    const double centre = design.asked.Centre();
    const cases::Sweep sweep{centre - 3600, centre + 3600, 3601};
    for (const auto format : {TouchstoneFormat::DB, TouchstoneFormat::MA, TouchstoneFormat::RI}) {
        for (const std::string unit : {"Hz", "kHz", "MHz", "GHz"}) {
            const std::string what = unit + " format " + std::to_string(static_cast<int>(format));
            const auto read = filter::ReadMeasured(
                cases::TouchstoneOf(design.circuit, sweep, format, unit, 600), "ladder.s2p");
            ASSERT_TRUE(std::holds_alternative<filter::MeasuredCurve>(read))
                << what << ": " << std::get<filter::MeasuredProblem>(read).message;
            const auto& curve = std::get<filter::MeasuredCurve>(read);
            EXPECT_EQ(curve.hz.size(), 3601u);
            EXPECT_EQ(curve.referenceOhm, 600);
            EXPECT_FALSE(filter::ReferenceWarning(curve, design.ladder, "ladder.s2p")) << what;
            ExpectFiguresOf(curve, design, what);
        }
    }
    const auto csv = filter::ReadMeasured(cases::CsvOf(design.circuit, sweep), "ladder.csv");
    ASSERT_TRUE(std::holds_alternative<filter::MeasuredCurve>(csv));
    EXPECT_FALSE(std::get<filter::MeasuredCurve>(csv).referenceOhm);
    ExpectFiguresOf(std::get<filter::MeasuredCurve>(csv), design, "csv");
}

TEST(Measured, DefaultsCommentsLineEndsAndNoiseData)
{
    // No option line: GHz, S, MA, 50 ohm; CRLF; comments anywhere; a second
    // option line ignored; the noise data after the points ends them.
    const std::string file = "! a VNA\r\n"
                             "0.000001 0 0 0.5 0 0.5 0 0 0 ! 1 kHz\r\n"
                             "0.000002 0 0 1 0 1 0 0 0\r\n"
                             "0.000003 0 0 0.5 0 0.5 0 0 0\r\n"
                             "0.0000005 1 2 3 4\r\n";
    const auto read = filter::ReadMeasured(file, "plain.S2P");
    ASSERT_TRUE(std::holds_alternative<filter::MeasuredCurve>(read))
        << std::get<filter::MeasuredProblem>(read).message;
    const auto& curve = std::get<filter::MeasuredCurve>(read);
    EXPECT_EQ(curve.hz, (std::vector<double>{1000, 2000, 3000}));
    EXPECT_EQ(curve.referenceOhm, 50);
    EXPECT_NEAR(curve.lossDb[0], 6.0206, 1e-4);
    EXPECT_EQ(curve.lossDb[1], 0);

    const auto options = filter::ReadMeasured("# khz ri s r 75 \n# MHz DB\n1 0 0 1 0 0 0 0 0\n"
                                              "2 0 0 0 1 0 0 0 0\n3 0 0 -1 0 0 0 0 0\n",
                                              "x.s2p");
    ASSERT_TRUE(std::holds_alternative<filter::MeasuredCurve>(options));
    EXPECT_EQ(std::get<filter::MeasuredCurve>(options).hz.back(), 3000);
    EXPECT_EQ(std::get<filter::MeasuredCurve>(options).referenceOhm, 75);
}

TEST(Measured, TouchstoneTwoAndHeadedCsvGiveTheSameCurve)
{
    const std::string v1 = "# MHz S DB R 75\n1 0 0 -3 0 0 0 0 0\n2 0 0 -0.5 0 0 0 0 0\n3 0 0 -20 0 0 0 0 0\n";
    const std::string v2 = "[Version] 2.0\n# MHz S DB R 75\n[Number of Ports] 2\n[Two-Port Data Order] 12_21\n"
                           "[Number of Frequencies] 3\n[Network Data]\n1 0 0 0 0 -3 0 0 0\n2 0 0 0 0 -0.5 0 0 0\n"
                           "3 0 0 0 0 -20 0 0 0\n[End]\n";
    const std::string loss = "Frequency (MHz);Insertion Loss (dB);Phase (deg)\n1;3;0\n2;0,5;0\n3;20;0\n";
    const std::string gain = "Freq(Hz),S21(dB)\n1000000,-3\n2000000,-0.5\n3000000,-20\n";
    const std::vector<double> hz{1e6, 2e6, 3e6}, lossDb{3, 0.5, 20};
    for (const auto& [name, bytes] : {std::pair{"v1.s2p", v1}, {"v2.s2p", v2}, {"loss.csv", loss}, {"gain.csv", gain}}) {
        const auto read = filter::ReadMeasured(bytes, name);
        ASSERT_TRUE(std::holds_alternative<filter::MeasuredCurve>(read))
            << name << ": " << std::get<filter::MeasuredProblem>(read).message;
        const auto& curve = std::get<filter::MeasuredCurve>(read);
        EXPECT_EQ(curve.hz, hz) << name;
        EXPECT_EQ(curve.lossDb, lossDb) << name;
        EXPECT_EQ(curve.referenceOhm, std::string(name).ends_with(".csv") ? std::nullopt : std::optional(75.0))
            << name;
    }
    // A reflection is no transmission, whatever the file.
    const auto reflection = filter::ReadMeasured("Frequency(Hz),Return Loss(dB)\n1,20\n2,20\n3,20\n", "r.csv");
    ASSERT_TRUE(std::holds_alternative<filter::MeasuredProblem>(reflection));
    EXPECT_EQ(std::get<filter::MeasuredProblem>(reflection).line, 2);
}

TEST(Measured, ReferenceResistanceFarFromTheTerminationIsWarned)
{
    const auto design = SsbDesign();
    const double centre = design.asked.Centre();
    const auto read =
        filter::ReadMeasured(cases::TouchstoneOf(design.circuit, {centre - 3600, centre + 3600, 721},
                                                 TouchstoneFormat::DB, "MHz", 50),
                             "nanovna.s2p");
    const auto warning =
        filter::ReferenceWarning(std::get<filter::MeasuredCurve>(read), design.ladder, "nanovna.s2p");
    ASSERT_TRUE(warning);
    EXPECT_EQ(*warning,
              "warning: nanovna.s2p was measured against 50 ohm, the design is terminated in 600 ohm: "
              "the mismatch distorts the measured shape");
    // Within 10 % is no mismatch.
    filter::MeasuredCurve near = std::get<filter::MeasuredCurve>(read);
    near.referenceOhm = 545;
    EXPECT_FALSE(filter::ReferenceWarning(near, design.ladder, "f"));
}

TEST(Measured, FilesThatCannotBeReadSayWhereAndWhy)
{
    const std::string point = "1 0 0 0.5 0 0.5 0 0 0\n";
    struct Case {
        std::string name, bytes;
        long line;
        std::string message;
    };
    const Case cases[] = {
        {"empty.s2p", "", 1, "no data points"},
        {"options.s2p", "! only\n# MHz S DB R 50\n", 2, "no data points"},
        {"two.s2p", "# Hz\n" + point + "2 0 0 1 0 1 0 0 0\n", 3, "fewer than 3 data points"},
        {"z.s2p", "# MHz Z MA R 50\n", 1,
         "the file holds Z parameters; a filter is read from S parameters"},
        {"unit.s2p", "# THz S MA\n", 1,
         "the option line has \"THz\", not a frequency unit, S, DB, MA, RI or R"},
        {"r.s2p", "# MHz S MA R\n", 1, "R in the option line takes a resistance in ohms above 0"},
        {"one.s1p", "# MHz S MA\n1 0.5 0\n", 1,
         "1-port data has no transmission: a filter is measured as a 2-port (S21)"},
        {"one.txt", "# MHz S MA\n1 0.5 0\n", 2,
         "1-port data has no transmission: a filter is measured as a 2-port (S21)"},
        {"four.s4p", point, 1, "a 4-port file: a filter is measured as a 2-port (S21)"},
        {"seven.s2p", "# Hz\n" + point + "2 0 0 1 0 1 0\n", 3,
         "a 2-port point takes 9 numbers (the frequency, S11, S21, S12, S22), not 7"},
        {"word.s2p", "# Hz\n" + point + "2 0 0 one 0 1 0 0 0\n", 3, "\"one\" is not a number"},
        {"order.s2p", "# Hz\n" + point + "3 0 0 1 0 1 0 0 0\n2 0 0 1 0 1 0 0 0\n", 4,
         "the frequency 2 is not above the previous point's: the points must rise in frequency"},
        {"same.s2p", "# Hz\n" + point + point, 3,
         "the frequency 1 is not above the previous point's: the points must rise in frequency"},
        {"zero.s2p", "# Hz RI\n1 0 0 0 0 0 0 0 0\n", 2, "S21 is 0, which has no loss in dB"},
        {"negative.s2p", "# Hz MA\n1 0 0 -0.5 0 0 0 0 0\n", 2, "S21 has a negative magnitude"},
        {"late.s2p", "# Hz\n" + point + "# MHz\n", 3, "the option line comes after the data"},
        {"bad.csv", "Hz,dB\n1,-3\n2,-1,0\n", 3, "the row has 3 cells, the header names 2 columns"},
        {"text.csv", "Hz,dB\n1,-3\nx,y\n", 3, "\"x\" is not a number"},
        {"separators.csv", ";\n,,\n", 2, "no data points"},
        {"binary.s2p", std::string("\x01\x02\xff", 3), 1, "\"???\" is not a number"},
    };
    for (const auto& [name, bytes, line, message] : cases) {
        const auto read = filter::ReadMeasured(bytes, name);
        ASSERT_TRUE(std::holds_alternative<filter::MeasuredProblem>(read)) << name;
        const auto& problem = std::get<filter::MeasuredProblem>(read);
        EXPECT_EQ(problem.line, line) << name;
        EXPECT_EQ(problem.message, message) << name;
    }
}

}  // namespace
