// The preferred numbers of IEC 60063 as capacitors to buy: the series E12,
// E24, E48 and E96 in every decade from 1 pF up, and the nearest value or
// pair of values in parallel to an ideal capacitance.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace filter {

enum class Series { E12, E24, E48, E96 };

std::optional<Series> SeriesNamed(std::string_view name);  // "E12" ... "E96"
const char* SeriesName(Series series);

// The k-th value of the series from 1 pF up, in pF, exact as its decimal
// reads: 0 is 1 pF, then 1.2, 1.5 ... in E12.
double SeriesValue(Series series, long k);

// The value with the smallest relative error; never below 1 pF.
double NearestValue(Series series, double picoFarad);

// One value, or two (the larger first, possibly equal) whose sum has the
// smallest error; the single value where it is as near as any pair.
std::vector<double> NearestParallel(Series series, double picoFarad);

}  // namespace filter
