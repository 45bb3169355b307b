// One measured crystal as a ladder sees it: the series arm Ld, Cd (from the
// Calculate road or its motional parameters), its series resonance Fo, the
// holder capacitance C0 across it, and its own loss when it was measured.
// The numbers are kept in the units a crystal table writes them.
#pragma once

#include <optional>
#include <string>

namespace filter {

struct Crystal {
    std::string id;
    double ldMilliHenry = 0;
    double cdFemtoFarad = 0;
    double foKiloHertz = 0;
    double c0PicoFarad = 0;
    std::optional<double> rmOhm;      // its own series loss, when measured
    std::optional<double> unloadedQ;  // else its own Q, when measured

    double Inductance() const { return ldMilliHenry * 1e-3; }         // H
    double Capacitance() const { return cdFemtoFarad * 1e-15; }       // F
    double HolderCapacitance() const { return c0PicoFarad * 1e-12; }  // F
};

// Positive finite Ld and Cd, and a finite C0 that is not negative.
bool IsPhysical(const Crystal& crystal);

}  // namespace filter
