#include "Prototype.h"

#include <cmath>
#include <numbers>

namespace filter {

namespace {

double Sine(int numerator, int denominator)
{
    return std::sin(numerator * std::numbers::pi / denominator);
}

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
    const double beta = std::log(1 / std::tanh(rippleDb * std::numbers::ln10 / 40));
    const double gamma = std::sinh(beta / (2 * poles));
    std::vector<double> g(poles + 2, 1.0);
    auto a = [&](int k) { return Sine(2 * k - 1, 2 * poles); };
    auto b = [&](int k) { return gamma * gamma + std::pow(Sine(k, poles), 2); };
    g[1] = 2 * a(1) / gamma;
    for (int k = 2; k <= poles; ++k)
        g[k] = 4 * a(k - 1) * a(k) / (b(k - 1) * g[k - 1]);
    g[poles + 1] = poles % 2 ? 1.0 : std::pow(1 / std::tanh(beta / 4), 2);
    return g;
}

double HalfPowerWidth(int poles, double rippleDb)
{
    const double epsilon = std::sqrt(std::pow(10.0, rippleDb / 10) - 1);
    return std::cosh(std::acosh(1 / epsilon) / poles);
}

Couplings PrototypeCouplings(FilterType type, int poles, double rippleDb, BandEdges edges)
{
    Couplings result;
    if (type == FilterType::Cohn) {
        const double k = std::pow(2.0, 1.0 / poles) / 2;
        result.k.assign(poles - 1, k);
        result.q1 = result.qn = 1 / k;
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
