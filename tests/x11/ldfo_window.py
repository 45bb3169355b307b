"""Starting ldfo in a test session and reading its window through X tools."""
import os
import re
import subprocess

from xsession import TestFailure, check, run, wait_for

TITLE = "Расчёт Ld и Fo"
CLIENT_WIDTH, CLIENT_HEIGHT = 595, 366
# The controls' client rectangles: left, top, width, height
CONTROLS = {
    "Edit1": (127, 251, 36, 26),
    "Edit2": (272, 122, 45, 26),
    "Edit3": (336, 272, 45, 26),
    "Edit4": (158, 222, 36, 26),
    "Edit5": (94, 47, 85, 27),
    "Edit6": (94, 78, 85, 27),
    "Memo1": (8, 336, 457, 25),
    "Button2": (472, 336, 57, 25),
    "Button1": (530, 336, 57, 25),
}


def start_ldfo(session, **extra_env):
    env = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    env.update(extra_env)
    return session.spawn([os.environ["LDFO_BIN"]], "ldfo", env=env)


def windows_of(process, title):
    """The process's mapped windows with exactly that _NET_WM_NAME (xdotool's
    --name also matches the icon name, which is the main window's too)."""
    found = run("xdotool", "search", "--onlyvisible", "--pid", str(process.pid), ".", check_rc=False)
    return [window for window in map(int, found.split()) if xprop_string(window, "_NET_WM_NAME") == title]


def wait_for_main_window(process):
    """The main window's id, once it is mapped and framed by openbox."""
    def framed():
        check(process.poll() is None, f"ldfo exited early with code {process.returncode}")
        ids = windows_of(process, TITLE)
        if ids and "_NET_FRAME_EXTENTS(CARDINAL)" in run("xprop", "-id", str(ids[0]), check_rc=False):
            return ids[0]
        return None
    return wait_for("the main window", framed)


def xprop(window, name):
    """One property's text as xprop prints it after '=' or ':', or None."""
    out = run("xprop", "-id", str(window), name, check_rc=False)
    match = re.match(re.escape(name) + r"\([^)]*\)\s*[=:]\s?(.*)", out, re.S)
    return match.group(1).strip() if match else None


def xprop_string(window, name):
    value = xprop(window, name)
    if value is None:
        return None
    check(value.startswith('"') and value.endswith('"'), f"{name} is not a string: {value}")
    # xprop escapes '"' and '\' inside the quotes
    return re.sub(r'\\(.)', r'\1', value[1:-1])


def client_geometry(window):
    """Absolute x, y and width, height of the client area."""
    info = run("xwininfo", "-id", str(window))
    field = lambda label: int(re.search(label + r":\s+(-?\d+)", info).group(1))
    return (field("Absolute upper-left X"), field("Absolute upper-left Y"),
            field("Width"), field("Height"))


def frame_extents(window):
    """left, right, top, bottom of the frame openbox puts around the client."""
    value = xprop(window, "_NET_FRAME_EXTENTS")
    check(value is not None, "the window has no _NET_FRAME_EXTENTS")
    return tuple(int(part) for part in value.split(","))


def stable_client_geometry(window):
    """The geometry once it has stopped changing (the program may move the
    window again once the frame size is known)."""
    last = [None]

    def settled():
        now = client_geometry(window)
        same = now == last[0]
        last[0] = now
        return now if same else None
    return wait_for("the window to stop moving", settled, interval=0.15)


def wait_for_exit(process, timeout=5.0):
    try:
        return process.wait(timeout)
    except subprocess.TimeoutExpired:
        raise TestFailure(f"ldfo did not exit within {timeout} s")


def active_window():
    value = run("xprop", "-root", "_NET_ACTIVE_WINDOW", check_rc=False)
    match = re.search(r"window id # (0x[0-9a-f]+)", value)
    return int(match.group(1), 16) if match else None


def wait_until_active(window):
    wait_for(f"window {window:#x} to be active", lambda: active_window() == window)


# Input goes through XTEST to whatever has the focus, as a user's would:
# Qt ignores synthetic (XSendEvent) key events.
def key(*keys):
    run("xdotool", "key", "--delay", "20", *keys)


def type_text(text):
    run("xdotool", "type", "--delay", "20", text)


def click_at(window, x, y):
    """Clicks at client coordinates x, y of the window."""
    run("xdotool", "mousemove", "--window", str(window), str(x), str(y), "click", "1")


def click_control(window, rectangle):
    """Clicks the middle of a control given as client (left, top, width, height)."""
    left, top, width, height = rectangle
    click_at(window, left + width // 2, top + height // 2)
