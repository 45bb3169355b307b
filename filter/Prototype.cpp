#include "Prototype.h"

#include "ComputedPrototypes.h"
#include "QerPrototype.h"

#include "calc/PortableMath.h"

#include <cmath>
#include <numbers>

namespace filter {

namespace {

double Sine(int numerator, int denominator)
{
    return calc::portable::Sin(numerator * std::numbers::pi / denominator);
}

double Squared(double x) { return x * x; }

// beta = ln coth(Lr / 17.37), where 17.37 stands for 40 / ln 10.
double Beta(double rippleDb)
{
    return calc::portable::Log(1 / calc::portable::Tanh(rippleDb * std::numbers::ln10 / 40));
}

}  // namespace

const char* FilterTypeName(FilterType type)
{
    switch (type) {
    case FilterType::Butterworth:
        return "butterworth";
    case FilterType::Cohn:
        return "cohn";
    case FilterType::Qer:
        return "qer";
    case FilterType::Gaussian:
        return "gaussian";
    case FilterType::Bessel:
        return "bessel";
    case FilterType::Legendre:
        return "legendre";
    case FilterType::Chebyshev:
        break;
    }
    return "chebyshev";
}

bool IsComputed(FilterType type)
{
    return type == FilterType::Gaussian || type == FilterType::Bessel || type == FilterType::Legendre;
}

bool IsMonotonic(FilterType type) { return type == FilterType::Butterworth || IsComputed(type); }

double ChebyshevGamma(int poles, double rippleDb)
{
    return calc::portable::Sinh(Beta(rippleDb) / (2 * poles));
}

std::vector<double> ButterworthG(int poles)
{
    std::vector<double> g(poles + 2, 1.0);
    for (int k = 1; k <= poles; ++k)
        g[k] = 2 * Sine(2 * k - 1, 2 * poles);
    return g;
}

std::vector<double> ChebyshevG(int poles, double rippleDb)
{
    const double beta = Beta(rippleDb);
    const double gamma = ChebyshevGamma(poles, rippleDb);
    std::vector<double> g(poles + 2, 1.0);
    auto a = [&](int k) { return Sine(2 * k - 1, 2 * poles); };
    auto b = [&](int k) { return gamma * gamma + Sine(k, poles) * Sine(k, poles); };
    g[1] = 2 * a(1) / gamma;
    for (int k = 2; k <= poles; ++k)
        g[k] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[k - 1]);
    g[poles + 1] = poles % 2 ? 1.0 : Squared(1 / calc::portable::Tanh(beta / 4));
    return g;
}

double HalfPowerWidth(int poles, double rippleDb)
{
    const double epsilon = std::sqrt(calc::portable::Pow(10.0, rippleDb / 10) - 1);
    return calc::portable::Cosh(calc::portable::Acosh(1 / epsilon) / poles);
}

Couplings PrototypeCouplings(FilterType type, int poles, double rippleDb, BandEdges edges)
{
    Couplings result;
    if (type == FilterType::Cohn) {
        const double k = calc::portable::Pow(2.0, 1.0 / poles) / 2;
        result.k.assign(poles - 1, k);
        result.q1 = result.qn = 1 / k;
        return result;
    }
    if (type == FilterType::Qer) {
        const QerShape shape = QerPrototype(poles);
        result.k = QerCouplings(shape, poles);
        result.q1 = result.qn = shape.q;
        return result;
    }
    if (IsComputed(type))
        return ThreeDbPrototype(type, poles, rippleDb).couplings;
    const auto g = type == FilterType::Butterworth ? ButterworthG(poles) : ChebyshevG(poles, rippleDb);
    result.q1 = g[0] * g[1];
    result.qn = g[poles] * g[poles + 1];
    for (int i = 1; i < poles; ++i)
        result.k.push_back(1 / std::sqrt(g[i] * g[i + 1]));
    if (type == FilterType::Chebyshev && edges == BandEdges::ThreeDb) {
        const double w3 = HalfPowerWidth(poles, rippleDb);
        result.q1 *= w3;
        result.qn *= w3;
        for (double& k : result.k)
            k /= w3;
    }
    return result;
}

Couplings CouplingsOf(const std::vector<double>& g)
{
    const int poles = static_cast<int>(g.size()) - 2;
    Couplings result;
    result.q1 = g[0] * g[1];
    result.qn = g[poles] * g[poles + 1];
    for (int i = 1; i < poles; ++i)
        result.k.push_back(1 / std::sqrt(g[i] * g[i + 1]));
    return result;
}

std::vector<double> GValuesOf(const Couplings& couplings)
{
    std::vector<double> g{1.0, couplings.q1};
    for (double k : couplings.k)
        g.push_back(1 / (k * k * g.back()));
    g.push_back(couplings.qn / g.back());
    return g;
}

std::vector<double> ThreeDbG(FilterType type, int poles, double rippleDb)
{
    switch (type) {
    case FilterType::Gaussian:
        return GaussianG(poles);
    case FilterType::Bessel:
        return BesselG(poles);
    case FilterType::Legendre:
        return LegendreG(poles);
    case FilterType::Butterworth:
        return ButterworthG(poles);
    case FilterType::Cohn:
    case FilterType::Qer:
        return GValuesOf(PrototypeCouplings(type, poles, rippleDb, BandEdges::ThreeDb));
    case FilterType::Chebyshev:
        break;
    }
    // The reactive elements scale with the band; the terminations stay.
    auto g = ChebyshevG(poles, rippleDb);
    const double w3 = HalfPowerWidth(poles, rippleDb);
    for (int i = 1; i <= poles; ++i)
        g[i] *= w3;
    return g;
}

PrototypeValues ThreeDbPrototype(FilterType type, int poles, double rippleDb)
{
    PrototypeValues prototype{ThreeDbG(type, poles, rippleDb), {}};
    prototype.couplings = IsComputed(type)
        ? CouplingsOf(prototype.g)
        : PrototypeCouplings(type, poles, rippleDb, BandEdges::ThreeDb);
    return prototype;
}

}  // namespace filter
