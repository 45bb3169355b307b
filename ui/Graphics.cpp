#include "Graphics.h"

#include <QApplication>
#include <QPalette>

namespace ui {

QColor clBtnFace() { return QApplication::palette().color(QPalette::Button); }

QColor clInfoBk() { return QApplication::palette().color(QPalette::ToolTipBase); }

QFont MakeFont(const QString& family, int characterHeight, bool bold)
{
    QFont font(family);
    font.setPixelSize(characterHeight);
    font.setBold(bold);
    return font;
}

}  // namespace ui
