// The predistorted prototype as a lowpass ladder of its g values, every
// element given the dissipation d (s -> s + d): the asked shape, lower by
// the flat loss, at every order and up to the limit.
#include "filter/Predistortion.h"

#include "calc/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>

namespace {

using Complex = std::complex<double>;

// -20 log10 |S21| of the ladder g1 (series) ... gn from a source of 1 into
// g(n+1) (a conductance after a series gn, a resistance after a shunt one).
double LossDb(const std::vector<double>& g, double omega, double dissipation)
{
    const int n = static_cast<int>(g.size()) - 2;
    const Complex s(dissipation, omega);
    Complex a = 1, b = 0, c = 0, d = 1;
    for (int i = 1; i <= n; ++i) {
        if (i % 2) {
            b += a * s * g[i];
            d += c * s * g[i];
        } else {
            a += b * s * g[i];
            c += d * s * g[i];
        }
    }
    const double load = n % 2 ? 1 / g[n + 1] : g[n + 1];
    const Complex s21 = 2.0 * std::sqrt(load) / (a * load + b + c * load + d);
    return -20 * std::log10(std::abs(s21));
}

// The lossless target: the ordinary prototype's own loss.
double TargetDb(filter::FilterType type, int n, double ripple, double omega)
{
    return LossDb(filter::ThreeDbG(type, n, ripple), omega, 0);
}

TEST(Predistortion, LossyLadderIsTheAskedShapeLowerByTheFlatLoss)
{
    for (double ripple : {0.0, 0.1, 1.0}) {
        const auto type = ripple == 0 ? filter::FilterType::Butterworth : filter::FilterType::Chebyshev;
        for (int n = 2; n <= 12; ++n) {
            const double limit = filter::PredistortionLimit(type, n, ripple);
            for (double share : {0.0, 1e-7, 0.25, 0.5, 0.99}) {
                const double d = share * limit;
                const auto predistorted = filter::Predistort(type, n, ripple, d);
                ASSERT_TRUE(predistorted.figures.applied);
                const double flat = predistorted.figures.flatLossDb;
                for (int i = 0; i <= 50; ++i) {
                    const double omega = 1.2 * i / 50;
                    EXPECT_NEAR(LossDb(predistorted.prototype.g, omega, d) - flat,
                                TargetDb(type, n, ripple, omega), 1e-6)
                        << "ripple " << ripple << " n " << n << " d " << d << " w " << omega;
                }
                // Lossless, it never passes more than a match.
                for (int i = 0; i <= 200; ++i)
                    EXPECT_GE(LossDb(predistorted.prototype.g, i / 200.0, 0), -1e-9);
            }
            EXPECT_FALSE(filter::Predistort(type, n, ripple, limit).figures.applied);
        }
    }
}

}  // namespace
