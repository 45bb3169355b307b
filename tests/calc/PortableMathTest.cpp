#include "calc/PortableMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace {

using namespace calc::portable;

// The error of got in units of the last place of the true value, taken
// from the long double functions.
long double UlpError(double got, long double truth)
{
    const double rounded = static_cast<double>(truth);
    const double ulp =
        std::nextafter(std::abs(rounded), std::numeric_limits<double>::infinity()) - std::abs(rounded);
    return std::abs(got - truth) / ulp;
}

struct Range {
    const char* name;
    double (*mine)(double);
    long double (*truth)(long double);
    double low, high;
    bool powerOfTwo;  // the argument is 2^u for u uniform in [low, high]
    double ulps;
};

const Range Ranges[] = {
    {"exp", Exp, [](long double x) { return std::exp(x); }, -40, 40, false, 1},
    {"exp near 0", Exp, [](long double x) { return std::exp(x); }, -1e-3, 1e-3, false, 1},
    {"expm1", Expm1, [](long double x) { return std::expm1(x); }, -2, 2, false, 3},
    {"expm1 near 0", Expm1, [](long double x) { return std::expm1(x); }, -1e-6, 1e-6, false, 3},
    {"log", Log, [](long double x) { return std::log(x); }, -60, 60, true, 1},
    {"log1p", Log1p, [](long double x) { return std::log1p(x); }, -0.5, 2, false, 3},
    {"log1p near 0", Log1p, [](long double x) { return std::log1p(x); }, -1e-6, 1e-6, false, 3},
    {"log10", Log10, [](long double x) { return std::log10(x); }, -60, 60, true, 1},
    {"log10 near 1", Log10, [](long double x) { return std::log10(x); }, 0.5, 2, false, 1},
    {"sin", Sin, [](long double x) { return std::sin(x); }, -10, 10, false, 1},
    {"sinh", Sinh, [](long double x) { return std::sinh(x); }, -30, 30, false, 4},
    {"sinh near 0", Sinh, [](long double x) { return std::sinh(x); }, -1e-3, 1e-3, false, 4},
    {"cosh", Cosh, [](long double x) { return std::cosh(x); }, -30, 30, false, 4},
    {"tanh", Tanh, [](long double x) { return std::tanh(x); }, -3, 3, false, 4},
    {"tanh near 0", Tanh, [](long double x) { return std::tanh(x); }, -1e-3, 1e-3, false, 4},
    {"acosh", Acosh, [](long double x) { return std::acosh(x); }, 1, 3, false, 4},
    {"acosh near 1", Acosh, [](long double x) { return std::acosh(x); }, 1, 1 + 1e-6, false, 4},
    {"acosh large", Acosh, [](long double x) { return std::acosh(x); }, 1, 40, true, 4},
    {"pow 10", [](double x) { return Pow(10, x); }, [](long double x) { return std::pow(10.0L, x); }, -1,
     1, false, 5},
    {"pow 2", [](double x) { return Pow(2, x); }, [](long double x) { return std::pow(2.0L, x); }, 0, 1,
     false, 5},
    {"hypot", [](double x) { return Hypot(x, 0.7 * x + 0.1); },
     [](long double x) { return std::hypot(x, 0.7L * x + 0.1L); }, -3, 3, false, 2},
    {"atan2", [](double x) { return Atan2(x, 0.7 - x); },
     [](long double x) { return std::atan2(x, static_cast<long double>(0.7 - static_cast<double>(x))); }, -5, 5, false, 4},
    {"atan2 steep", [](double x) { return Atan2(1, x); },
     [](long double x) { return std::atan2(1.0L, static_cast<long double>(x)); }, -1e-3, 1e-3, false, 4},
};

TEST(PortableMath, WithinItsUlpsOfTheTrueValue)
{
    for (const Range& range : Ranges) {
        std::mt19937_64 random(1);
        std::uniform_real_distribution<double> uniform(range.low, range.high);
        long double worst = 0;
        double worstAt = 0;
        for (int i = 0; i < 20000; ++i) {
            const double u = uniform(random);
            const double x = range.powerOfTwo ? std::exp2(u) : u;
            const long double error = UlpError(range.mine(x), range.truth(x));
            if (error > worst) {
                worst = error;
                worstAt = x;
            }
        }
        EXPECT_LE(worst, range.ulps) << range.name << " at " << worstAt;
    }
}

TEST(PortableMath, ExactWhereTheCodeReliesOnIt)
{
    EXPECT_EQ(Exp(0), 1);
    EXPECT_EQ(Log(1), 0);
    EXPECT_EQ(Log10(1), 0);
    EXPECT_EQ(Sin(0), 0);
    EXPECT_EQ(Pow(2.5, 0), 1);
    EXPECT_EQ(Hypot(3, 4), 5);
    for (int k = -22; k <= 22; ++k) {
        const double power = std::pow(10.0, k);  // the correctly rounded 10^k
        EXPECT_EQ(Pow10(k), power) << k;
        EXPECT_EQ(Pow(10, k), power) << k;
        EXPECT_EQ(Log10(power), k) << k;  // so floor(Log10) never misses a decade
    }
    EXPECT_EQ(Log10(1000), 3);
}

TEST(PortableMath, OutOfDomain)
{
    const double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(Exp(1000), inf);
    EXPECT_EQ(Exp(-1000), 0);
    EXPECT_EQ(Log(0), -inf);
    EXPECT_EQ(Log10(0), -inf);
    EXPECT_DOUBLE_EQ(Log(0x1p-1074), -1074 * std::log(2.0));  // subnormal
    EXPECT_DOUBLE_EQ(Log10(0x1p-1050), -1050 * std::log10(2.0));
    EXPECT_TRUE(std::isnan(Log(-1)));
    EXPECT_TRUE(std::isnan(Acosh(0.5)));
    EXPECT_TRUE(std::isnan(Sin(inf)));
    EXPECT_EQ(Pow10(1000000), inf);
    EXPECT_EQ(Pow10(-1000000), 0);
    EXPECT_EQ(Tanh(50), 1);
    EXPECT_EQ(Tanh(-50), -1);
    EXPECT_EQ(Hypot(1e300, 1e300), std::sqrt(2.0) * 1e300);
}

}  // namespace
