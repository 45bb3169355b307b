// One data row of a crystal table with the result of its Calculate road.
#pragma once

#include <string>
#include <vector>

namespace sets {

enum class RowKind {
    Sound,        // a physical crystal: Ld > 0 and Cd > 0
    Failed,       // the road failed; the note holds the error box's text
    NotPhysical,  // computed, but Ld <= 0 or Cd <= 0
    Ragged,       // more or fewer cells than the header; not computed
};

struct CrystalRow {
    long number = 0;                 // 1 for the first data row
    long line = 0;                   // where the row starts in the file
    std::vector<std::string> cells;  // as read, in the table's encoding
    RowKind kind = RowKind::Failed;
    // The stored doubles of the road; meaningful for Sound and NotPhysical.
    double Ld = 0;     // mH
    double Cd = 0;     // pF
    double Fo = 0;     // kHz
    std::string note;  // in the table's encoding; empty for a sound row

    bool IsSound() const { return kind == RowKind::Sound; }
    bool HasResult() const { return kind == RowKind::Sound || kind == RowKind::NotPhysical; }
};

}  // namespace sets
