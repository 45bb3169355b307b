"""Reading a program's accessibility tree from the AT-SPI bus (pyatspi)."""
import pyatspi

from xsession import wait_for


def application_of(pid, timeout=8.0):
    """The accessible application object of the process pid, once registered
    and holding a window."""
    def registered():
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            app = desktop.getChildAtIndex(index)
            try:
                if app is not None and app.get_process_id() == pid and app.childCount > 0:
                    return app
            except Exception:
                continue  # an application that went away while listed
        return None
    return wait_for(f"process {pid} on the accessibility bus", registered, timeout=timeout)


def descendants(accessible):
    for index in range(accessible.childCount):
        child = accessible.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def text_of(accessible):
    try:
        text = accessible.queryText()
    except NotImplementedError:
        return None
    return text.getText(0, -1)


def states_of(accessible):
    return set(accessible.getState().getStates())


def describe(accessible):
    """role, name, text and states, for listing a tree in a failure message."""
    states = sorted(pyatspi.stateToString(state) for state in states_of(accessible))
    return f"{accessible.getRoleName()} {accessible.name!r} text={text_of(accessible)!r} {states}"


def find(root, role=None, name=None):
    """All descendants of root with that role (a pyatspi ROLE_*) and name."""
    return [node for node in descendants(root)
            if (role is None or node.getRole() == role) and (name is None or node.name == name)]
