// What each port of the ladder sees, as functions of s = jω: the source or
// the load resistance, through its L network to the system when there is
// one, then the termination's Cp. The source as a Thevenin source (its
// impedance and its open-circuit voltage for 1 V behind the resistance),
// the load as its impedance and the share of the port's voltage that
// reaches the resistance.
#pragma once

#include "Circuit.h"
#include "Impedance.h"

namespace filter {

template <typename S> struct PortSeen {
    S impedance;
    S voltage;  // source: open-circuit volts per volt; load: the resistance's volts per port volt
};

namespace port_detail {

// Walking from the resistance toward the ladder, one element at a time.
template <typename S> struct Walk {
    S impedance;
    S sourceVoltage{1.0};
    S loadVoltage{1.0};

    void Series(const S& z)
    {
        loadVoltage = loadVoltage * Over(impedance, impedance + z);
        impedance = impedance + z;
    }

    void Shunt(const S& y)
    {
        const S divisor = 1.0 + y * impedance;
        sourceVoltage = Over(sourceVoltage, divisor);
        impedance = Over(impedance, divisor);
    }
};

template <typename S>
Walk<S> Through(double ohm, const LNetwork& network, const std::optional<double>& shunt, const S& s)
{
    Walk<S> walk{S{ohm}};
    if (network.capacitorAtFilter) {
        walk.Series(s * network.inductance);
        walk.Shunt(s * network.capacitance);
    } else {
        walk.Shunt(s * network.capacitance);
        walk.Series(s * network.inductance);
    }
    if (shunt)
        walk.Shunt(s * *shunt);
    return walk;
}

}  // namespace port_detail

template <typename S> PortSeen<S> SourceSeen(const Circuit& circuit, const S& s)
{
    if (!circuit.match[0]) {
        const S z = PortAt(circuit.sourceOhm, circuit.shunt[0], s);
        return {z, z * (1 / circuit.sourceOhm)};
    }
    const auto walk = port_detail::Through(circuit.sourceOhm, *circuit.match[0], circuit.shunt[0], s);
    return {walk.impedance, walk.sourceVoltage};
}

template <typename S> PortSeen<S> LoadSeen(const Circuit& circuit, const S& s)
{
    if (!circuit.match[1])
        return {PortAt(circuit.loadOhm, circuit.shunt[1], s), S{1.0}};
    const auto walk = port_detail::Through(circuit.loadOhm, *circuit.match[1], circuit.shunt[1], s);
    return {walk.impedance, walk.loadVoltage};
}

}  // namespace filter
