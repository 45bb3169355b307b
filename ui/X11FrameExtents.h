// On X11 the window manager tells the size of a window's frame only after
// the window is mapped, by the _NET_FRAME_EXTENTS property. This watch
// calls back, from the event loop, each time that property changes.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

namespace ui {

class X11FrameExtentsWatch : public QAbstractNativeEventFilter {
public:
    // Null off X11.
    static std::unique_ptr<X11FrameExtentsWatch> Start(QWidget* window, std::function<void()> changed);
    ~X11FrameExtentsWatch() override;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    X11FrameExtentsWatch(QWidget* window, unsigned windowId, unsigned atom,
                         std::function<void()> changed);

    QPointer<QWidget> window_;
    unsigned windowId_;
    unsigned atom_;
    std::function<void()> changed_;
};

}  // namespace ui
