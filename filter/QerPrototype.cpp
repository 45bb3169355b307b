#include "QerPrototype.h"

#include "calc/PortableMath.h"

#include "GoldenSection.h"
#include "Prototype.h"

#include <algorithm>
#include <array>
#include <complex>
#include <mutex>
#include <numbers>

namespace filter {

namespace {

// k·q from an undercoupled, rounded top to a strongly rippled one: the least
// ripple of every order 4 to 12 lies inside, and the ripple falls to it and
// rises after it.
constexpr double FewestKq = 0.3, MostKq = 1.0;
// With q = 1 the band of k·q = 1 ends below p = 2: the samples reach past
// every loss minimum and the 3 dB points.
constexpr double SampleSpan = 2.5;
constexpr int SampleIntervals = 250;

struct Passband {
    double worst = 0;  // the largest loss ratio from the centre to the outermost minimum
    double least = 0;  // the least loss ratio
    double threeDbP = 0;
};

// The response is even in p: it is sampled from the centre outwards and
// every extreme refined between its neighbouring samples.
Passband PassbandOf(const std::vector<double>& couplings, double q)
{
    const auto ratio = [&](double p) { return PrototypeLossRatio(couplings, q, p); };
    constexpr double step = SampleSpan / SampleIntervals;
    std::array<double, SampleIntervals + 1> sampled{};
    for (int j = 0; j <= SampleIntervals; ++j)
        sampled[j] = ratio(j * step);
    Passband band;
    band.least = sampled[0];
    band.worst = sampled[0];
    double lastMinimumP = 0;
    std::vector<LeastPoint> maxima;
    for (int j = 1; j < SampleIntervals; ++j) {
        const double below = (j - 1) * step, above = (j + 1) * step;
        if (sampled[j] <= sampled[j - 1] && sampled[j] < sampled[j + 1]) {
            const LeastPoint minimum = LeastPointBetween(below, above, ratio);
            band.least = std::min(band.least, minimum.value);
            band.worst = std::max(band.worst, minimum.value);
            lastMinimumP = minimum.x;
        } else if (sampled[j] >= sampled[j - 1] && sampled[j] > sampled[j + 1]) {
            const LeastPoint maximum =
                LeastPointBetween(below, above, [&](double p) { return -ratio(p); });
            maxima.push_back({maximum.x, -maximum.value});
        }
    }
    for (const LeastPoint& maximum : maxima) {
        if (maximum.x < lastMinimumP)
            band.worst = std::max(band.worst, maximum.value);
    }
    // Half power below the least loss, beyond the outermost minimum.
    const double level = 2 * band.least;
    int outside = static_cast<int>(lastMinimumP / step) + 1;
    while (outside < SampleIntervals && !(sampled[outside] > level))
        ++outside;
    double inside = (outside - 1) * step, beyond = outside * step;
    for (int i = 0; i < 64; ++i) {
        const double middle = inside + (beyond - inside) / 2;
        (ratio(middle) > level ? beyond : inside) = middle;
    }
    band.threeDbP = inside + (beyond - inside) / 2;
    return band;
}

}  // namespace

QerShape FindQerPrototype(int poles)
{
    if (poles <= 3) {
        // Maximally flat: q = g1, and every coupling an end coupling √2·k.
        const auto g = ButterworthG(poles);
        const double k = 1 / std::sqrt(2 * g[1] * g[2]);
        QerShape shape{k, g[1], 0};
        const auto band = PassbandOf(QerCouplings(shape, poles), shape.q);
        shape.rippleDb = 10 * calc::portable::Log10(band.worst / band.least);
        return shape;
    }
    // With q = 1, k is k·q; then p scales to the 3 dB band: k / p3, q p3.
    const auto worst = [&](double kq) { return PassbandOf(QerCouplings({kq, 1, 0}, poles), 1).worst; };
    const double kq = LeastPointBetween(FewestKq, MostKq, worst).x;
    const Passband band = PassbandOf(QerCouplings({kq, 1, 0}, poles), 1);
    return {kq / band.threeDbP, band.threeDbP, 10 * calc::portable::Log10(band.worst / band.least)};
}

std::vector<double> QerCouplings(const QerShape& shape, int poles)
{
    std::vector<double> k(poles - 1, shape.k);
    k.front() = k.back() = std::numbers::sqrt2 * shape.k;
    return k;
}

double PrototypeLossRatio(const std::vector<double>& couplings, double q, double p)
{
    // The mesh matrix is tridiagonal, jp on the diagonal plus 1/q at the
    // ends and -jk beside it: its determinant by the three-term recurrence,
    // and |S21| = (2/q) Πk / |det|.
    const std::size_t n = couplings.size() + 1;
    const auto self = [&](std::size_t i) {
        return std::complex<double>(i == 0 || i + 1 == n ? 1 / q : 0, p);
    };
    std::complex<double> before = 1, current = self(0);
    double product = 1;
    for (std::size_t i = 1; i < n; ++i) {
        const double k2 = couplings[i - 1] * couplings[i - 1];
        const std::complex<double> next = self(i) * current + k2 * before;
        before = current;
        current = next;
        product *= k2;
    }
    return std::norm(current) * (q * q) / (4 * product);
}

QerShape QerPrototype(int poles)
{
    if (poles < QerFewestPoles)
        return {};
    if (poles > QerMostPoles)
        return FindQerPrototype(poles);
    static std::array<QerShape, QerMostPoles + 1> shapes;
    static std::array<std::once_flag, QerMostPoles + 1> found;
    std::call_once(found[poles], [&] { shapes[poles] = FindQerPrototype(poles); });
    return shapes[poles];
}

}  // namespace filter
