#include "CrystalGroups.h"

#include "filter/CrystalReactance.h"
#include "filter/Filter.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

using filter::BandEdges;
using filter::FilterType;

filter::FilterDesign Designed(const filter::FilterResult& result)
{
    if (const auto* failure = std::get_if<filter::DesignFailure>(&result))
        throw std::runtime_error(failure->message);
    return std::get<filter::FilterDesign>(result);
}

struct Shape {
    FilterType type;
    double rippleDb;
};

const Shape WithoutC0Shapes[] = {
    {FilterType::Butterworth, 0}, {FilterType::Chebyshev, 0.01}, {FilterType::Chebyshev, 0.05},
    {FilterType::Chebyshev, 0.1}, {FilterType::Chebyshev, 0.25}, {FilterType::Chebyshev, 0.5},
    {FilterType::Chebyshev, 1.0},
};

// With C0 = 0 the classic design is exact but for the narrowband
// approximations, so it must land on the request by itself.
TEST(FilterDesign, WithoutC0TheSimulationMeetsTheRequest)
{
    for (const auto& group : cases::Groups) {
        for (const auto& [type, ripple] : WithoutC0Shapes) {
            for (auto edges : {BandEdges::ThreeDb, BandEdges::Ripple}) {
                if (edges == BandEdges::Ripple && type != FilterType::Chebyshev)
                    continue;
                for (int poles = 2; poles <= 12; ++poles) {
                    const filter::Request request{group.bandwidthHz, type, ripple, edges, {}, {}};
                    const auto design =
                        Designed(filter::DesignFilter(cases::Crystals(group, poles, 0), request, false));
                    const std::string name = std::string(group.name) + " ripple "
                        + std::to_string(ripple)
                        + (edges == BandEdges::Ripple ? " at ripple" : " at 3 dB") + " n "
                        + std::to_string(poles);
                    EXPECT_NEAR(design.asked.Width() / request.bandwidthHz, 1, 1e-3) << name;
                    EXPECT_NEAR(design.figures.rippleDb, ripple, 0.05) << name;
                    EXPECT_NEAR(design.figures.lossDb, 0, 1e-6) << name;
                    EXPECT_NEAR(design.asked.Centre(), design.ladder.meshHz, 0.05 * request.bandwidthHz)
                        << name;
                }
            }
        }
    }
}

// C0 pulls the band; fit takes it back within 0.1 %, for every type.
TEST(FilterDesign, FitMeetsTheRequestWithC0)
{
    const Shape shapes[] = {{FilterType::Butterworth, 0},
                            {FilterType::Chebyshev, 0.1},
                            {FilterType::Chebyshev, 1.0},
                            {FilterType::Cohn, 0}};
    for (const auto& group : cases::Groups) {
        for (double c0 : {2.0, 5.5}) {
            for (const auto& [type, ripple] : shapes) {
                for (int poles : {2, 3, 4, 6, 8, 10, 12}) {
                    for (auto edges : {BandEdges::ThreeDb, BandEdges::Ripple}) {
                        if (edges == BandEdges::Ripple && type != FilterType::Chebyshev)
                            continue;
                        const filter::Request request{group.bandwidthHz, type, ripple, edges, {}, {}};
                        const auto design = Designed(
                            filter::DesignFilter(cases::Crystals(group, poles, c0), request, true));
                        EXPECT_NEAR(design.asked.Width() / request.bandwidthHz, 1, 1e-3)
                            << group.name << " C0 " << c0 << " n " << poles;
                    }
                }
            }
        }
    }
}

// Every mesh loop, built from the ladder's own capacitor values, resonates
// at fd; at least one mesh needs no tuning capacitor; the port with its shunt
// capacitor looks like the end resistance there.
TEST(FilterDesign, DishalTuningAndTheEndMatch)
{
    struct Case {
        FilterType type;
        int poles;
        double c0;
        std::optional<double> termination;
    };
    const Case designs[] = {
        {FilterType::Chebyshev, 6, 3.5, 600},
        {FilterType::Butterworth, 4, 0, {}},
        {FilterType::Cohn, 8, 4.2, 300},
        {FilterType::Chebyshev, 3, 1.0, {}},
    };
    for (const auto& [type, poles, c0, termination] : designs) {
        const filter::Request request{2400, type, 0.2, BandEdges::ThreeDb, termination, {}};
        const auto crystals = cases::Crystals(cases::Groups[1], poles, c0);
        const auto ladder = Designed(filter::DesignFilter(crystals, request, false)).ladder;
        const double omega = 2 * std::numbers::pi * ladder.meshHz;
        auto capacitive = [&](const std::optional<double>& farad) {
            return farad ? 1 / (omega * *farad) : 0;
        };
        auto port = [&](int end) {  // R0 parallel Cp as a series R - jX
            if (!termination)
                return std::complex<double>(end ? ladder.loadOhm : ladder.sourceOhm, 0);
            return *termination
                / std::complex<double>(1, omega * ladder.shunt[end].value_or(0) * *termination);
        };
        int untuned = 0;
        for (int i = 0; i < poles; ++i) {
            double loop = filter::Reactance(crystals[i], ladder.meshHz) - capacitive(ladder.tuning[i]);
            if (i > 0)
                loop -= capacitive(ladder.coupling[i - 1]);
            if (i + 1 < poles)
                loop -= capacitive(ladder.coupling[i]);
            if (i == 0)
                loop += port(0).imag();
            if (i + 1 == poles)
                loop += port(1).imag();
            EXPECT_NEAR(loop, 0, 1e-6) << "mesh " << i + 1;
            untuned += !ladder.tuning[i];
        }
        EXPECT_GE(untuned, 1);
        for (int end = 0; end < 2; ++end)
            EXPECT_NEAR(port(end).real(), ladder.endOhm[end], 1e-9 * ladder.endOhm[end]);
    }
}

// Equal crystals in Cohn's ladder: the inner meshes need no capacitor and
// each end one equal to its coupling capacitor, the textbook result.
TEST(FilterDesign, CohnWithEqualCrystals)
{
    const filter::Request request{2400, FilterType::Cohn, 0, BandEdges::ThreeDb, {}, {}};
    const auto ladder =
        Designed(filter::DesignFilter(cases::Crystals(cases::Groups[0], 6, 0), request, false)).ladder;
    for (int i = 1; i < 5; ++i)
        EXPECT_FALSE(ladder.tuning[i]) << i;
    ASSERT_TRUE(ladder.tuning[0] && ladder.tuning[5]);
    EXPECT_NEAR(*ladder.tuning[0] / ladder.coupling[0], 1, 1e-9);
    EXPECT_NEAR(*ladder.tuning[5] / ladder.coupling[4], 1, 1e-9);
    EXPECT_DOUBLE_EQ(ladder.endOhm[0], ladder.endOhm[1]);
}

TEST(FilterDesign, FaultsTheBuilderCanMeet)
{
    const auto crystals = cases::Crystals(cases::Groups[1], 4, 5);
    filter::Request low{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, 20.0, {}};
    const auto below = filter::DesignFilter(crystals, low, false);
    ASSERT_TRUE(std::holds_alternative<filter::DesignFailure>(below));
    EXPECT_EQ(std::get<filter::DesignFailure>(below).fault, filter::DesignFault::TerminationBelowEnd);

    // 60 kHz is wider than the crystals' pulling range with 5 pF across them.
    const filter::Request wide{60000, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    const auto tooWide = filter::DesignFilter(crystals, wide, false);
    ASSERT_TRUE(std::holds_alternative<filter::DesignFailure>(tooWide));
    EXPECT_EQ(std::get<filter::DesignFailure>(tooWide).fault, filter::DesignFault::NoMeshFrequency);

    // Outside 1e-7 to 1e-2 of the frequency the narrowband method and the
    // sweep no longer hold: a defined failure, never a hang.
    for (double hz : {0.5, 1e-300, 90000.0, 1e308}) {
        const filter::Request odd{hz, FilterType::Butterworth, 0, BandEdges::ThreeDb, {}, {}};
        const auto result = filter::DesignFilter(cases::Crystals(cases::Groups[1], 4, 0), odd, true);
        ASSERT_TRUE(std::holds_alternative<filter::DesignFailure>(result)) << hz;
        EXPECT_EQ(std::get<filter::DesignFailure>(result).fault,
                  filter::DesignFault::BandwidthOutOfRange)
            << hz;
    }
}

// What the warning for an unknown C0 says: a ladder designed without C0 and
// built with real crystals comes out narrower.
TEST(FilterDesign, C0LeftOutNarrowsTheRealFilter)
{
    const filter::Request request{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    auto design =
        Designed(filter::DesignFilter(cases::Crystals(cases::Groups[1], 8, 0), request, false));
    for (auto& crystal : design.circuit.crystals)
        crystal.holder = 3.5e-12;
    const auto real = filter::MeasureResponse(design.circuit, design.ladder.meshHz, 2400, std::nullopt);
    ASSERT_TRUE(real);
    EXPECT_LT(real->threeDb.Width(), 0.93 * 2400);
    EXPECT_GT(real->threeDb.Width(), 0.85 * 2400);
}

TEST(FilterDesign, CrystalLossAsCohnEstimatesIt)
{
    const auto crystals = cases::Crystals(cases::Groups[1], 8, 3.5);
    filter::Request request{2400, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, {}};
    const double lossless = Designed(filter::DesignFilter(crystals, request, false)).figures.lossDb;
    request.unloadedQ = 100000;
    const auto lossy = Designed(filter::DesignFilter(crystals, request, false));
    EXPECT_NEAR(lossless, 0, 1e-6);
    // About 4.34 dB times the sum of g, over q_unloaded times the fractional bandwidth.
    // Cohn's estimate of the midband loss: 4.343 dB times the sum of g, over
    // the unloaded Q times the fractional ripple bandwidth.
    const auto g = filter::ChebyshevG(8, 0.1);
    const double rippleWidth = 2400 / filter::HalfPowerWidth(8, 0.1);
    const double estimate = 4.343 * std::accumulate(g.begin() + 1, g.end() - 1, 0.0)
        / (*request.unloadedQ * rippleWidth / lossy.ladder.meshHz);
    EXPECT_NEAR(lossy.figures.lossDb, estimate, 0.05 * estimate);
}

}  // namespace
