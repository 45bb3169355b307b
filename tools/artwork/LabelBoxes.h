// The six labels the entry fields sit beside, and where their ink lies in
// the picture. Boxes are inclusive: right and bottom are the last inked column
// and row.
#pragma once

#include <array>

namespace artwork {

struct LabelBox {
    const char* text;  // UTF-8
    int left, top, right, bottom;
};

inline constexpr std::array<LabelBox, 6> FieldLabels{{
    {"F1(кГц)-", 22, 44, 81, 58},
    {"F2(кГц)-", 22, 75, 81, 89},
    {"C2-", 242, 119, 260, 128},
    {"Cs-", 129, 219, 147, 228},
    {"C1-", 99, 249, 116, 258},
    {"C3-", 338, 251, 356, 260},
}};

inline constexpr int SchematicWidth = 590;
inline constexpr int SchematicHeight = 320;
// The window shows only the left 580 columns; the rest stays white.
inline constexpr int SchematicBlankRight = 10;

}  // namespace artwork
