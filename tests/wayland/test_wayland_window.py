"""The window on a real Wayland compositor (weston, headless, no X server):
it opens with its title and app id, Calculate shows the result line, a
refused field brings up the error box, and Exit ends the run with 0.

Runs inside tools/wayland-session.sh. What the window asked the compositor
for is read from weston's protocol log; the window's contents and the
buttons are reached through the accessibility bus, since there is no X
server for xdotool.
"""
import os
import re
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "x11"))

import pyatspi  # noqa: E402

from atspi_tree import application_of, describe, descendants, find, states_of, text_of  # noqa: E402
from xsession import TestFailure, check, wait_for  # noqa: E402

TITLE = "Расчёт Ld и Fo"
APP_ID = "org.ldfo.ldfo"
RUSSIAN = "ru_RU.UTF-8"


def requests(log_path, name):
    """Every xdg_toplevel request `name` in weston's log: (object, argument)."""
    with open(log_path, encoding="utf-8", errors="replace") as log:
        text = log.read()
    return re.findall(r"xdg_toplevel@(\d+)\." + name + r'\("((?:[^"\\]|\\.)*)"\)', text)


def toplevel_with_title(log_path, title):
    for toplevel, value in requests(log_path, "set_title"):
        if value == title:
            return toplevel
    return None


def press(button):
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    check("Press" in names, f"{button.name!r} offers no Press action: {names}")
    action.doAction(names.index("Press"))


def test(artefacts):
    log_path = os.environ["WAYLAND_SESSION_LOG"]
    check(os.environ.get("WAYLAND_DISPLAY") and not os.environ.get("DISPLAY"),
          "not inside tools/wayland-session.sh")
    locales = os.environ.get("LOCPATH", "")
    check(os.path.isdir(os.path.join(locales, RUSSIAN)), f"no {RUSSIAN} under LOCPATH={locales!r}")
    # As on a Wayland desktop without XWayland: no platform asked for, no
    # DISPLAY; Qt must find its Wayland plugin by itself.
    env = dict(os.environ, XDG_SESSION_TYPE="wayland", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
               LC_ALL=RUSSIAN, LANG=RUSSIAN)
    env.pop("QT_QPA_PLATFORM", None)
    with open(os.path.join(artefacts, "ldfo.log"), "w") as ldfo_log:
        ldfo = subprocess.Popen([os.environ["LDFO_BIN"]], env=env, stdin=subprocess.DEVNULL,
                                stdout=ldfo_log, stderr=subprocess.STDOUT)
    try:
        run_window(ldfo, log_path)
    finally:
        if ldfo.poll() is None:
            ldfo.kill()
            ldfo.wait()


def run_window(ldfo, log_path):
    def alive():
        check(ldfo.poll() is None, f"ldfo exited early with code {ldfo.returncode}")

    # The compositor was asked for a toplevel with the caption and the app id.
    def titled():
        alive()
        return toplevel_with_title(log_path, TITLE)
    toplevel = wait_for(f"a toplevel titled {TITLE!r}", titled)
    app_ids = [value for obj, value in requests(log_path, "set_app_id") if obj == toplevel]
    check(app_ids and app_ids[-1] == APP_ID, f"the window's app ids: {app_ids}, expected {APP_ID!r}")

    app = application_of(ldfo.pid)
    tree = lambda: "\n".join(describe(node) for node in descendants(app))
    windows = [app.getChildAtIndex(i).name for i in range(app.childCount)]
    check(TITLE in windows, f"no window named {TITLE!r}: {windows}\n{tree()}")
    texts = find(app, role=pyatspi.ROLE_TEXT)
    fields = {node.name: node for node in texts if pyatspi.STATE_EDITABLE in states_of(node)}
    check(list(fields) == ["C1", "C2", "C3", "Cs", "F1", "F2"], f"fields {list(fields)}\n{tree()}")
    memo = [node for node in texts if node.name not in fields][0]
    calculate = find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Расчёт")[0]
    leave = find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Выход")[0]

    def shows(expected):
        wait_for(f"the result box to show {expected!r} (it shows {text_of(memo)!r})",
                 lambda: alive() or text_of(memo) == expected)

    press(calculate)
    shows("Lкв =13,72 мГн;    Fo =8862,1 кГц;")

    # A refused field: the error box, a toplevel of its own titled with the
    # application title; the result box keeps its line.
    fields["C2"].queryEditableText().setTextContents("abc")
    wait_for("'abc' in C2", lambda: text_of(fields["C2"]) == "abc")
    press(calculate)
    message = "'abc' is not a valid floating point value."

    def box_says():
        alive()
        labels = [text_of(node) or node.name for node in descendants(app)
                  if node.getRole() == pyatspi.ROLE_LABEL]
        return message in labels
    wait_for(f"the error box to say {message!r}", box_says)
    wait_for("the error box's toplevel", lambda: toplevel_with_title(log_path, "Di & Vo"))
    ok = wait_for("the box's OK button", lambda: [node for node in find(app, role=pyatspi.ROLE_PUSH_BUTTON)
                                                  if node.name not in ("Расчёт", "Выход")])
    press(ok[0])
    wait_for("the error box to go", lambda: not box_says())
    check(text_of(memo) == "Lкв =13,72 мГн;    Fo =8862,1 кГц;", f"the result box changed to {text_of(memo)!r}")

    # Usable again, then Exit.
    fields["C2"].queryEditableText().setTextContents("820")
    fields["C1"].queryEditableText().setTextContents("47")
    wait_for("'47' in C1", lambda: text_of(fields["C1"]) == "47")
    press(calculate)
    shows("Lкв =7,262 мГн;    Fo =8861,716 кГц;")
    press(leave)
    try:
        code = ldfo.wait(5)
    except subprocess.TimeoutExpired:
        raise TestFailure("ldfo did not exit within 5 s of Выход")
    check(code == 0, f"Выход ended ldfo with exit code {code}")


def check_quiet_off_x11(artefacts):
    """The X11-only calls (icon name, frame extents) stay out of the way:
    nothing in the program's output speaks of X11."""
    with open(os.path.join(artefacts, "ldfo.log"), encoding="utf-8", errors="replace") as log:
        lines = [line for line in log if re.search(r"xcb|x11|XCB|X11", line)]
    check(not lines, "the program spoke of X11 on Wayland:\n" + "".join(lines))


def main():
    artefacts = os.environ.get("LDFO_WAYLAND_ARTEFACTS", "/tmp/ldfo-wayland")
    os.makedirs(artefacts, exist_ok=True)
    try:
        test(artefacts)
        check_quiet_off_x11(artefacts)
    except TestFailure as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        print(f"artefacts in {artefacts}", file=sys.stderr)
        sys.exit(1)
    print("PASS")


main()
