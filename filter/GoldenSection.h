// The least value of a function with one minimum between a and b, by golden
// section: 48 steps shrink the bracket by 1e-10.
#pragma once

#include <algorithm>
#include <cmath>

namespace filter {

template <typename Function> double LeastBetween(double a, double b, Function f)
{
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double x1 = b - ratio * (b - a), x2 = a + ratio * (b - a);
    double f1 = f(x1), f2 = f(x2);
    for (int step = 0; step < 48; ++step) {
        if (f1 < f2) {
            b = x2, x2 = x1, f2 = f1;
            x1 = b - ratio * (b - a);
            f1 = f(x1);
        } else {
            a = x1, x1 = x2, f1 = f2;
            x2 = a + ratio * (b - a);
            f2 = f(x2);
        }
    }
    return std::min(f1, f2);
}

}  // namespace filter
