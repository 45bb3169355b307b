#include "PolynomialRoots.h"

#include "Jet.h"

#include "calc/PortableMath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace filter {

namespace {

// p(z) and p'(z) by Horner's rule.
struct ValueAndSlope {
    Root value;
    Root slope;
};

ValueAndSlope Horner(const Polynomial& p, const Root& z)
{
    Root value = p.back(), slope = 0;
    for (std::size_t i = p.size() - 1; i-- > 0;) {
        slope = slope * z + value;
        value = value * z + p[i];
    }
    return {value, slope};
}

double Size(const Root& z) { return std::sqrt(std::norm(z)); }

// Fixed starting points on a circle of the roots' geometric mean radius,
// turned off the axes so that no two start symmetric to a real polynomial's
// conjugate pairs.
std::vector<Root> StartingPoints(const Polynomial& p)
{
    const int n = static_cast<int>(p.size()) - 1;
    const double radius =
        p.front() == 0 ? 1 : calc::portable::Pow(std::fabs(p.front() / p.back()), 1.0 / n);
    std::vector<Root> z;
    for (int k = 0; k < n; ++k) {
        const double angle = 2 * std::numbers::pi * k / n + 0.4;
        z.emplace_back(radius * calc::portable::Sin(angle + std::numbers::pi / 2),
                       radius * calc::portable::Sin(angle));
    }
    return z;
}

}  // namespace

double ValueAt(const Polynomial& p, double x)
{
    double value = 0;
    for (std::size_t i = p.size(); i-- > 0;)
        value = value * x + p[i];
    return value;
}

Polynomial Product(const Polynomial& p, const Polynomial& q)
{
    Polynomial r(p.size() + q.size() - 1, 0.0);
    for (std::size_t i = 0; i < p.size(); ++i)
        for (std::size_t j = 0; j < q.size(); ++j)
            r[i + j] += p[i] * q[j];
    return r;
}

std::vector<Root> PolynomialRoots(const Polynomial& p)
{
    const std::size_t n = p.size() - 1;
    auto z = StartingPoints(p);
    // Aberth: each root moves by Newton's step corrected for the others.
    for (int iteration = 0; iteration < 500; ++iteration) {
        double largestMove = 0;
        for (std::size_t i = 0; i < n; ++i) {
            const auto [value, slope] = Horner(p, z[i]);
            if (value == Root(0))
                continue;
            const Root newton = Quotient(value, slope);
            Root others = 0;
            for (std::size_t j = 0; j < n; ++j) {
                if (j != i)
                    others += Quotient(1.0, z[i] - z[j]);
            }
            const Root move = Quotient(newton, 1.0 - newton * others);
            z[i] -= move;
            largestMove = std::max(largestMove, Size(move) / std::max(Size(z[i]), 1e-300));
        }
        if (largestMove < 1e-15)
            break;
    }
    for (auto& root : z) {
        for (int step = 0; step < 3; ++step) {
            const auto [value, slope] = Horner(p, root);
            if (value == Root(0) || slope == Root(0))
                break;
            root -= Quotient(value, slope);
        }
    }
    std::sort(z.begin(), z.end(), [](const Root& a, const Root& b) {
        return a.real() != b.real() ? a.real() < b.real() : a.imag() < b.imag();
    });
    return z;
}

}  // namespace filter
