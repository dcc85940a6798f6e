#!/usr/bin/env python3
"""Pixel checks on screenshots of the running game.

SHOT is a PPM as `import` writes it, or any image `convert` reads. Each
command prints what it found, or what is wrong, and exits 1 when a check fails.
The game's client coordinates are logical pixels; at a scale factor S (the
option --scale S, default 1) client point (x, y) is the screen pixel
(OX + S x, OY + S y), where (OX, OY) is the client origin on the screen.

  shot.py origin SHOT WINX WINY
      Finds the top-left corner of the board's blue frame and prints the
      client origin (corner - S (19, 79)) as "OX OY".
  shot.py icons SHOT OX OY
      Finds each piece's toolbar icon by its five cells and prints one line
      "n x y" per piece with the client point at the centre of its anchor cell.
  shot.py text SHOT OX OY X,Y,W,H TEMPLATE
      Finds the lettering of TEMPLATE (an image of a widget showing a text:
      the smallest box around every pixel unlike its top-left one) within
      the client area X,Y,W,H, pixel for pixel, and prints where.
  shot.py check SHOT OX OY CHECK...
      All CHECKs in client coordinates, relative to (OX, OY):
        x,y=COLOUR      the pixel has the colour (a name below or "r,g,b")
        x,y!=COLOUR     the pixel has another colour
        same:X1,Y1:X2,Y2:WxH     the two W x H areas are equal pixel by pixel
        differ:X1,Y1:X2,Y2:WxH   they are not
"""
import subprocess
import sys

COLOURS = {
    "black": (0, 0, 0), "blue": (0, 0, 255), "green": (0, 128, 0),
    "red": (255, 0, 0), "purple": (128, 0, 128), "yellow": (255, 255, 0),
    "aqua": (0, 255, 255), "fuchsia": (255, 0, 255),
    "skyblue": (166, 202, 240), "maroon": (128, 0, 0), "teal": (0, 128, 128),
    "lime": (0, 255, 0), "gray": (128, 128, 128), "silver": (192, 192, 192),
    "white": (255, 255, 255),
}

# Fill colour and the four non-anchor cells (column, row) of each piece as
# its icon shows it, in the unturned orientation.
PIECES = [
    ("black", [(0, -1), (0, 1), (-1, 0), (1, 0)]),
    ("blue", [(-2, 0), (-1, 0), (1, 0), (2, 0)]),
    ("green", [(-1, -1), (0, -1), (1, -1), (0, 1)]),
    ("red", [(-1, -1), (-1, 0), (1, 0), (1, -1)]),
    ("purple", [(0, -2), (0, -1), (1, 0), (2, 0)]),
    ("yellow", [(-1, -1), (-1, 0), (0, 1), (1, 1)]),
    ("aqua", [(-1, -1), (-1, 0), (0, -1), (1, 0)]),
    ("fuchsia", [(-1, -1), (0, -1), (0, 1), (1, 1)]),
    ("skyblue", [(0, -1), (1, 0), (2, 0), (3, 0)]),
    ("maroon", [(0, -1), (-1, 0), (1, 0), (2, 0)]),
    ("teal", [(-1, 1), (0, 1), (1, 0), (2, 0)]),
    ("lime", [(-1, -1), (-1, 0), (0, 1), (1, 0)]),
]
ICON_CELL = 5
TOOLBAR_HEIGHT = 64
CLIENT_WIDTH = 639
FRAME_CORNER = (19, 79)


class Image:
    def __init__(self, path):
        if path.endswith(".ppm"):
            with open(path, "rb") as f:
                data = f.read()
        else:
            data = subprocess.run(["convert", path, "-depth", "8", "ppm:-"],
                                  check=True, capture_output=True).stdout
        fields, pos = [], 0
        while len(fields) < 4:
            while data[pos:pos + 1].isspace():
                pos += 1
            if data[pos:pos + 1] == b"#":
                pos = data.index(b"\n", pos)
                continue
            start = pos
            while not data[pos:pos + 1].isspace():
                pos += 1
            fields.append(data[start:pos])
        if fields[0] != b"P6" or int(fields[3]) != 255:
            sys.exit(f"{path}: not an 8-bit PPM")
        self.width, self.height = int(fields[1]), int(fields[2])
        self.data = data[pos + 1:]

    def at(self, x, y):
        if not (0 <= x < self.width and 0 <= y < self.height):
            return None
        i = 3 * (y * self.width + x)
        return tuple(self.data[i:i + 3])


def colour(text):
    if text in COLOURS:
        return COLOURS[text]
    parts = text.split(",")
    if len(parts) != 3:
        sys.exit(f"unknown colour {text!r}")
    return tuple(int(p) for p in parts)


def point(text):
    x, y = text.split(",")
    return float(x), float(y)


def find_origin(img, winx, winy, scale):
    """Top-left frame corner: blue with long blue runs to the right and down.

    The toolbar's blue icon cells are only a few pixels wide, so a run of a
    hundred pixels only the board frame has."""
    blue = COLOURS["blue"]
    run = 100
    for y in range(winy, min(img.height - run, winy + 200 * scale)):
        for x in range(winx, min(img.width - run, winx + 200 * scale)):
            if img.at(x, y) != blue:
                continue
            if all(img.at(x + i, y) == blue for i in range(run)) and \
                    all(img.at(x, y + i) == blue for i in range(run)):
                return x - scale * FRAME_CORNER[0], y - scale * FRAME_CORNER[1]
    return None


def cell_filled(img, x, y, rgb, scale):
    """The inside of an icon cell whose outline starts at screen pixel (x, y).

    Scaled up, Qt smooths the icon, so only the middle of the inside keeps
    the exact colour: the inside less one pixel all round."""
    inside = range(1, 4) if scale == 1 else range(scale + 1, 4 * scale - 1)
    return all(img.at(x + i, y + j) == rgb for i in inside for j in inside)


def outlined(img, x, y, scale):
    if scale != 1:
        return True  # smoothed: no exact outline colour left
    gray = COLOURS["gray"]
    ring = [(i, 0) for i in range(5)] + [(i, 4) for i in range(5)] + \
           [(0, j) for j in range(1, 4)] + [(4, j) for j in range(1, 4)]
    return all(img.at(x + i, y + j) == gray for i, j in ring)


def find_icons(img, ox, oy, scale):
    """One pass over the toolbar: a pixel in a piece's colour may be the
    middle of that piece's anchor cell; the cell and the shape decide."""
    piece_of = {COLOURS[name]: n for n, (name, _) in enumerate(PIECES)}
    hits = {n: [] for n in range(len(PIECES))}
    cell, mid = ICON_CELL * scale, 2 * scale
    # Client pixels only: the first screen pixel of each.
    for y in range(oy + mid, oy + scale * TOOLBAR_HEIGHT - mid, scale):
        for x in range(ox + mid, min(img.width - mid, ox + scale * CLIENT_WIDTH - mid), scale):
            n = piece_of.get(img.at(x, y))
            if n is None:
                continue
            rgb, cells = COLOURS[PIECES[n][0]], PIECES[n][1]
            left, top = x - mid, y - mid
            if cell_filled(img, left, top, rgb, scale) and outlined(img, left, top, scale) and \
                    all(cell_filled(img, left + dx * cell, top + dy * cell, rgb, scale)
                        for dx, dy in cells):
                hits[n].append(((x - ox) // scale, (y - oy) // scale))
    found, errors = [], []
    for n, points in hits.items():
        if len(points) != 1:
            errors.append(f"piece {n}: {len(points)} icons found in the toolbar {points}")
        else:
            found.append((n,) + points[0])
    return found, errors


def screen(ox, oy, scale, x, y):
    """The screen pixel of client point (x, y)."""
    return ox + round(scale * x), oy + round(scale * y)


def area_diff(img, ox, oy, scale, spec):
    _, p1, p2, size = spec.split(":")
    (x1, y1), (x2, y2) = point(p1), point(p2)
    w, h = (int(v) for v in size.split("x"))
    return sum(img.at(*screen(ox, oy, scale, x1 + i, y1 + j)) !=
               img.at(*screen(ox, oy, scale, x2 + i, y2 + j))
               for i in range(w) for j in range(h))


def check(img, ox, oy, scale, text):
    """None when the check holds, else what is wrong."""
    if text.startswith(("same:", "differ:")):
        diff = area_diff(img, ox, oy, scale, text)
        if (diff == 0) == text.startswith("same:"):
            return None
        return f"{text}: {diff} pixels differ"
    negate = "!=" in text
    where, want = text.split("!=" if negate else "=")
    x, y = point(where)
    got = img.at(*screen(ox, oy, scale, x, y))
    if (got == colour(want)) != negate:
        return None
    return f"client ({x:g},{y:g}) is {got}, wanted {'not ' if negate else ''}{want}"


def lettering(img):
    """The rows of the smallest box holding every pixel unlike the corner."""
    back = img.at(0, 0)
    points = [(x, y) for y in range(img.height) for x in range(img.width) if img.at(x, y) != back]
    if not points:
        return None
    x0, x1 = min(p[0] for p in points), max(p[0] for p in points)
    y0, y1 = min(p[1] for p in points), max(p[1] for p in points)
    return [[img.at(x, y) for x in range(x0, x1 + 1)] for y in range(y0, y1 + 1)]


def find_text(img, ox, oy, area, template):
    """The screen point where the template's lettering stands in the area."""
    rows = lettering(template)
    if rows is None:
        return None
    x, y, w, h = (int(v) for v in area.split(","))
    height, width = len(rows), len(rows[0])
    for top in range(oy + y, oy + y + h - height + 1):
        for left in range(ox + x, ox + x + w - width + 1):
            if all(img.at(left + i, top + j) == rows[j][i] for j in range(height) for i in range(width)):
                return left, top
    return None


def main(argv):
    scale = 1
    if len(argv) > 1 and argv[0] == "--scale":
        scale, argv = int(argv[1]), argv[2:]
    if len(argv) < 2:
        sys.exit(__doc__)
    cmd, img = argv[0], Image(argv[1])
    if cmd == "origin":
        origin = find_origin(img, int(argv[2]), int(argv[3]), scale)
        if origin is None:
            print("no blue board frame on the screen")
            return 1
        print(*origin)
        return 0
    ox, oy = int(argv[2]), int(argv[3])
    if cmd == "check":
        bad = [msg for msg in (check(img, ox, oy, scale, text) for text in argv[4:]) if msg]
        for msg in bad:
            print(msg)
        return 1 if bad else 0
    if cmd == "text":
        found = find_text(img, ox, oy, argv[4], Image(argv[5]))
        if found is None:
            print(f"the lettering of {argv[5]} is not in the client area {argv[4]}")
            return 1
        print(*found)
        return 0
    if cmd == "icons":
        found, errors = find_icons(img, ox, oy, scale)
        for line in errors:
            print(line)
        xs = [x for _, x, _ in found]
        if not errors and xs != sorted(xs):
            print(f"icons out of order from left to right: {found}")
            return 1
        for n, x, y in found:
            print(n, x, y)
        return 1 if errors else 0
    sys.exit(f"unknown command {cmd!r}")


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
