#include "X11FrameExtents.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {

std::unique_ptr<X11FrameExtentsWatch> X11FrameExtentsWatch::Start(QWidget* window,
                                                                  std::function<void()> changed)
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* connection = x11 ? x11->connection() : nullptr;
    if (connection == nullptr)
        return nullptr;
    static const char name[] = "_NET_FRAME_EXTENTS";
    xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, sizeof name - 1, name), nullptr);
    if (reply == nullptr)
        return nullptr;
    const xcb_atom_t atom = reply->atom;
    std::free(reply);
    std::unique_ptr<X11FrameExtentsWatch> watch(
        new X11FrameExtentsWatch(window, unsigned(window->winId()), atom, std::move(changed)));
    QCoreApplication::instance()->installNativeEventFilter(watch.get());
    return watch;
}

X11FrameExtentsWatch::X11FrameExtentsWatch(QWidget* window, unsigned windowId, unsigned atom,
                                           std::function<void()> changed)
    : window_(window), windowId_(windowId), atom_(atom), changed_(std::move(changed))
{}

X11FrameExtentsWatch::~X11FrameExtentsWatch()
{
    if (QCoreApplication* application = QCoreApplication::instance())
        application->removeNativeEventFilter(this);
}

bool X11FrameExtentsWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*)
{
    if (eventType != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7f) != XCB_PROPERTY_NOTIFY)
        return false;
    const auto* notify = static_cast<const xcb_property_notify_event_t*>(message);
    if (notify->window == windowId_ && notify->atom == atom_ && window_) {
        // Queued: Qt reads the new extents once it has handled the event.
        QMetaObject::invokeMethod(window_, changed_, Qt::QueuedConnection);
    }
    return false;
}

}  // namespace ui
