// Qt sets only the UTF-8 _NET_WM_ICON_NAME of a window; older pagers and
// taskbars read the ICCCM WM_ICON_NAME, which this sets beside it on X11.
#pragma once

#include <QString>

class QWidget;

namespace ui {

// Does nothing off X11 or before the window exists.
void SetX11IconName(QWidget* window, const QString& name);

}  // namespace ui
