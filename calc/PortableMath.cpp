// The classic fdlibm reductions and polynomials (the freely licensed ones
// every C library started from), kept to operations IEEE-754 rounds
// exactly; see PortableMath.h.
#include "PortableMath.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <optional>
#include <utility>

namespace calc::portable {

namespace {

// A double's bits and back (memcpy: the page's library has no std::bit_cast).
std::uint64_t Bits(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits)
{
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();

// ln 2 in two parts; the high one has 32 bits, so k * Ln2Hi is exact.
constexpr double Ln2Hi = 6.93147180369123816490e-01;
constexpr double Ln2Lo = 1.90821492927058770002e-10;
constexpr double InvLn2 = 1.44269504088896338700e+00;
constexpr double Sqrt1_2 = 0.70710678118654752440;

constexpr double ExpOverflow = 7.09782712893383973096e+02;
constexpr double ExpUnderflow = -7.45133219101941108420e+02;

// m = 1 + f with f in [sqrt(1/2) - 1, sqrt(2) - 1) and x = m 2^k.
struct Reduced {
    double f;
    int k;
};

// For finite x > 0; the exponent read from the bits, as frexp would, but
// without a library call in the simulation's inner loop.
[[gnu::always_inline]] inline Reduced ReduceForLog(double x)
{
    int k = 0;
    if (x < 0x1p-1022) {  // subnormal: make it normal first
        x *= 0x1p54;
        k = -54;
    }
    const auto bits = Bits(x);
    k += static_cast<int>(bits >> 52) - 1022;
    // m in [0.5, 1): the same significand with the exponent of 0.5.
    double m = FromBits((bits & 0x000fffffffffffffu) | 0x3fe0000000000000u);
    if (m < Sqrt1_2) {
        m *= 2;
        --k;
    }
    return {m - 1, k};  // exact: m is within a factor 2 of 1
}

// log(1 + f) - f + f^2/2 = s (f^2/2 + R) with s = f / (2 + f).
struct LogParts {
    double hfsq;  // f^2 / 2
    double tail;  // s (f^2/2 + R)
};

// Inlined: the simulation takes a Log10 of every point.
[[gnu::always_inline]] inline LogParts LogOfReduced(double f)
{
    constexpr double Lg1 = 6.666666666666735130e-01, Lg2 = 3.999999999940941908e-01,
                     Lg3 = 2.857142874366239149e-01, Lg4 = 2.222219843214978396e-01,
                     Lg5 = 1.818357216161805012e-01, Lg6 = 1.531383769920937332e-01,
                     Lg7 = 1.479819860511658591e-01;
    const double s = f / (2 + f);
    const double z = s * s;
    const double w = z * z;
    const double t1 = w * (Lg2 + w * (Lg4 + w * Lg6));
    const double t2 = z * (Lg1 + w * (Lg3 + w * (Lg5 + w * Lg7)));
    const double hfsq = 0.5 * f * f;
    return {hfsq, s * (hfsq + t2 + t1)};
}

// sin and cos of x + y on [-pi/4, pi/4], y the tail of the reduced argument.
double KernelSin(double x, double y)
{
    constexpr double S1 = -1.66666666666666324348e-01, S2 = 8.33333333332248946124e-03,
                     S3 = -1.98412698298579493134e-04, S4 = 2.75573137070700676789e-06,
                     S5 = -2.50507602534068634195e-08, S6 = 1.58969099521155010221e-10;
    const double z = x * x;
    const double v = z * x;
    const double r = S2 + z * (S3 + z * (S4 + z * (S5 + z * S6)));
    return x - ((z * (0.5 * y - v * r) - y) - v * S1);
}

double KernelCos(double x, double y)
{
    constexpr double C1 = 4.16666666666666019037e-02, C2 = -1.38888888888741095749e-03,
                     C3 = 2.48015872894767294178e-05, C4 = -2.75573143513906633035e-07,
                     C5 = 2.08757232129817482790e-09, C6 = -1.13596475577881948265e-11;
    const double z = x * x;
    const double w = z * z;
    const double r = z * (C1 + z * (C2 + z * C3)) + w * w * (C4 + z * (C5 + z * C6));
    const double hz = 0.5 * z;
    const double one = 1 - hz;
    return one + (((1 - one) - hz) + (z * r - x * y));
}

constexpr std::array<double, 23> ExactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double p = 1;
    for (double& power : powers) {
        power = p;
        p *= 10;
    }
    return powers;
}();

// What every logarithm answers alike: NaN and infinity stay, a negative
// number has none, and 0 gives minus infinity.
std::optional<double> LogOfEdge(double x)
{
    if (x != x || x == Infinity)
        return x;
    if (x < 0)
        return NaN;
    if (x == 0)
        return -Infinity;
    return std::nullopt;
}

}  // namespace

double Exp(double x)
{
    if (x != x)
        return x;
    if (x > ExpOverflow)
        return Infinity;
    if (x < ExpUnderflow)
        return 0;
    constexpr double P1 = 1.66666666666666019037e-01, P2 = -2.77777777770155933842e-03,
                     P3 = 6.61375632143793436117e-05, P4 = -1.65339022054652515390e-06,
                     P5 = 4.13813679705723846039e-08;
    const double k = std::floor(x * InvLn2 + 0.5);
    const double hi = x - k * Ln2Hi;
    const double lo = k * Ln2Lo;
    const double r = hi - lo;
    const double t = r * r;
    const double c = r - t * (P1 + t * (P2 + t * (P3 + t * (P4 + t * P5))));
    const double y = 1 - ((lo - (r * c) / (2 - c)) - hi);
    return std::ldexp(y, static_cast<int>(k));
}

double Expm1(double x)
{
    // Kahan: the rounding of u = e^x cancels in (u - 1) x / log u.
    const double u = Exp(x);
    if (!(std::abs(x) < 1))
        return u - 1;
    if (u == 1)
        return x;
    const double um1 = u - 1;
    return um1 * (x / Log(u));
}

double Log(double x)
{
    if (const auto answer = LogOfEdge(x))
        return *answer;
    const auto [f, k] = ReduceForLog(x);
    const auto [hfsq, tail] = LogOfReduced(f);
    const double dk = k;
    return tail + dk * Ln2Lo - hfsq + f + dk * Ln2Hi;
}

double Log1p(double x)
{
    // Goldberg: log(u) x / (u - 1) cancels the rounding of u = 1 + x.
    if (x == Infinity)
        return x;
    const double u = 1 + x;
    if (u == 1)
        return x;
    return Log(u) * (x / (u - 1));
}

double Log10(double x)
{
    if (const auto answer = LogOfEdge(x))
        return *answer;
    // 1 / ln 10 and log10 2 in two parts each, the high parts short enough
    // that their products below are exact.
    constexpr double InvLn10Hi = 4.34294481878168880939e-01, InvLn10Lo = 2.50829467116452752298e-11;
    constexpr double Log10_2Hi = 3.01029995663611771306e-01, Log10_2Lo = 3.69423907715893078616e-13;
    const auto [f, k] = ReduceForLog(x);
    const auto [hfsq, tail] = LogOfReduced(f);
    // log(1 + f) = hi + lo with hi's low 32 bits cleared.
    const double hi = FromBits(Bits(f - hfsq) & 0xffffffff00000000u);
    const double lo = f - hi - hfsq + tail;
    const double dk = k;
    const double y = dk * Log10_2Hi;
    double valueHi = hi * InvLn10Hi;
    double valueLo = dk * Log10_2Lo + (lo + hi) * InvLn10Lo + lo * InvLn10Hi;
    const double w = y + valueHi;
    valueLo += (y - w) + valueHi;
    valueHi = w;
    const double result = valueLo + valueHi;
    // The decades read exactly, so floor(Log10(x)) never misses one.
    const int decade = static_cast<int>(result + (result < 0 ? -0.5 : 0.5));
    if (std::abs(result - decade) < 1e-9 && std::abs(decade) <= 22 && x == Pow10(decade))
        return decade;
    return result;
}

double Pow(double base, double exponent)
{
    if (exponent == 0 || base == 1)
        return 1;
    if (base == 10 && exponent == std::floor(exponent) && std::abs(exponent) <= 400)
        return Pow10(static_cast<int>(exponent));
    if (base < 0)
        return NaN;
    return Exp(exponent * Log(base));
}

double Pow10(int exponent)
{
    if (exponent >= 0 && exponent <= 22)
        return ExactPowersOfTen[exponent];
    if (exponent < 0 && exponent >= -22)
        return 1 / ExactPowersOfTen[-exponent];  // one rounding of the exact quotient
    if (exponent > 400 || exponent < -400)       // beyond every double
        return exponent > 0 ? Infinity : 0;
    // Outside the exact range: a step of 1e22 at a time.
    return exponent > 0 ? 1e22 * Pow10(exponent - 22) : Pow10(exponent + 22) / 1e22;
}

double Sin(double x)
{
    constexpr double Pi = 3.14159265358979323846;
    if (!(std::abs(x) <= 0x1p18 * Pi))
        return NaN;
    // pi/2 in 33-bit parts, so n * part is exact for |n| < 2^20, with tails.
    constexpr double InvPio2 = 6.36619772367581382433e-01;
    constexpr double Pio2_1 = 1.57079632673412561417e+00, Pio2_2 = 6.07710050630396597660e-11;
    constexpr double Pio2_3 = 2.02226624871116645580e-21, Pio2_3t = 8.47842766036889956997e-32;
    const double n = std::floor(x * InvPio2 + 0.5);
    double r = x - n * Pio2_1;  // exact
    // Take off the next parts, keeping each subtraction's rounding c.
    const double w2 = n * Pio2_2;
    double t = r;
    r = t - w2;
    const double c2 = (t - r) - w2;
    const double w3 = n * Pio2_3;
    t = r;
    r = t - w3;
    const double c3 = (t - r) - w3;
    const double w = n * Pio2_3t - (c2 + c3);
    const double y0 = r - w;
    const double y1 = (r - y0) - w;
    switch (static_cast<long>(n) & 3) {
    case 0:
        return KernelSin(y0, y1);
    case 1:
        return KernelCos(y0, y1);
    case 2:
        return -KernelSin(y0, y1);
    default:
        return -KernelCos(y0, y1);
    }
}

double Sinh(double x)
{
    const double a = std::abs(x);
    const double half = x < 0 ? -0.5 : 0.5;
    if (a < 22) {
        const double t = Expm1(a);
        if (a < 1)
            return half * (2 * t - t * t / (t + 1));
        return half * (t + t / (t + 1));
    }
    if (a < ExpOverflow)
        return half * Exp(a);
    const double w = Exp(0.5 * a);
    return half * w * w;
}

double Cosh(double x)
{
    const double a = std::abs(x);
    if (a < 0.5 * Ln2Hi) {
        const double t = Expm1(a);
        const double w = 1 + t;
        return 1 + (t * t) / (w + w);
    }
    if (a < 22) {
        const double t = Exp(a);
        return 0.5 * t + 0.5 / t;
    }
    if (a < ExpOverflow)
        return 0.5 * Exp(a);
    const double w = Exp(0.5 * a);
    return 0.5 * w * w;
}

double Tanh(double x)
{
    if (x != x)
        return x;
    const double a = std::abs(x);
    double z = 1;
    if (a < 1) {
        const double t = Expm1(-2 * a);
        z = -t / (t + 2);
    } else if (a < 22) {
        const double t = Expm1(2 * a);
        z = 1 - 2 / (t + 2);
    }
    return x < 0 ? -z : z;
}

double Acosh(double x)
{
    if (x != x || x == Infinity)
        return x;
    if (x < 1)
        return NaN;
    if (x > 0x1p28)
        return Log(x) + (Ln2Hi + Ln2Lo);
    if (x > 2)
        return Log(2 * x - 1 / (x + std::sqrt(x * x - 1)));
    const double t = x - 1;  // exact
    return Log1p(t + std::sqrt(2 * t + t * t));
}

double Hypot(double a, double b)
{
    a = std::abs(a);
    b = std::abs(b);
    if (a == Infinity || b == Infinity)
        return Infinity;
    if (a != a || b != b)
        return NaN;
    if (a < b)
        std::swap(a, b);
    if (a == 0)
        return 0;
    if (a < 0x1p500 && a > 0x1p-500)
        return std::sqrt(a * a + b * b);
    const double ratio = b / a;  // scaled: a's square would overflow or lose bits
    return a * std::sqrt(1 + ratio * ratio);
}

namespace {

// atan(z) for 0 <= z <= 1: two halvings of the angle, z / (1 + sqrt(1 + z^2)),
// bring z below tan(pi/16), where eleven terms of the series are exact.
double AtanOfUnitRange(double z)
{
    for (int i = 0; i < 2; ++i)
        z = z / (1 + std::sqrt(1 + z * z));
    // (-1)^k / (2k + 1), k = 1 ... 11
    static constexpr double Terms[] = {-1.0 / 3,  1.0 / 5,  -1.0 / 7,  1.0 / 9,  -1.0 / 11, 1.0 / 13,
                                       -1.0 / 15, 1.0 / 17, -1.0 / 19, 1.0 / 21, -1.0 / 23};
    const double z2 = z * z;
    double sum = 0;
    for (int k = 10; k >= 0; --k)
        sum = z2 * (Terms[k] + sum);
    return 4 * (z + z * sum);
}

}  // namespace

double Atan2(double y, double x)
{
    constexpr double Pi = 3.14159265358979323846;
    if (x != x || y != y)
        return NaN;
    const double a = std::abs(y), b = std::abs(x);
    if (a == 0 && b == 0)
        return std::signbit(x) ? std::copysign(Pi, y) : std::copysign(0.0, y);
    double angle;
    if (a == Infinity || b == Infinity)
        angle = a == b ? Pi / 4 : a == Infinity ? Pi / 2 : 0;
    else
        angle = a <= b ? AtanOfUnitRange(a / b) : Pi / 2 - AtanOfUnitRange(b / a);
    if (std::signbit(x))
        angle = Pi - angle;
    return std::copysign(angle, y);
}

}  // namespace calc::portable
