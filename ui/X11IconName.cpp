#include "X11IconName.h"

#include <QGuiApplication>
#include <QWidget>
#include <xcb/xcb.h>

namespace ui {

void SetX11IconName(QWidget* window, const QString& name)
{
    // Other platforms, offscreen among them, may offer the interface too.
    if (QGuiApplication::platformName() != QLatin1String("xcb")
        || !window->testAttribute(Qt::WA_WState_Created))
        return;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return;
    // The ICCCM type STRING is Latin-1.
    const QByteArray latin1 = name.toLatin1();
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, xcb_window_t(window->winId()),
                        XCB_ATOM_WM_ICON_NAME, XCB_ATOM_STRING, 8, uint32_t(latin1.size()),
                        latin1.constData());
    xcb_flush(connection);
}

}  // namespace ui
