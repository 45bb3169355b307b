// One data row of a crystal table with its results: down the Calculate road
// for oscillator readings, from its own values for motional parameters.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace sets {

enum class RowKind {
    Sound,        // a physical crystal: Ld > 0 and Cd > 0
    Failed,       // no results; the note says why (the error box's text on the road)
    NotPhysical,  // computed, but Ld <= 0 or Cd <= 0, or a value not positive
    Ragged,       // more or fewer cells than the header; not computed
};

struct CrystalRow {
    long number = 0;                 // 1 for the first data row
    long line = 0;                   // where the row starts in the file
    std::vector<std::string> cells;  // as read, in the table's encoding
    RowKind kind = RowKind::Failed;
    // The results as stored doubles; meaningful for Sound and NotPhysical.
    double Ld = 0;  // mH
    double Cd = 0;  // fF
    double Fo = 0;  // kHz
    // In the table's encoding. Empty for a sound row of oscillator readings;
    // a sound row of motional parameters may carry a warning.
    std::string note;
    // What a row of motional parameters gives besides: its loss and C0.
    std::optional<double> rmOhm;
    std::optional<double> unloadedQ;
    std::optional<double> c0PicoFarad;

    bool IsSound() const { return kind == RowKind::Sound; }
    bool HasResult() const { return kind == RowKind::Sound || kind == RowKind::NotPhysical; }
};

}  // namespace sets
