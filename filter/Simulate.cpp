#include "Simulate.h"

#include "calc/PortableMath.h"

#include "Impedance.h"

#include <cmath>
#include <numbers>

namespace filter {

namespace {

double Omega(double hz) { return 2 * std::numbers::pi * hz; }

template <typename S> S SeriesArm(const Circuit& circuit, std::size_t i, const S& s)
{
    S z = CrystalAt(circuit.crystals[i], s);
    if (const auto* partner = circuit.PartnerOf(i)) {
        const S other = CrystalAt(*partner, s);
        z = Over(z * other, z + other);
    }
    if (circuit.tuning[i])
        z += CapacitorAt(*circuit.tuning[i], s);
    return z;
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

// Mesh currents at s = jω: one loop per crystal, a tridiagonal impedance
// matrix swept forward (Thomas); only the last current is needed.
template <typename S> S MeshSolve(const Circuit& circuit, const S& s)
{
    const std::size_t n = circuit.crystals.size();
    // The source with its shunt capacitor, as a Thevenin source of 1 V.
    const S sourceZ = PortAt(circuit.sourceOhm, circuit.shunt[0], s);
    const S sourceV = sourceZ * (1 / circuit.sourceOhm);
    const S loadZ = PortAt(circuit.loadOhm, circuit.shunt[1], s);
    S pivot{}, rhs{}, leftZ{};
    for (std::size_t i = 0; i < n; ++i) {
        S self = SeriesArm(circuit, i, s);
        const S rightZ = i + 1 < n ? CapacitorAt(circuit.coupling[i], s) : loadZ;
        self += rightZ;
        if (i == 0) {
            pivot = self + sourceZ;
            rhs = sourceV;
        } else {
            // Z(i,i-1) = Z(i-1,i) = -ZK
            self += leftZ;
            const S factor = Over(leftZ, pivot);
            pivot = self - factor * leftZ;
            rhs = factor * rhs;
        }
        leftZ = rightZ;
    }
    return Over(rhs, pivot) * loadZ * TransducerScale(circuit);
}

}  // namespace

Complex MeshTransmission(const Circuit& circuit, double hz)
{
    return MeshSolve(circuit, Complex(0, Omega(hz)));
}

Jet MeshTransmissionSlope(const Circuit& circuit, double hz)
{
    // s = jω, ds/dω = j
    return MeshSolve(circuit, Jet{Complex(0, Omega(hz)), Complex(0, 1)});
}

Complex CascadeTransmission(const Circuit& circuit, double hz)
{
    const double omega = Omega(hz);
    const std::size_t n = circuit.crystals.size();
    TwoPort chain;
    if (circuit.shunt[0])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[0])));
    for (std::size_t i = 0; i < n; ++i) {
        chain = chain.Then(Series(SeriesArm(circuit, i, Complex(0, omega))));
        if (i + 1 < n)
            chain = chain.Then(Shunt(Complex(0, omega * circuit.coupling[i])));
    }
    if (circuit.shunt[1])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[1])));
    const double rs = circuit.sourceOhm;
    const double rl = circuit.loadOhm;
    const Complex sourceOverLoad = chain.a + chain.b / rl + rs * chain.c + rs * chain.d / rl;
    return Over(Complex{TransducerScale(circuit)}, sourceOverLoad);
}

double InsertionLossDb(Complex transmission)
{
    // -20 log10 |S21| without the square root
    const double loss = -10 * calc::portable::Log10(std::norm(transmission));
    return loss == 0 ? 0.0 : loss;  // no "-0" for a perfect match
}

}  // namespace filter
