"""The accessibility bus lists the six fields with their names and texts,
the empty read-only result box and the two buttons; the focus starts in C1
with its text selected, so typing replaces it."""
import pyatspi

import xsession
from atspi_tree import application_of, describe, descendants, find, states_of, text_of
from ldfo_window import start_ldfo, type_text, wait_for_main_window, wait_until_active
from xsession import check, wait_for

FIELDS = (("C1", "22"), ("C2", "820"), ("C3", "330"), ("Cs", "6,3"),
          ("F1", "8862,531"), ("F2", "8866,043"))


def test(session):
    ldfo = start_ldfo(session)
    window = wait_for_main_window(ldfo)
    app = application_of(ldfo.pid)
    tree = "\n".join(describe(node) for node in descendants(app))

    texts = find(app, role=pyatspi.ROLE_TEXT)
    editable = [node for node in texts if pyatspi.STATE_EDITABLE in states_of(node)]
    got = [(node.name, text_of(node)) for node in editable]
    check(got == list(FIELDS), f"editable fields {got}, expected {list(FIELDS)}\n{tree}")
    check(pyatspi.STATE_FOCUSED in states_of(editable[0]), f"C1 does not have the focus\n{tree}")

    results = [node for node in texts if pyatspi.STATE_EDITABLE not in states_of(node)]
    check(len(results) == 1, f"expected one read-only text box, found {len(results)}\n{tree}")
    check(pyatspi.STATE_READ_ONLY in states_of(results[0]) and pyatspi.STATE_FOCUSABLE in states_of(results[0]),
          f"the result box is not read-only and focusable: {describe(results[0])}")
    check(text_of(results[0]) == "", f"the result box is not empty: {text_of(results[0])!r}")

    buttons = [node.name for node in find(app, role=pyatspi.ROLE_PUSH_BUTTON)]
    check(sorted(buttons) == sorted(["Расчёт", "Выход"]), f"buttons {buttons}\n{tree}")

    wait_until_active(window)
    type_text("47")
    wait_for("C1 to read '47'", lambda: text_of(editable[0]) == "47")


if __name__ == "__main__":
    xsession.main(test)
