// The least value of a function with one minimum between a and b, by golden
// section: 48 steps shrink the bracket by 1e-10.
#pragma once

#include <algorithm>
#include <cmath>

namespace filter {

struct LeastPoint {
    double x = 0;
    double value = 0;
};

// Where the least value lies, and the value there.
template <typename Function> LeastPoint LeastPointBetween(double a, double b, Function f)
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
    return f2 < f1 ? LeastPoint{x2, f2} : LeastPoint{x1, f1};  // as std::min picks
}

template <typename Function> double LeastBetween(double a, double b, Function f)
{
    return LeastPointBetween(a, b, f).value;
}

}  // namespace filter
