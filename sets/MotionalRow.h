// Each row of motional parameters to its results, from its own values:
// Ld_mH, Cd_fF and Fo_kHz in double. With Lm, Cd is 1/((2π·Fs)²·Lm) and a
// given Cm is only checked against it; without Lm, Ld comes the same way
// from Cm. Rm, Qu and C0 are read for the filter.
#pragma once

#include "CrystalRow.h"
#include "TableFormat.h"
#include "TableHeader.h"

namespace sets {

// Where both are given, a Cm further than this from the Cm of Fs and Lm
// gets a note.
inline constexpr double CmTolerance = 1e-3;

class MotionalRow {
public:
    MotionalRow(const TableHeader& header, Encoding encoding);

    // Fills kind, the results, the note and the loss and C0 of a row whose
    // cells are read.
    void Run(CrystalRow& row) const;

private:
    const TableHeader& header_;
    Encoding encoding_;
};

// The capacitance that resonates with an inductance at `hz`, or the
// inductance with a capacitance: 1/((2π·f)²·x), in SI units.
double ResonatingPartner(double hz, double inductanceOrCapacitance);

}  // namespace sets
