"""Screenshots of the whole X screen as RGB pixels (ImageMagick's import)."""
import subprocess

from xsession import check


class Screenshot:
    def __init__(self, ppm):
        header, self.width, self.height, self.pixels = _parse_ppm(ppm)
        self.ppm = ppm

    def rgb(self, x, y):
        at = 3 * (y * self.width + x)
        return tuple(self.pixels[at:at + 3])

    def points(self, left, top, width, height, predicate):
        """The (x, y) in the rectangle whose colour satisfies predicate."""
        return [(x, y) for y in range(max(0, top), min(self.height, top + height))
                for x in range(max(0, left), min(self.width, left + width))
                if predicate(self.rgb(x, y))]

    def region(self, seed, predicate, limit):
        """Bounding box (left, top, right, bottom) of the 4-connected area
        around seed whose colour satisfies predicate, looked for only inside
        limit (left, top, right, bottom); None if seed itself does not."""
        if not predicate(self.rgb(*seed)):
            return None
        seen, todo = {seed}, [seed]
        while todo:
            x, y = todo.pop()
            for near in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if (near not in seen and limit[0] <= near[0] < limit[2] and limit[1] <= near[1] < limit[3]
                        and predicate(self.rgb(*near))):
                    seen.add(near)
                    todo.append(near)
        xs, ys = [x for x, _ in seen], [y for _, y in seen]
        return min(xs), min(ys), max(xs) + 1, max(ys) + 1

    def save_png(self, path):
        subprocess.run(["convert", "ppm:-", "png:" + path], input=self.ppm, check=True, timeout=10)


def take():
    ppm = subprocess.run(["import", "-window", "root", "-depth", "8", "ppm:-"],
                         capture_output=True, check=True, timeout=10).stdout
    return Screenshot(ppm)


def _parse_ppm(data):
    # P6 <width> <height> <maxval> followed by one whitespace byte and the pixels
    fields, at = [], 0
    while len(fields) < 4:
        while data[at:at + 1].isspace():
            at += 1
        if data[at:at + 1] == b"#":
            at = data.index(b"\n", at)
            continue
        end = at
        while not data[end:end + 1].isspace():
            end += 1
        fields.append(data[at:end])
        at = end
    check(fields[0] == b"P6" and fields[3] == b"255", f"unexpected screenshot format {fields}")
    return fields, int(fields[1]), int(fields[2]), data[at + 1:]


def is_cyan(rgb):
    return rgb == (0, 255, 255)


def is_ink(rgb):
    return sum(rgb) < 3 * 96
