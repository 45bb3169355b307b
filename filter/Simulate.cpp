#include "Simulate.h"

#include "calc/PortableMath.h"

#include "Impedance.h"
#include "PortNetwork.h"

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

// An L network between the system and a port, from the source toward the
// load: the capacitor on the filter's side or the system's.
TwoPort Network(const LNetwork& network, Complex s, bool atSource)
{
    const TwoPort inductor = Series(s * network.inductance);
    const TwoPort capacitor = Shunt(s * network.capacitance);
    const bool capacitorFirst = network.capacitorAtFilter != atSource;
    return capacitorFirst ? capacitor.Then(inductor) : inductor.Then(capacitor);
}

// Mesh currents at s = jω: one loop per crystal, a tridiagonal impedance
// matrix swept forward (Thomas); only the last current is needed.
template <typename S> S MeshSolve(const Circuit& circuit, const S& s)
{
    const std::size_t n = circuit.crystals.size();
    // The source with what lies across and before the port, as a Thevenin
    // source of 1 V behind its resistance.
    const auto source = SourceSeen(circuit, s);
    const S& sourceZ = source.impedance;
    const S& sourceV = source.voltage;
    const auto load = LoadSeen(circuit, s);
    const S& loadZ = load.impedance;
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
    const S portVoltage = Over(rhs, pivot) * loadZ;
    return (circuit.match[1] ? portVoltage * load.voltage : portVoltage) * TransducerScale(circuit);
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
    const Complex s(0, omega);
    TwoPort chain;
    if (circuit.match[0])
        chain = chain.Then(Network(*circuit.match[0], s, true));
    if (circuit.shunt[0])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[0])));
    for (std::size_t i = 0; i < n; ++i) {
        chain = chain.Then(Series(SeriesArm(circuit, i, Complex(0, omega))));
        if (i + 1 < n)
            chain = chain.Then(Shunt(Complex(0, omega * circuit.coupling[i])));
    }
    if (circuit.shunt[1])
        chain = chain.Then(Shunt(Complex(0, omega * *circuit.shunt[1])));
    if (circuit.match[1])
        chain = chain.Then(Network(*circuit.match[1], s, false));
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
