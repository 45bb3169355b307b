// Groups of crystals as a matched set gives them: equal ones, and unequal
// ones with the spread of a real group (tens of Hz, a few % in Ld).
#pragma once

#include "filter/Circuit.h"
#include "filter/Crystal.h"

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

namespace cases {

inline filter::Crystal MakeCrystal(int number, double foKiloHertz, double ldMilliHenry,
                                   double c0PicoFarad)
{
    const double omega = 2 * std::numbers::pi * foKiloHertz * 1e3;
    const double cdFemtoFarad = 1e15 / (omega * omega * ldMilliHenry * 1e-3);
    return {std::to_string(number), ldMilliHenry, cdFemtoFarad, foKiloHertz, c0PicoFarad, {}, {}};
}

struct CrystalGroup {
    const char* name;
    double foKiloHertz;
    double ldMilliHenry;
    double bandwidthHz;  // a typical request for crystals like these
    bool equal;
};

inline const CrystalGroup Groups[] = {
    {"ssb_equal", 8862.1, 13.715, 2400, true},
    {"ssb_unequal", 8862.1, 13.715, 2400, false},
    {"cw_unequal", 4915.2, 80.0, 500, false},
};

// Offsets in Hz and Ld factors of a real-looking group, taken in turn.
inline std::vector<filter::Crystal> Crystals(const CrystalGroup& group, int count, double c0PicoFarad)
{
    static const double offsetHz[] = {0, 37, -22, 61, -48, 12, -5, 29, -33, 44, 8, -17, 52, -40, 21, -9};
    static const double ldFactor[] = {1,     1.012, 0.985, 1.021, 0.992, 1.006, 0.978, 1.015,
                                      0.997, 1.009, 0.988, 1.018, 0.994, 1.003, 0.981, 1.011};
    std::vector<filter::Crystal> crystals;
    for (int i = 0; i < count; ++i) {
        const double fo = group.foKiloHertz + (group.equal ? 0 : offsetHz[i] / 1000);
        const double ld = group.ldMilliHenry * (group.equal ? 1 : ldFactor[i]);
        crystals.push_back(MakeCrystal(i + 1, fo, ld, c0PicoFarad));
    }
    return crystals;
}

// One lossy series resonator (25 ohm) between a 50 ohm source and a 200 ohm
// load: a circuit whose response has a closed form to check against.
inline filter::Circuit OneResonator()
{
    filter::Circuit circuit;
    circuit.crystals = {{13.7e-3, 23.5e-15, 0, 25}};
    circuit.tuning = {std::nullopt};
    circuit.sourceOhm = 50;
    circuit.loadOhm = 200;
    return circuit;
}

}  // namespace cases
