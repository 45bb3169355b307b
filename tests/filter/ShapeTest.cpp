// The simulated shapes of the computed types and of predistorted designs.
#include "tests/filter/CrystalGroups.h"

#include "filter/Filter.h"
#include "filter/PredistortionShape.h"
#include "filter/Simulate.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using filter::BandEdges;
using filter::FilterType;

filter::FilterDesign Designed(const std::vector<filter::Crystal>& crystals,
                              const filter::Request& request)
{
    auto result = filter::DesignFilter(crystals, request, true);
    EXPECT_TRUE(std::holds_alternative<filter::FilterDesign>(result));
    return std::get<filter::FilterDesign>(result);
}

// A real-looking unequal group with C0, lossless.
TEST(Shape, GaussianAndBesselDelayIsFlatterThanChebyshevAndLegendreIsMonotonic)
{
    for (int poles : {4, 6, 8}) {
        const auto crystals = cases::Crystals(cases::Groups[1], poles, 3.5);
        const auto variation = [&](FilterType type) {
            const filter::Request request{500, type, 0.1, BandEdges::ThreeDb, {}, {}};
            return Designed(crystals, request).delay.variationUs;
        };
        const double chebyshev = variation(FilterType::Chebyshev);
        EXPECT_LT(variation(FilterType::Gaussian), chebyshev / 3) << poles;
        EXPECT_LT(variation(FilterType::Bessel), chebyshev / 3) << poles;

        const filter::Request legendre{500, FilterType::Legendre, 0, BandEdges::ThreeDb, {}, {}};
        const auto design = Designed(crystals, legendre);
        // Falling from the centre to each 3 dB point. Its loss is stationary
        // on a shoulder (L'(x) = 0 inside the band), which the crystals' C0
        // tips into a bump of hundredths of a dB; the ripple figure then
        // counts the whole shoulder.
        const auto& band = design.asked;
        double largestRise = 0;
        for (double side : {-1.0, 1.0}) {
            double lowest =
                filter::InsertionLossDb(filter::MeshTransmission(design.circuit, band.Centre()));
            for (int i = 0; i <= 400; ++i) {
                const double hz = band.Centre() + side * band.Width() / 2 * i / 400;
                const double loss =
                    filter::InsertionLossDb(filter::MeshTransmission(design.circuit, hz));
                largestRise = std::max(largestRise, lowest - loss);
                lowest = std::max(lowest, loss);
            }
        }
        EXPECT_LT(largestRise, 0.02) << poles;
        const auto equal = cases::Crystals(cases::Groups[0], poles, 0);
        EXPECT_EQ(Designed(equal, legendre).figures.rippleDb, 0) << poles;
    }
}

// Identical crystals without C0: the lossy predistorted ladder has the asked
// shape within 0.05 dB and 1 % up to half the limit, above a flat loss that
// the simulation shows.
TEST(Shape, PredistortedLossyLadderHoldsTheAskedShape)
{
    for (auto [type, ripple] :
         {std::pair{FilterType::Chebyshev, 0.1}, std::pair{FilterType::Butterworth, 0.0}}) {
        for (int poles : {4, 6, 8}) {
            const auto crystals = cases::Crystals(cases::Groups[0], poles, 0);
            const double limit = filter::PredistortionLimit(type, poles, ripple);
            // Qu for half the limit at 1000 Hz: d = f0 / (BW Qu).
            const double qu = crystals[0].foKiloHertz * 1000 / (1000 * limit / 2);
            filter::Request request{1000, type, ripple, BandEdges::ThreeDb, {}, qu};
            request.predistort = true;
            auto result = filter::DesignFilter(crystals, request, false);
            ASSERT_TRUE(std::holds_alternative<filter::FilterDesign>(result));
            const auto& design = std::get<filter::FilterDesign>(result);
            ASSERT_TRUE(design.ladder.predistortion && design.ladder.predistortion->applied);
            const auto departure = filter::DepartureOf(design, request);
            EXPECT_LE(std::fabs(departure.rippleDb), 0.05) << poles;
            EXPECT_LE(std::fabs(departure.bandPercent), 1) << poles;
            EXPECT_NEAR(design.figures.lossDb, design.ladder.predistortion->flatLossDb, 0.1) << poles;

            // Without predistortion the same loss rounds the shape.
            request.predistort = false;
            const auto plain =
                std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
            EXPECT_GT(std::fabs(filter::DepartureOf(plain, request).bandPercent), 1) << poles;
        }
    }
    // Beyond the limit: the ordinary design, said so.
    const auto crystals = cases::Crystals(cases::Groups[0], 6, 0);
    filter::Request request{1000, FilterType::Chebyshev, 0.1, BandEdges::ThreeDb, {}, 1000.0};
    request.predistort = true;
    const auto design = std::get<filter::FilterDesign>(filter::DesignFilter(crystals, request, false));
    ASSERT_TRUE(design.ladder.predistortion);
    EXPECT_FALSE(design.ladder.predistortion->applied);
    EXPECT_NE(filter::WarningLine(*filter::PredistortionWarning(design, request)).find("too low for any predistortion"),
              std::string::npos);
}

}  // namespace
