#include "CrystalGroups.h"

#include "filter/Filter.h"
#include "filter/Response.h"
#include "filter/Simulate.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

using filter::BandEdges;
using filter::FilterType;

// The mesh solve and the two-port cascade share nothing but the element
// values; over designs with C0, loss and end matches, and over the passband
// and both skirts, they must give the same S21.
TEST(Simulator, MeshSolveAgreesWithTheTwoPortCascade)
{
    struct Case {
        FilterType type;
        int poles;
        double c0;
        std::optional<double> termination, unloadedQ;
    };
    const Case designs[] = {
        {FilterType::Chebyshev, 2, 0, {}, {}},        {FilterType::Chebyshev, 8, 3.5, 600, 150000},
        {FilterType::Butterworth, 5, 2.0, {}, 80000}, {FilterType::Cohn, 12, 4.8, 1000, {}},
        {FilterType::Chebyshev, 16, 6.0, {}, 200000},
    };
    for (const auto& [type, poles, c0, termination, unloadedQ] : designs) {
        const filter::Request request{2400, type, 0.5, BandEdges::ThreeDb, termination, unloadedQ};
        const auto result =
            filter::DesignFilter(cases::Crystals(cases::Groups[1], poles, c0), request, false);
        const auto& design = std::get<filter::FilterDesign>(result);
        double worst = 0;
        for (double offset = -20000; offset <= 20000; offset += 37.1) {
            const double hz = design.ladder.meshHz + offset;
            const auto mesh = filter::MeshTransmission(design.circuit, hz);
            const auto cascade = filter::CascadeTransmission(design.circuit, hz);
            worst = std::max(worst, std::abs(mesh - cascade) / std::abs(cascade));
        }
        EXPECT_LT(worst, 1e-9) << poles << " poles";
    }
}

// One lossy series resonator between Rs and RL: S21 = 2 sqrt(Rs RL) / (Rs + RL + Z),
// its half-power band is exactly (Rs + RL + Rm) / (2 pi L) wide and centred
// on the geometric mean of its edges, which is the series resonance.
TEST(Simulator, OneResonatorAgainstItsClosedForm)
{
    const filter::Circuit circuit = cases::OneResonator();
    const auto& x = circuit.crystals[0];
    const double fs = 1 / (2 * std::numbers::pi * std::sqrt(x.inductance * x.capacitance));
    const double total = 50 + 200 + x.lossOhm;
    for (double offset : {-3000.0, -100.0, 0.0, 45.5, 2000.0}) {
        const double omega = 2 * std::numbers::pi * (fs + offset);
        const std::complex<double> z(total, omega * x.inductance - 1 / (omega * x.capacitance));
        const auto expected = 2 * std::sqrt(50.0 * 200.0) / z;
        EXPECT_LT(std::abs(filter::MeshTransmission(circuit, fs + offset) - expected), 1e-12) << offset;
        EXPECT_LT(std::abs(filter::CascadeTransmission(circuit, fs + offset) - expected), 1e-12)
            << offset;
    }
    const double width = total / (2 * std::numbers::pi * x.inductance);
    const auto figures = filter::MeasureResponse(circuit, fs, width, std::nullopt);
    ASSERT_TRUE(figures);
    EXPECT_NEAR(figures->threeDb.Width(), width, 1e-6 * width);
    EXPECT_NEAR(std::sqrt(figures->threeDb.lowerHz * figures->threeDb.upperHz), fs, 1e-6);
    EXPECT_NEAR(figures->lossDb, 20 * std::log10(total / (2 * std::sqrt(50.0 * 200.0))), 1e-9);
    EXPECT_EQ(figures->rippleDb, 0);
}

// Each crystal's own Rm, else its own Qu, else --qu, else none: a Qu of
// its own is the very loss the same --qu gives, and the option reaches only
// the crystals without one.
TEST(Simulator, EachCrystalsOwnLossComesFirst)
{
    const filter::Request plain{500, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    filter::Request withQ = plain;
    withQ.unloadedQ = 80000;
    auto crystals = cases::Crystals(cases::Groups[2], 4, 3.5);
    const auto design = [](const std::vector<filter::Crystal>& crystals,
                           const filter::Request& request) {
        return std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
    };
    const auto byOption = design(crystals, withQ);
    for (auto& crystal : crystals)
        crystal.unloadedQ = 80000;
    const auto byOwnQ = design(crystals, plain);
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        EXPECT_EQ(byOwnQ.circuit.crystals[i].lossOhm, byOption.circuit.crystals[i].lossOhm);
        EXPECT_EQ(byOwnQ.circuit.crystals[i].lossFrom, filter::LossSource::Qu);
        EXPECT_EQ(byOption.circuit.crystals[i].lossFrom, filter::LossSource::Option);
    }
    EXPECT_EQ(byOwnQ.figures.lossDb, byOption.figures.lossDb);
    EXPECT_GT(byOption.figures.lossDb,
              design(cases::Crystals(cases::Groups[2], 4, 3.5), plain).figures.lossDb);

    crystals[0].rmOhm = 40;         // Rm before its own Qu
    crystals[1].unloadedQ.reset();  // the option, as the only loss it has
    crystals[2].unloadedQ.reset();
    crystals[2].rmOhm = 0;  // an ideal crystal: its Rm of 0 holds
    const auto mixed = design(crystals, withQ);
    const std::pair<double, filter::LossSource> expected[] = {
        {40, filter::LossSource::Rm},
        {byOption.circuit.crystals[1].lossOhm, filter::LossSource::Option},
        {0, filter::LossSource::Rm},
        {byOption.circuit.crystals[3].lossOhm, filter::LossSource::Qu},
    };
    for (std::size_t i = 0; i < crystals.size(); ++i) {
        EXPECT_EQ(mixed.circuit.crystals[i].lossOhm, expected[i].first) << i;
        EXPECT_EQ(mixed.circuit.crystals[i].lossFrom, expected[i].second) << i;
    }
    const auto lossless = design({cases::Crystals(cases::Groups[2], 2, 3.5)}, plain);
    EXPECT_EQ(lossless.circuit.crystals[0].lossFrom, filter::LossSource::None);
    EXPECT_EQ(lossless.circuit.crystals[0].lossOhm, 0);
}

}  // namespace
