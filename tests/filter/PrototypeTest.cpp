#include "filter/Prototype.h"

#include "calc/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

using filter::BandEdges;
using filter::FilterType;

struct GCase {
    double rippleDb;        // 0 for Butterworth
    std::vector<double> g;  // g1 ... g(n+1), as the published tables print them
};

// The classic g-value tables (four decimals).
const GCase GCases[] = {
    {0, {1.4142, 1.4142, 1.0}},
    {0, {1.0, 2.0, 1.0, 1.0}},
    {0, {0.7654, 1.8478, 1.8478, 0.7654, 1.0}},
    {0, {0.3902, 1.1111, 1.6629, 1.9616, 1.9616, 1.6629, 1.1111, 0.3902, 1.0}},
    {0.01, {0.4488, 0.4077, 1.1007}},
    {0.01, {0.6291, 0.9702, 0.6291, 1.0}},
    {0.01, {0.7128, 1.2003, 1.3212, 0.6476, 1.1007}},
    {0.01, {0.7563, 1.3049, 1.5773, 1.3049, 0.7563, 1.0}},
    {0.1, {0.8430, 0.6220, 1.3554}},
    {0.1, {1.0315, 1.1474, 1.0315, 1.0}},
    {0.1, {1.1088, 1.3061, 1.7703, 0.8180, 1.3554}},
    {0.1, {1.1468, 1.3712, 1.9750, 1.3712, 1.1468, 1.0}},
    {0.5, {1.4029, 0.7071, 1.9841}},
    {0.5, {1.5963, 1.0967, 1.5963, 1.0}},
    {0.5, {1.6703, 1.1926, 2.3661, 0.8419, 1.9841}},
    {0.5, {1.7058, 1.2296, 2.5408, 1.2296, 1.7058, 1.0}},
    {1.0, {2.0236, 0.9941, 2.0236, 1.0}},
    {1.0, {2.1349, 1.0911, 3.0009, 1.0911, 2.1349, 1.0}},
    {3.0, {3.3487, 0.7117, 3.3487, 1.0}},
};

TEST(Prototype, GValuesAgreeWithThePublishedTables)
{
    for (const auto& [ripple, published] : GCases) {
        const int poles = static_cast<int>(published.size()) - 1;
        const auto g = ripple == 0 ? filter::ButterworthG(poles) : filter::ChebyshevG(poles, ripple);
        ASSERT_EQ(g.size(), published.size() + 1);
        EXPECT_EQ(g[0], 1);
        for (std::size_t i = 0; i < published.size(); ++i)
            EXPECT_NEAR(g[i + 1], published[i], 1.5e-4)
                << "ripple " << ripple << " n " << poles << " g" << i + 1;
    }
}

struct KqCase {
    double rippleDb;        // 0 for Butterworth
    double q;               // q1 = qn
    std::vector<double> k;  // k12 ... k(n-1,n)
};

// 3 dB normalised, as Zverev tabulates them (three and four decimals);
// symmetric, so only the first half of k is listed beyond n = 2.
const KqCase KqCases[] = {
    {0, 1.414, {0.707}},    {0, 0.765, {0.841, 0.541}},    {0, 0.390, {1.519, 0.736, 0.554, 0.510}},
    {0.01, 1.483, {0.708}}, {0.01, 1.046, {0.737, 0.541}}, {0.01, 0.897, {0.843, 0.567, 0.520, 0.510}},
    {0.1, 1.638, {0.711}},  {0.1, 1.345, {0.685, 0.542}},  {0.1, 1.252, {0.728, 0.545, 0.516, 0.510}},
    {0.5, 1.950, {0.723}},  {0.5, 1.826, {0.648, 0.545}},  {0.5, 1.785, {0.658, 0.533, 0.515, 0.511}},
};

TEST(Prototype, ThreeDbCouplingsAgreeWithZverev)
{
    for (const auto& [ripple, q, halfK] : KqCases) {
        const int poles = halfK.size() == 1 ? 2 : static_cast<int>(2 * halfK.size());
        const auto type = ripple == 0 ? FilterType::Butterworth : FilterType::Chebyshev;
        const auto couplings = filter::PrototypeCouplings(type, poles, ripple, BandEdges::ThreeDb);
        EXPECT_NEAR(couplings.q1, q, 6e-4) << "ripple " << ripple << " n " << poles;
        EXPECT_NEAR(couplings.qn, q, 6e-4) << "ripple " << ripple << " n " << poles;
        ASSERT_EQ(couplings.k.size(), static_cast<std::size_t>(poles - 1));
        for (std::size_t i = 0; i < halfK.size(); ++i) {
            EXPECT_NEAR(couplings.k[i], halfK[i], 6e-4)
                << "ripple " << ripple << " n " << poles << " k" << i + 1;
            EXPECT_NEAR(couplings.k[i], couplings.k[poles - 2 - i], 1e-12);
        }
    }
}

TEST(Prototype, RippleEdgesKeepTheGValuesAndCohnIsEqualCoupling)
{
    const auto g = filter::ChebyshevG(4, 0.1);
    const auto ripple = filter::PrototypeCouplings(FilterType::Chebyshev, 4, 0.1, BandEdges::Ripple);
    EXPECT_DOUBLE_EQ(ripple.q1, g[1]);
    EXPECT_DOUBLE_EQ(ripple.qn, g[4] * g[5]);
    EXPECT_DOUBLE_EQ(ripple.k[1], 1 / std::sqrt(g[2] * g[3]));
    // The half-power point of 0.1 dB, n = 2, lies 1.943 ripple widths out:
    // Zverev's q 1.638 over g1 0.8430.
    EXPECT_NEAR(filter::HalfPowerWidth(2, 0.1), 1.9432, 1e-4);

    for (int poles : {2, 5, 8}) {
        const auto cohn = filter::PrototypeCouplings(FilterType::Cohn, poles, 0, BandEdges::ThreeDb);
        const double k = calc::portable::Pow(2.0, 1.0 / poles) / 2;
        EXPECT_EQ(cohn.k, std::vector<double>(poles - 1, k));
        EXPECT_DOUBLE_EQ(cohn.q1, 1 / k);
        EXPECT_DOUBLE_EQ(cohn.qn, 1 / k);
    }
}

}  // namespace
