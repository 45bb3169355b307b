"""The close box and Alt+F4 end ldfo at once, with exit code 0, with or
without a calculation first."""
import xsession
from ldfo_window import (CONTROLS, click_control, client_geometry, frame_extents, key, start_ldfo,
                         wait_for_exit, wait_for_main_window, wait_until_active)
from xsession import check, run


def alt_f4(window):
    key("alt+F4")


def close_box(window):
    # openbox's title bar ends in the close box, about 11 px in from the frame's right edge
    x, y, width, _ = client_geometry(window)
    left, right, top, _ = frame_extents(window)
    run("xdotool", "mousemove", str(x + width + right - 11), str(y - top // 2), "click", "1")


def test(session):
    for name, calculate_first, close in (("Alt+F4", False, alt_f4), ("Alt+F4 after Расчёт", True, alt_f4),
                                         ("the close box", False, close_box)):
        ldfo = start_ldfo(session)
        window = wait_for_main_window(ldfo)
        wait_until_active(window)
        if calculate_first:
            click_control(window, CONTROLS["Button2"])
        close(window)
        code = wait_for_exit(ldfo)
        check(code == 0, f"{name}: exit code {code}")


if __name__ == "__main__":
    xsession.main(test)
