#include "DisplayCheck.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace ui {

namespace {

const char* Setting(const char* variable)
{
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

std::string MissingDisplay()
{
    // A platform chosen by the user is Qt's to check.
    if (Setting("QT_QPA_PLATFORM") || Setting("WAYLAND_DISPLAY"))
        return {};
    const char* display = Setting("DISPLAY");
    if (display == nullptr)
        return "no display found (DISPLAY is not set); start it inside a graphical session";
    xcb_connection_t* connection = xcb_connect(display, nullptr);
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    if (!reachable)
        return std::string("cannot open the display ") + display
            + "; start it inside a graphical session";
    return {};
}

}  // namespace ui
