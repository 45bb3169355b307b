#include "PreferredValues.h"

#include "calc/PortableMath.h"

#include <array>
#include <cmath>
#include <span>

namespace filter {

namespace {

constexpr std::array<int, 12> E12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> E24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};
constexpr std::array<int, 48> E48{100, 105, 110, 115, 121, 127, 133, 140, 147, 154, 162, 169,
                                  178, 187, 196, 205, 215, 226, 237, 249, 261, 274, 287, 301,
                                  316, 332, 348, 365, 383, 402, 422, 442, 464, 487, 511, 536,
                                  562, 590, 619, 649, 681, 715, 750, 787, 825, 866, 909, 953};
constexpr std::array<int, 96> E96{
    100, 102, 105, 107, 110, 113, 115, 118, 121, 124, 127, 130, 133, 137, 140, 143, 147, 150, 154, 158,
    162, 165, 169, 174, 178, 182, 187, 191, 196, 200, 205, 210, 215, 221, 226, 232, 237, 243, 249, 255,
    261, 267, 274, 280, 287, 294, 301, 309, 316, 324, 332, 340, 348, 357, 365, 374, 383, 392, 402, 412,
    422, 432, 442, 453, 464, 475, 487, 499, 511, 523, 536, 549, 562, 576, 590, 604, 619, 634, 649, 665,
    681, 698, 715, 732, 750, 768, 787, 806, 825, 845, 866, 887, 909, 931, 953, 976};

// The mantissas and the power of ten that makes the first of them 1 pF.
struct Mantissas {
    std::span<const int> values;
    int digits;
};

Mantissas Of(Series series)
{
    switch (series) {
    case Series::E12:
        return {E12, 1};
    case Series::E24:
        return {E24, 1};
    case Series::E48:
        return {E48, 2};
    case Series::E96:
        break;
    }
    return {E96, 2};
}

// The index of the largest value at most x (x at least 1 pF).
long Below(Series series, double picoFarad)
{
    const long count = static_cast<long>(Of(series).values.size());
    long k = std::max(0L, static_cast<long>(std::floor(count * calc::portable::Log10(picoFarad))));
    while (k > 0 && SeriesValue(series, k) > picoFarad)
        --k;
    while (SeriesValue(series, k + 1) <= picoFarad)
        ++k;
    return k;
}

}  // namespace

std::optional<Series> SeriesNamed(std::string_view name)
{
    for (Series series : {Series::E12, Series::E24, Series::E48, Series::E96}) {
        if (name == SeriesName(series))
            return series;
    }
    return std::nullopt;
}

const char* SeriesName(Series series)
{
    switch (series) {
    case Series::E12:
        return "E12";
    case Series::E24:
        return "E24";
    case Series::E48:
        return "E48";
    case Series::E96:
        break;
    }
    return "E96";
}

double SeriesValue(Series series, long k)
{
    const auto [values, digits] = Of(series);
    const long count = static_cast<long>(values.size());
    const int exponent = static_cast<int>(k / count) - digits;
    const double mantissa = values[k % count];
    // Powers of ten up to 1e22 are exact, so one rounding gives the decimal's double.
    return exponent >= 0 ? mantissa * calc::portable::Pow10(exponent)
                         : mantissa / calc::portable::Pow10(-exponent);
}

double NearestValue(Series series, double picoFarad)
{
    if (!(picoFarad > 1))
        return 1;
    if (!std::isfinite(picoFarad))
        return picoFarad;
    const long k = Below(series, picoFarad);
    const double below = SeriesValue(series, k), above = SeriesValue(series, k + 1);
    // Against the same ideal, the smaller relative error is the smaller difference.
    return picoFarad - below <= above - picoFarad ? below : above;
}

std::vector<double> NearestParallel(Series series, double picoFarad)
{
    const double single = NearestValue(series, picoFarad);
    std::vector<double> best{single};
    double bestError = std::abs(single - picoFarad);
    for (long k = 0; SeriesValue(series, k) < picoFarad; ++k) {
        const double first = SeriesValue(series, k);
        const double second = NearestValue(series, picoFarad - first);
        const double error = std::abs(first + second - picoFarad);
        if (error < bestError) {
            bestError = error;
            best = {std::max(first, second), std::min(first, second)};
        }
    }
    return best;
}

}  // namespace filter
