// The crystals of a ladder, taken from a crystal table read by sets/: every
// sound row, or group K of the set's matching, in table order. C0 comes from
// a "C0" column, else from the option, else it is unknown and taken as 0.
// Motional parameters give each crystal its own C0, Rm and Qu where the row
// has them.
#pragma once

#include "Crystal.h"

#include "sets/Matching.h"
#include "sets/TableReader.h"

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace filter {

struct CrystalChoice {
    std::optional<sets::MatchOptions> match;  // with --poles: groups of that many
    std::size_t group = 1;                    // 1 for the first
    std::optional<double> c0PicoFarad;        // for a table or row without C0
};

struct ChosenCrystals {
    std::vector<Crystal> crystals;  // ids and numbers exact as the table gives them, ids in UTF-8
    bool c0Known = false;           // every crystal's C0 from the table or the option
    std::size_t rowsNotSound = 0;   // of the whole table
};

struct ChoiceProblem {
    long line = 0;        // of the table; 0 when the problem is the choice itself
    std::string message;  // UTF-8
};

using ChoiceResult = std::variant<ChosenCrystals, ChoiceProblem>;

ChoiceResult ChooseCrystals(const sets::CrystalTable& table, const CrystalChoice& choice);

}  // namespace filter
