// The ends of a ladder matched to the system it is built into (a 50 Ω
// receiver, say): at each end an L network of one capacitor and one
// inductor that, at fd, makes the system's resistance look like the
// resistance the filter's end is designed for.
//
// The network is the low-pass L: the capacitor across the higher of the two
// resistances, the inductor in series toward the lower. It adds to the
// stopband above the band, where a crystal ladder is weakest (the crystals'
// spurious responses and overtones), rather than below it, passes no DC to
// ground, and puts the part that is rounded to a series and trimmed, the
// capacitor, across the port where the termination's Cp and the wiring's
// stray capacitance already lie.
#pragma once

#include <array>
#include <optional>

namespace filter {

struct LNetwork {
    double capacitance = 0;  // F, the shunt capacitor
    double inductance = 0;   // H, the series inductor
    bool capacitorAtFilter =
        true;  // across the filter's end (its R above the system's), else across the system
};

// At fd, Q = sqrt(Rhigh / Rlow - 1); the capacitor's reactance is Rhigh / Q,
// the inductor's Q Rlow. Nothing where the two resistances agree within
// MatchedWithin of the system's: no network is needed there.
inline constexpr double MatchedWithin = 0.01;
std::optional<LNetwork> LowPassMatch(double endOhm, double systemOhm, double hz);

struct SystemMatch {
    double systemOhm = 0;
    std::array<double, 2> endOhm{};  // what each end of the filter is designed to be driven from
    std::array<std::optional<LNetwork>, 2> network;  // none where the end is within 1 %
};

// ωL at hz.
double InductorReactance(const LNetwork& network, double hz);

struct Ladder;

// Each end's network at fd from the resistance it is designed for (its
// source or load: R of its mesh, or the termination with its Cp); the
// source and load become the system's.
void MatchToSystem(Ladder& ladder, double systemOhm);

}  // namespace filter
