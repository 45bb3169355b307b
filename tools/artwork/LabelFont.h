// Crisp (unsmoothed) Liberation Sans Bold, and the search for the size and
// width that make a text's ink exactly fill a box.
#pragma once

#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

namespace artwork {

// Loads the font file the drawing depends on; false when it is missing.
bool LoadLabelFont();

QFont LabelFont(int pixelSize, int stretch = QFont::Unstretched);

// The bounding box of the ink of text drawn with font at baseline origin (0, 0).
QRect InkBounds(const QFont& font, const QString& text);

struct FittedLabel {
    QFont font;
    QPoint baseline;  // where to draw so that the ink fills the box
};

// Throws std::runtime_error when no size and stretch fit.
FittedLabel FitLabel(const QString& text, const QRect& box);

}  // namespace artwork
