// A filter's transmission as measured: frequencies rising, the insertion
// loss at each (-20 log10 |S21|), and the reference resistance it was
// measured against when the file names one.
#pragma once

#include <optional>
#include <vector>

namespace filter {

struct MeasuredCurve {
    std::vector<double> hz;
    std::vector<double> lossDb;
    std::optional<double> referenceOhm;
};

}  // namespace filter
