// The web build's stand-in for std::to_chars and std::from_chars of a
// double (web/compat/ShortestDouble.h) against the host's own: the same
// text for every double, and that text read back.
#include "compat/ShortestDouble.h"

#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>

namespace {

std::string HostText(double value)
{
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

std::string CompatText(double value)
{
    char text[64];
    const auto [end, error] = ldfo_compat::ShortestToChars(text, text + sizeof text, value);
    EXPECT_EQ(error, std::errc{});
    return std::string(text, end);
}

void ExpectSameAsHost(double value)
{
    const std::string text = CompatText(value);
    ASSERT_EQ(text, HostText(value)) << std::hexfloat << value;
    double read = 0;
    const auto [end, error] =
        ldfo_compat::ShortestFromChars(text.data(), text.data() + text.size(), read);
    ASSERT_EQ(error, std::errc{}) << text;
    ASSERT_EQ(end, text.data() + text.size()) << text;
    if (std::isfinite(value)) {
        ASSERT_EQ(std::bit_cast<std::uint64_t>(read), std::bit_cast<std::uint64_t>(value)) << text;
    }
}

TEST(ShortestDouble, WritesAsTheHostDoes)
{
    for (const double value : {0.0, -0.0, 1.0, -1.0, 0.1, 1e5, 123456.0, 1e15, 1e16, 1e22, 1e23, 5e-324,
                               2.2250738585072014e-308, std::numeric_limits<double>::max(),
                               std::numeric_limits<double>::infinity(), 13.71526750249538,
                               8862.099725242651, -28.631517307076138, 1234567890123456789.0})
        ExpectSameAsHost(value);
    // Each side of every power of two, where the interval is lopsided.
    for (int exponent = -1074; exponent < 1024; ++exponent) {
        const double power = std::ldexp(1.0, exponent);
        ExpectSameAsHost(power);
        ExpectSameAsHost(std::nextafter(power, 0.0));
        ExpectSameAsHost(std::nextafter(power, 2 * power));
    }
    std::mt19937_64 random(16);
    for (int i = 0; i < 60000; ++i) {
        const double any = std::bit_cast<double>(random());
        if (!std::isnan(any))
            ExpectSameAsHost(any);
        // Readings and results as tables hold them.
        const double reading =
            std::round(std::ldexp(static_cast<double>(random() >> 11), -53) * 1e7) / 1e3;
        ExpectSameAsHost(reading);
        ExpectSameAsHost(std::ldexp(static_cast<double>(random() >> 11), -40));
    }
}

TEST(ShortestDouble, ReadsAsTheHostDoes)
{
    const char* const texts[] = {"1.5",   "-2",     ".5", "5.", "1e3",  "1E-3",  "1e",
                                 "1e+",   "x",      "+1", " 1", "0x10", "inf",   "-nan",
                                 "1e400", "1e-400", "",   "-",  "1.5x", "00.25", "1e0005"};
    for (const std::string text : texts) {
        double host = -7, compat = -7;
        const auto expected = std::from_chars(text.data(), text.data() + text.size(), host);
        const auto actual =
            ldfo_compat::ShortestFromChars(text.data(), text.data() + text.size(), compat);
        EXPECT_EQ(actual.ec, expected.ec) << text;
        if (expected.ec == std::errc{}) {
            EXPECT_EQ(actual.ptr - text.data(), expected.ptr - text.data()) << text;
            if (!std::isnan(host)) {
                EXPECT_EQ(compat, host) << text;
            }
        }
    }
}

}  // namespace
