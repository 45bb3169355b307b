// Colours and fonts as the window describes them.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

namespace ui {

inline const QColor clAqua{0, 255, 255};

// The system's colours, read from the application palette.
QColor clBtnFace();
QColor clInfoBk();

// A font by its character height in pixels (the cell height less the
// internal leading), which is the em size Qt calls the pixel size. Pixel
// sizes keep the window the same on every display resolution.
QFont MakeFont(const QString& family, int characterHeight, bool bold);

}  // namespace ui
