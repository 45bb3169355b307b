#include "CircuitCapacitors.h"

namespace filter {

std::vector<NamedCapacitor> CircuitCapacitors(const Circuit& circuit)
{
    std::vector<NamedCapacitor> capacitors;
    for (std::size_t i = 0; i < circuit.coupling.size(); ++i)
        capacitors.push_back({"CK" + std::to_string(i + 1) + "-" + std::to_string(i + 2),
                              {CapacitorKind::Coupling, i},
                              circuit.coupling[i]});
    for (std::size_t i = 0; i < circuit.tuning.size(); ++i) {
        if (circuit.tuning[i])
            capacitors.push_back(
                {"Ct" + std::to_string(i + 1), {CapacitorKind::Tuning, i}, *circuit.tuning[i]});
    }
    for (std::size_t port = 0; port < 2; ++port) {
        if (circuit.shunt[port])
            capacitors.push_back(
                {"Cp" + std::to_string(port + 1), {CapacitorKind::Shunt, port}, *circuit.shunt[port]});
    }
    for (std::size_t port = 0; port < 2; ++port) {
        if (circuit.match[port])
            capacitors.push_back({"CM" + std::to_string(port + 1),
                                  {CapacitorKind::Matching, port},
                                  circuit.match[port]->capacitance});
    }
    return capacitors;
}

void SetCapacitor(Circuit& circuit, const CapacitorSlot& slot, std::optional<double> farad)
{
    switch (slot.kind) {
    case CapacitorKind::Coupling:
        circuit.coupling[slot.index] = farad.value_or(0);
        break;
    case CapacitorKind::Tuning:
        circuit.tuning[slot.index] = farad;
        break;
    case CapacitorKind::Shunt:
        circuit.shunt[slot.index] = farad;
        break;
    case CapacitorKind::Matching:
        circuit.match[slot.index]->capacitance = farad.value_or(0);
        break;
    }
}

}  // namespace filter
