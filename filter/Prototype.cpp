#include "Prototype.h"

#include "calc/PortableMath.h"

#include "QerPrototype.h"

#include <cmath>
#include <numbers>

namespace filter {

namespace {

double Sine(int numerator, int denominator)
{
    return calc::portable::Sin(numerator * std::numbers::pi / denominator);
}

double Squared(double x) { return x * x; }

}  // namespace

std::vector<double> ButterworthG(int poles)
{
    std::vector<double> g(poles + 2, 1.0);
    for (int k = 1; k <= poles; ++k)
        g[k] = 2 * Sine(2 * k - 1, 2 * poles);
    return g;
}

std::vector<double> ChebyshevG(int poles, double rippleDb)
{
    // beta = ln coth(Lr / 17.37), where 17.37 stands for 40 / ln 10.
    const double beta =
        calc::portable::Log(1 / calc::portable::Tanh(rippleDb * std::numbers::ln10 / 40));
    const double gamma = calc::portable::Sinh(beta / (2 * poles));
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

}  // namespace filter
