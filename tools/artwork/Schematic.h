// The two-transistor test oscillator the crystal is measured in, as the
// window shows it under its entry fields.
#pragma once

#include <QImage>

namespace artwork {

// 590 x 320, 8-bit grey, black on white. Needs LoadLabelFont() first;
// throws std::runtime_error when a field label cannot be fitted.
QImage DrawSchematic();

}  // namespace artwork
