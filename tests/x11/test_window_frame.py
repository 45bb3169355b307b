"""The main window as the window manager sees it: size, place, titles,
fixed size, no maximize, the icon."""
import re

import xsession
from ldfo_window import (CLIENT_HEIGHT, CLIENT_WIDTH, TITLE, frame_extents, stable_client_geometry,
                         start_ldfo, wait_for_main_window, xprop, xprop_string)
from xsession import SCREEN_HEIGHT, SCREEN_WIDTH, check


def test(session):
    window = wait_for_main_window(start_ldfo(session))

    x, y, width, height = stable_client_geometry(window)
    check((width, height) == (CLIENT_WIDTH, CLIENT_HEIGHT),
          f"client size {width}x{height}, expected {CLIENT_WIDTH}x{CLIENT_HEIGHT}")
    left, right, top, bottom = frame_extents(window)
    outer_width, outer_height = width + left + right, height + top + bottom
    want_x = max(0, (SCREEN_WIDTH - outer_width) // 2)
    want_y = max(0, (SCREEN_HEIGHT - outer_height) // 2)
    frame_x, frame_y = x - left, y - top
    check(abs(frame_x - want_x) <= 1 and abs(frame_y - want_y) <= 1,
          f"frame {outer_width}x{outer_height} at {frame_x},{frame_y}, "
          f"expected centred at {want_x},{want_y} (client at {x},{y})")

    for name, want in (("_NET_WM_NAME", TITLE), ("_NET_WM_ICON_NAME", "Di & Vo"),
                       ("WM_ICON_NAME", "Di & Vo")):
        got = xprop_string(window, name)
        check(got == want, f"{name} is {got!r}, expected {want!r}")

    hints = xprop(window, "WM_NORMAL_HINTS") or ""
    size = f"{CLIENT_WIDTH} by {CLIENT_HEIGHT}"
    check(re.search(r"minimum size: " + size, hints) and re.search(r"maximum size: " + size, hints),
          f"WM_NORMAL_HINTS do not fix the size at {size}: {hints}")

    actions = xprop(window, "_NET_WM_ALLOWED_ACTIONS") or ""
    for forbidden in ("_NET_WM_ACTION_MAXIMIZE_HORZ", "_NET_WM_ACTION_MAXIMIZE_VERT",
                      "_NET_WM_ACTION_RESIZE"):
        check(forbidden not in actions, f"the window manager allows {forbidden}: {actions}")
    for wanted in ("_NET_WM_ACTION_MINIMIZE", "_NET_WM_ACTION_CLOSE", "_NET_WM_ACTION_MOVE"):
        check(wanted in actions, f"the window manager does not allow {wanted}: {actions}")

    icon = xprop(window, "_NET_WM_ICON") or ""
    check("Icon (32 x 32)" in icon, f"no 32x32 _NET_WM_ICON: {icon[:80]!r}")


if __name__ == "__main__":
    xsession.main(test)
