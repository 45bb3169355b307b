#include "CrystalGroups.h"

#include "filter/CrystalReactance.h"
#include "filter/Filter.h"
#include "filter/QerPrototype.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <vector>

namespace {

using filter::BandEdges;
using filter::FilterType;

// The QER prototype's response solved here on its own: the full mesh matrix
// by Gaussian elimination, |S21| = (2/q) |Z^-1 (n,1)|.
double LossDb(int poles, double k, double q, double p)
{
    using C = std::complex<double>;
    std::vector<std::vector<C>> z(poles, std::vector<C>(poles + 1, 0));
    for (int i = 0; i < poles; ++i) {
        z[i][i] = C((i == 0 || i == poles - 1) ? 1 / q : 0, p);
        if (i + 1 < poles) {
            const double kk = (i == 0 || i + 2 == poles) ? std::sqrt(2.0) * k : k;
            z[i][i + 1] = z[i + 1][i] = C(0, -kk);
        }
    }
    z[0][poles] = 1;  // the right-hand side: a source in mesh 1
    for (int col = 0; col < poles; ++col)
        for (int row = col + 1; row < poles; ++row) {
            const C factor = z[row][col] / z[col][col];
            for (int j = col; j <= poles; ++j)
                z[row][j] -= factor * z[col][j];
        }
    std::vector<C> current(poles);
    for (int row = poles - 1; row >= 0; --row) {
        C sum = z[row][poles];
        for (int j = row + 1; j < poles; ++j)
            sum -= z[row][j] * current[j];
        current[row] = sum / z[row][row];
    }
    return -20 * std::log10(2 / q * std::abs(current[poles - 1]));
}

struct Sampled {
    double worstDb = 0;  // the largest loss from the centre to the outermost minimum
    double leastDb = 0;
    double threeDbP = 0;
};

// Sampled finely, each extreme the vertex of the parabola through its
// three samples.
Sampled Sample(int poles, double k, double q, double step = 0.002)
{
    std::vector<double> loss;
    for (double p = 0; p <= 2.5; p += step)
        loss.push_back(LossDb(poles, k, q, p));
    const auto vertex = [&](std::size_t i) {
        const double a = loss[i - 1], b = loss[i], c = loss[i + 1];
        const double denominator = a - 2 * b + c;
        return denominator == 0 ? b : b - (a - c) * (a - c) / (8 * denominator);
    };
    Sampled result{loss[0], loss[0], 0};
    std::size_t lastMinimum = 0;
    std::vector<std::pair<std::size_t, double>> maxima;
    for (std::size_t i = 1; i + 1 < loss.size(); ++i) {
        if (loss[i] <= loss[i - 1] && loss[i] < loss[i + 1]) {
            result.leastDb = std::min(result.leastDb, vertex(i));
            result.worstDb = std::max(result.worstDb, vertex(i));
            lastMinimum = i;
        } else if (loss[i] >= loss[i - 1] && loss[i] > loss[i + 1]) {
            maxima.push_back({i, vertex(i)});
        }
    }
    for (const auto& [i, value] : maxima)
        if (i < lastMinimum)
            result.worstDb = std::max(result.worstDb, value);
    std::size_t edge = lastMinimum;
    while (loss[edge] < result.leastDb + 10 * std::log10(2.0))
        ++edge;
    const double level = result.leastDb + 10 * std::log10(2.0);
    result.threeDbP =
        (edge - 1) * step + step * (level - loss[edge - 1]) / (loss[edge] - loss[edge - 1]);
    return result;
}

// A brute-force search over k·q (q = 1): a coarse grid, then finer grids
// around the best point, for the least worst loss; then k and q rescaled so
// that the 3 dB band ends at p = ±1.
TEST(Qer, KAndQAreThoseOfTheLeastRippleByGridSearch)
{
    for (int poles : {4, 6, 8}) {
        double best = 0.3, width = 0.7;
        for (int round = 0; round < 4; ++round) {
            double bestWorst = INFINITY, at = best;
            for (int i = 0; i <= 40; ++i) {
                const double kq = best - (round == 0 ? 0 : width / 2) + width * i / 40;
                const double worst = Sample(poles, kq, 1).worstDb;
                if (worst < bestWorst)
                    bestWorst = worst, at = kq;
            }
            best = at;
            width /= 20;
        }
        const Sampled band = Sample(poles, best, 1);
        const filter::QerShape found = filter::QerPrototype(poles);
        EXPECT_NEAR(found.k, best / band.threeDbP, 2e-4) << poles;
        EXPECT_NEAR(found.q, band.threeDbP, 2e-4) << poles;
        EXPECT_NEAR(found.rippleDb, band.worstDb - band.leastDb, 1e-4) << poles;
        // The stated shape is the least: a step either way ripples more.
        for (double kq : {found.k * found.q * 0.99, found.k * found.q * 1.01})
            EXPECT_GT(Sample(poles, kq, 1).worstDb, found.rippleDb) << poles;
    }
}

TEST(Qer, EveryOrderIsFoundNormalisedToItsThreeDbBand)
{
    for (int poles = filter::QerFewestPoles; poles <= filter::QerMostPoles; ++poles) {
        const filter::QerShape shape = filter::QerPrototype(poles);
        const Sampled band = Sample(poles, shape.k, shape.q, 0.0005);
        EXPECT_NEAR(band.threeDbP, 1, 1e-6) << poles;
        EXPECT_NEAR(band.leastDb, 0, 1e-5) << poles;  // matched at a loss minimum
        EXPECT_NEAR(shape.rippleDb, band.worstDb - band.leastDb, 2e-5) << poles;
        const auto k = filter::QerCouplings(shape, poles);
        ASSERT_EQ(k.size(), static_cast<std::size_t>(poles - 1));
        EXPECT_EQ(k.front(), std::numbers::sqrt2 * shape.k);
        EXPECT_EQ(k.back(), std::numbers::sqrt2 * shape.k);
    }
    // Orders 2 and 3: the maximally flat, free of ripple.
    EXPECT_DOUBLE_EQ(filter::QerPrototype(2).q, std::sqrt(2.0));
    EXPECT_DOUBLE_EQ(filter::QerPrototype(3).q, 1);
    EXPECT_DOUBLE_EQ(filter::QerPrototype(3).k, 0.5);
    EXPECT_NEAR(filter::QerPrototype(3).rippleDb, 0, 1e-12);
}

filter::FilterDesign Designed(const std::vector<filter::Crystal>& crystals, double bandwidthHz,
                              std::optional<double> unloadedQ = {})
{
    const filter::Request request{bandwidthHz, FilterType::Qer, 0.1, BandEdges::ThreeDb, {}, unloadedQ};
    auto result = filter::DesignFilter(crystals, request, false);
    return std::get<filter::FilterDesign>(result);
}

// Identical crystals: the end meshes of two in parallel have half the
// inductance, so the end couplings √2·k take the same capacitor as the inner
// ones; and the lossless ladder ripples as its prototype says.
TEST(Qer, IdenticalCrystalsGiveEqualCouplingCapacitorsAndTheStatedRipple)
{
    for (double c0 : {0.0, 3.5}) {
        for (int poles : {4, 6, 8}) {
            const auto crystals = cases::Crystals(cases::Groups[0], poles + 2, c0);
            const auto design = Designed(crystals, 500);
            const auto& ladder = design.ladder;
            ASSERT_EQ(ladder.Poles(), poles);
            ASSERT_EQ(ladder.coupling.size(), static_cast<std::size_t>(poles - 1));
            for (double ck : ladder.coupling)
                EXPECT_NEAR(ck, ladder.coupling[0], 1e-12 * ladder.coupling[0]) << poles << " poles";
            ASSERT_TRUE(ladder.PartnerOf(0) && ladder.PartnerOf(poles - 1));
            EXPECT_EQ(ladder.crystals[0].id, "1");
            EXPECT_EQ(ladder.PartnerOf(0)->id, "2");
            EXPECT_EQ(ladder.PartnerOf(poles - 1)->id, std::to_string(poles + 2));
            for (int i = 1; i + 1 < poles; ++i)
                EXPECT_FALSE(ladder.PartnerOf(i));
            const double stated = filter::QerPrototype(poles).rippleDb;
            ASSERT_TRUE(ladder.qer);
            EXPECT_EQ(ladder.qer->rippleDb, stated);
            EXPECT_NEAR(design.figures.rippleDb, stated, 1e-3 * stated) << poles << " poles, C0 " << c0;
            EXPECT_NEAR(design.asked.Width(), 500, 2.5) << poles << " poles, C0 " << c0;
        }
    }
}

// Unequal crystals, an end mesh of two real ones: every mesh loop, with the
// pair's reactance X1 X2 / (X1 + X2), resonates at fd.
TEST(Qer, EveryMeshOfUnequalCrystalsResonatesAtFd)
{
    const int poles = 6;
    const auto crystals = cases::Crystals(cases::Groups[1], poles + 2, 3.5);
    const auto design = Designed(crystals, 2400, 150000);
    const auto& ladder = design.ladder;
    const double omega = 2 * std::numbers::pi * ladder.meshHz;
    const auto capacitive = [&](const std::optional<double>& farad) {
        return farad ? 1 / (omega * *farad) : 0;
    };
    const auto pair = [&](const filter::Crystal& a, const filter::Crystal& b) {
        const double xa = filter::Reactance(a, ladder.meshHz), xb = filter::Reactance(b, ladder.meshHz);
        return xa * xb / (xa + xb);
    };
    for (int i = 0; i < poles; ++i) {
        double loop = i == 0 ? pair(crystals[0], crystals[1])
            : i + 1 == poles ? pair(crystals[poles], crystals[poles + 1])
                             : filter::Reactance(crystals[i + 1], ladder.meshHz);
        loop -= capacitive(ladder.tuning[i]);
        if (i > 0)
            loop -= capacitive(ladder.coupling[i - 1]);
        if (i + 1 < poles)
            loop -= capacitive(ladder.coupling[i]);
        EXPECT_NEAR(loop, 0, 1e-6) << "mesh " << i + 1;
    }
    // Both crystals of an end mesh carry their own loss into the circuit.
    ASSERT_TRUE(design.circuit.PartnerOf(0));
    EXPECT_EQ(design.circuit.PartnerOf(0)->lossFrom, filter::LossSource::Option);
    EXPECT_EQ(design.circuit.PartnerOf(0)->inductance, crystals[1].Inductance());
    EXPECT_GT(design.figures.lossDb, 0);
}

}  // namespace
