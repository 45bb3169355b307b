#include "Predistortion.h"

#include "Circuit.h"
#include "LadderSynthesis.h"

#include "calc/PortableMath.h"

#include <numbers>

namespace filter {

namespace {

// The poles of the 3 dB normalised prototype, in the left half plane.
std::vector<WideComplex> Poles(FilterType type, int poles, double rippleDb)
{
    const bool chebyshev = type == FilterType::Chebyshev;
    const double gamma = chebyshev ? ChebyshevGamma(poles, rippleDb) : 1;
    const double across = chebyshev ? std::sqrt(1 + gamma * gamma) : 1;
    const double scale = chebyshev ? 1 / HalfPowerWidth(poles, rippleDb) : 1;
    std::vector<WideComplex> result;
    for (int k = 1; k <= poles; ++k) {
        const double angle = (2 * k - 1) * std::numbers::pi / (2 * poles);
        result.push_back({Wide(-gamma * calc::portable::Sin(angle) * scale),
                          Wide(across * calc::portable::Sin(angle + std::numbers::pi / 2) * scale)});
    }
    return result;
}

// The least of E(x) for x >= 0 and where it lies: sampled, then Newton's
// method on E'(x) = 0.
struct Least {
    Wide x;
    Wide value;
};

Least LeastOf(const WidePolynomial& e)
{
    constexpr int Samples = 2000;
    constexpr double Span = 2;
    int best = 0;
    double bestValue = ValueAt(e, Wide(0)).Value();
    for (int i = 1; i <= Samples; ++i) {
        const double value = ValueAt(e, Wide(Span * i / Samples)).Value();
        if (value < bestValue) {
            best = i;
            bestValue = value;
        }
    }
    const WidePolynomial slope = Derivative(e), curvature = Derivative(slope);
    if (best == 0 && !(ValueAt(slope, Wide(0)).hi < 0))
        return {Wide(0), e.front()};
    Wide x(Span * best / Samples);
    for (int step = 0; step < 12; ++step) {
        const Wide bend = ValueAt(curvature, x);
        if (!(bend.hi > 0))
            break;
        x = x - ValueAt(slope, x) / bend;
    }
    return {x, ValueAt(e, x)};
}

// p / (x - root), the remainder dropped.
WidePolynomial Deflated(const WidePolynomial& p, const Wide& root)
{
    WidePolynomial quotient(p.size() - 1);
    Wide carry = 0;
    for (std::size_t i = p.size() - 1; i > 0; --i) {
        carry = p[i] + carry * root;
        quotient[i - 1] = carry;
    }
    return quotient;
}

}  // namespace

bool CanPredistort(FilterType type)
{
    return type == FilterType::Chebyshev || type == FilterType::Butterworth;
}

double CrystalDissipation(const std::vector<Crystal>& crystals, std::optional<double> unloadedQ,
                          double threeDbBandwidthHz)
{
    double sum = 0;
    for (const auto& crystal : crystals)
        sum += LossOf(crystal, unloadedQ).ohm
            / (2 * std::numbers::pi * crystal.Inductance() * threeDbBandwidthHz);
    return sum / static_cast<double>(crystals.size());
}

double PredistortionLimit(FilterType type, int poles, double rippleDb)
{
    double least = 0;
    for (const auto& pole : Poles(type, poles, rippleDb)) {
        const double distance = -pole.re.Value();
        if (least == 0 || distance < least)
            least = distance;
    }
    return least;
}

Predistorted Predistort(FilterType type, int poles, double rippleDb, double dissipation)
{
    Predistorted result;
    result.figures.dissipation = dissipation;
    result.figures.limit = PredistortionLimit(type, poles, rippleDb);
    if (!(dissipation < result.figures.limit)) {
        result.prototype = ThreeDbPrototype(type, poles, rippleDb);
        return result;
    }
    auto moved = Poles(type, poles, rippleDb);
    const Least target = LeastOf(SquaredMagnitude(PolynomialOfRoots(moved, Wide(1))));
    for (auto& pole : moved)
        pole.re += Wide(dissipation);
    const WidePolynomial d = PolynomialOfRoots(moved, Wide(1));
    const WidePolynomial e = SquaredMagnitude(d);
    const Least peak = LeastOf(e);  // the transmission's peak, scaled to 1
    result.figures.applied = true;
    result.figures.flatLossDb = 10 * calc::portable::Log10((target.value / peak.value).Value());
    if (dissipation < NegligibleDissipation) {
        // The Chebyshev's equal ripple peaks touch a lossless match all but
        // together there: the moved prototype is the ordinary one to far
        // below a hundredth of a dB, and the ordinary one is exact.
        result.prototype = ThreeDbPrototype(type, poles, rippleDb);
        return result;
    }
    WidePolynomial p = e;
    p[0] -= peak.value;
    ReflectionZeros zeros;
    if (peak.x.hi == 0) {
        zeros.atOrigin = 1;
        zeros.rest.assign(p.begin() + 1, p.end());
    } else {
        zeros.onAxis.push_back(peak.x);
        zeros.rest = Deflated(Deflated(p, peak.x), peak.x);
    }
    result.prototype.g = LadderG(d, zeros);
    result.prototype.couplings = CouplingsOf(result.prototype.g);
    return result;
}

}  // namespace filter
