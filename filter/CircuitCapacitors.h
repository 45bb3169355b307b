// The capacitors of a ladder's circuit by name, as the builder reads them:
// CK1-2 ... between meshes i and i+1, Ct1 ... in series with crystal i, Cp1
// and Cp2 across the ports, CM1 and CM2 of the L networks to the system. A
// Ct, Cp or CM the circuit has not is not listed.
#pragma once

#include "Circuit.h"

#include <string>
#include <vector>

namespace filter {

enum class CapacitorKind { Coupling, Tuning, Shunt, Matching };

struct CapacitorSlot {
    CapacitorKind kind;
    std::size_t index;  // mesh or junction from 0, or the port
};

struct NamedCapacitor {
    std::string name;
    CapacitorSlot slot;
    double farad = 0;
};

// CK first, then Ct, then Cp, then CM, each in mesh order.
std::vector<NamedCapacitor> CircuitCapacitors(const Circuit& circuit);

// Sets one capacitor; a Ct of nothing is a short.
void SetCapacitor(Circuit& circuit, const CapacitorSlot& slot, std::optional<double> farad);

}  // namespace filter
