"""A screenshot shows the six cyan fields at their places on the picture,
each beside its label in the picture."""
import os

import screenshot
import xsession
from ldfo_window import CONTROLS, stable_client_geometry, start_ldfo, wait_for_main_window
from screenshot import is_cyan, is_ink
from xsession import check, wait_for

# name, client rectangle, where its label lies in the picture
FIELDS = tuple((name, CONTROLS[name], "above" if name == "Edit3" else "left")
               for name in ("Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6"))
PICTURE = (8, 8, 580, 320)
BORDER = 3  # at most this many pixels of frame inside each field's rectangle
LABEL_STRIP = 24  # how far from the field its label's ink is looked for


def cyan_box(shot, left, top, width, height):
    """Bounding box (left, top, right, bottom) of the cyan inside a field,
    grown from its top-left inner corner (text is centred vertically)."""
    margin = 8
    return shot.region((left + BORDER, top + BORDER), is_cyan,
                       (left - margin, top - margin, left + width + margin, top + height + margin))


def test(session):
    window = wait_for_main_window(start_ldfo(session))
    origin_x, origin_y, _, _ = stable_client_geometry(window)

    def painted():
        shot = screenshot.take()
        for _, (x, y, w, h), _ in FIELDS:
            if len(shot.points(origin_x + x + BORDER, origin_y + y + BORDER, 6, h - 2 * BORDER, is_cyan)) < 6:
                return None
        return shot
    shot = wait_for("the cyan fields on screen", painted)
    path = os.path.join(session.artefacts, "window.png")
    shot.save_png(path)
    print(f"screenshot: {path}")

    for name, (x, y, w, h), label in FIELDS:
        left, top = origin_x + x, origin_y + y
        box = cyan_box(shot, left, top, w, h)
        want = (left, top, left + w, top + h)
        check(box is not None and all(0 <= inset <= BORDER for inset in
                                      (box[0] - want[0], box[1] - want[1], want[2] - box[2], want[3] - box[3])),
              f"{name}: cyan spans {box}, expected within {BORDER} px inside {want}")
        if label == "left":
            ink = shot.points(left - LABEL_STRIP, top, LABEL_STRIP - 1, h, is_ink)
        else:
            ink = shot.points(left, top - LABEL_STRIP, w, LABEL_STRIP - 1, is_ink)
        check(len(ink) >= 30, f"{name}: no label ink {label} the field ({len(ink)} dark pixels)")

    # The picture: mostly white paper with dark drawing, on the grey window face.
    px, py, pw, ph = PICTURE
    paper = shot.points(origin_x + px, origin_y + py, pw, ph, lambda rgb: rgb == (255, 255, 255))
    drawing = shot.points(origin_x + px, origin_y + py, pw, ph, is_ink)
    check(len(paper) > pw * ph // 2 and len(drawing) > 2000,
          f"the picture area holds {len(paper)} white and {len(drawing)} dark pixels")
    face = shot.rgb(origin_x + 3, origin_y + 3)
    check(face != (255, 255, 255) and not is_ink(face), f"the window face left of the picture is {face}")


if __name__ == "__main__":
    xsession.main(test)
