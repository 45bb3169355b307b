"""Calculate and the error box driven as a user would, with xdotool, and
read back through the accessibility bus; then Exit ends the run with 0."""
import os

import pyatspi

import screenshot
import xsession
from atspi_tree import application_of, describe, descendants, find, states_of, text_of
from ldfo_window import (CONTROLS, click_control, key, start_ldfo, type_text, wait_for_exit,
                         wait_for_main_window, wait_until_active, windows_of, xprop)
from xsession import check, wait_for

RUSSIAN = "ru_RU.UTF-8"


def separator_and_locale():
    """',' under a Russian locale when one can be had, else '.' under C."""
    locales = os.environ.get("LOCPATH", "")
    if locales and os.path.isdir(os.path.join(locales, RUSSIAN)):
        return ",", {"LC_ALL": RUSSIAN, "LANG": RUSSIAN}
    return ".", {"LC_ALL": "C.UTF-8", "LANG": "C.UTF-8"}


def test(session):
    separator, locale = separator_and_locale()
    print(f"decimal separator {separator!r} under {locale['LC_ALL']}")
    line = lambda text: text.replace(",", separator)
    ldfo = start_ldfo(session, **locale)
    window = wait_for_main_window(ldfo)
    wait_until_active(window)
    app = application_of(ldfo.pid)
    fields = {node.name: node for node in find(app, role=pyatspi.ROLE_TEXT)
              if pyatspi.STATE_EDITABLE in states_of(node)}
    memo = [node for node in find(app, role=pyatspi.ROLE_TEXT) if node.name not in fields][0]
    calculate = find(app, role=pyatspi.ROLE_PUSH_BUTTON, name="Расчёт")[0]

    def shows(expected):
        wait_for(f"the result box to show {expected!r} (it shows {text_of(memo)!r})",
                 lambda: text_of(memo) == expected)

    def replace_text(control, text):
        click_control(window, CONTROLS[control])
        key("ctrl+a")
        type_text(text)

    # Defaults, clicked.
    click_control(window, CONTROLS["Button2"])
    shows(line("Lкв =13,72 мГн;    Fo =8862,1 кГц;"))
    check(pyatspi.STATE_FOCUSED in states_of(calculate), "the click did not leave the focus on Расчёт")

    # A text that is not a number: the error box, dismissed with Enter.
    replace_text("Edit3", "abc")
    wait_for("'abc' in C3", lambda: text_of(fields["C3"]) == "abc")
    click_control(window, CONTROLS["Button2"])
    box = wait_for("the error box", lambda: windows_of(ldfo, "Di & Vo"))[0]
    check("window id # %#x" % window in (xprop(box, "WM_TRANSIENT_FOR") or ""),
          "the error box is not owned by the main window")
    message = "'abc' is not a valid floating point value."
    labels = lambda: [text_of(node) or node.name for node in descendants(app)
                      if node.getRole() == pyatspi.ROLE_LABEL]
    wait_for(f"the box to say {message!r} (labels: {labels()})", lambda: message in labels())
    wait_until_active(box)
    screenshot.take().save_png(os.path.join(session.artefacts, "error-box.png"))
    key("Return")
    wait_for("the error box to close", lambda: not windows_of(ldfo, "Di & Vo"))
    wait_until_active(window)
    check(text_of(memo) == line("Lкв =13,72 мГн;    Fo =8862,1 кГц;"),
          f"the result box changed to {text_of(memo)!r}")
    check(text_of(fields["C3"]) == "abc", f"C3 changed to {text_of(fields['C3'])!r}")
    wait_for("the focus back on Расчёт", lambda: pyatspi.STATE_FOCUSED in states_of(calculate))

    # Usable again: new values, and Enter on the focused button calculates.
    replace_text("Edit3", "330")
    replace_text("Edit1", "47")
    wait_for("'47' in C1", lambda: text_of(fields["C1"]) == "47")
    key("Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab", "Tab")  # Edit1 ... Memo1, Button1, Button2
    wait_for("the focus on Расчёт", lambda: pyatspi.STATE_FOCUSED in states_of(calculate))
    key("Return")
    shows(line("Lкв =7,262 мГн;    Fo =8861,716 кГц;"))
    screenshot.take().save_png(os.path.join(session.artefacts, "result.png"))

    click_control(window, CONTROLS["Button1"])
    code = wait_for_exit(ldfo)
    check(code == 0, f"Выход ended ldfo with exit code {code}")


if __name__ == "__main__":
    xsession.main(test)
