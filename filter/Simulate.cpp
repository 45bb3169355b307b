#include "Simulate.h"

#include <cmath>
#include <numbers>

namespace filter {

namespace {

double Omega(double hz) { return 2 * std::numbers::pi * hz; }

Complex SeriesArm(const Circuit& circuit, std::size_t i, double omega)
{
    Complex z = CrystalImpedance(circuit.crystals[i], omega);
    if (circuit.tuning[i])
        z += CapacitorImpedance(*circuit.tuning[i], omega);
    return z;
}

// A resistance with an optional capacitor across it.
Complex Port(double ohm, const std::optional<double>& shunt, double omega)
{
    if (!shunt)
        return ohm;
    return ohm / Complex(1, omega * *shunt * ohm);
}

double TransducerScale(const Circuit& circuit)
{
    return 2 * std::sqrt(circuit.sourceOhm / circuit.loadOhm);
}

struct TwoPort {
    Complex a = 1, b = 0, c = 0, d = 1;

    TwoPort Then(const TwoPort& next) const
    {
        return {a * next.a + b * next.c, a * next.b + b * next.d, c * next.a + d * next.c,
                c * next.b + d * next.d};
    }
};

TwoPort Series(Complex z) { return {1, z, 0, 1}; }

TwoPort Shunt(Complex y) { return {1, 0, y, 1}; }

}  // namespace

Complex MeshTransmission(const Circuit& circuit, double hz)
{
    const double omega = Omega(hz);
    const std::size_t n = circuit.crystals.size();
    // The source with its shunt capacitor, as a Thevenin source of 1 V.
    const Complex sourceZ = Port(circuit.sourceOhm, circuit.shunt[0], omega);
    const Complex sourceV = sourceZ / circuit.sourceOhm;
    const Complex loadZ = Port(circuit.loadOhm, circuit.shunt[1], omega);
    std::vector<Complex> couplingZ(n - 1);
    for (std::size_t i = 0; i + 1 < n; ++i)
        couplingZ[i] = CapacitorImpedance(circuit.coupling[i], omega);

    // Forward sweep of the tridiagonal system (Thomas), then only the last
    // current is needed.
    Complex pivot, rhs;
    for (std::size_t i = 0; i < n; ++i) {
        Complex self = SeriesArm(circuit, i, omega);
        if (i == 0)
            self += sourceZ;
        if (i > 0)
            self += couplingZ[i - 1];
        if (i + 1 < n)
            self += couplingZ[i];
        if (i + 1 == n)
            self += loadZ;
        if (i == 0) {
            pivot = self;
            rhs = sourceV;
        } else {
            // Z(i,i-1) = Z(i-1,i) = -ZK
            const Complex factor = couplingZ[i - 1] / pivot;
            pivot = self - factor * couplingZ[i - 1];
            rhs = factor * rhs;
        }
    }
    const Complex lastCurrent = rhs / pivot;
    return TransducerScale(circuit) * lastCurrent * loadZ;
}

Complex CascadeTransmission(const Circuit& circuit, double hz)
{
    const double omega = Omega(hz);
    const std::size_t n = circuit.crystals.size();
    TwoPort chain;
    if (circuit.shunt[0])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[0])));
    for (std::size_t i = 0; i < n; ++i) {
        chain = chain.Then(Series(SeriesArm(circuit, i, omega)));
        if (i + 1 < n)
            chain = chain.Then(Shunt(Complex(0, omega * circuit.coupling[i])));
    }
    if (circuit.shunt[1])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[1])));
    const double rs = circuit.sourceOhm;
    const double rl = circuit.loadOhm;
    const Complex sourceOverLoad = chain.a + chain.b / rl + rs * chain.c + rs * chain.d / rl;
    return TransducerScale(circuit) / sourceOverLoad;
}

double InsertionLossDb(Complex transmission)
{
    const double loss = -20 * std::log10(std::abs(transmission));
    return loss == 0 ? 0.0 : loss;  // no "-0" for a perfect match
}

}  // namespace filter
