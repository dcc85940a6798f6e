#!/usr/bin/env python3
"""Generate the Fivora program icons (ICO, PNGs, SVG) from one motif.

Standard library only, output is byte-for-byte deterministic, so the
generated files can be checked in and regenerated at will.
Usage: python3 resources/make-icons.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))

# Five interlocking pentominoes (U, X, P, T, L) filling a 5x5 square.
MOTIF = [
    "UUUPP",
    "UXUPP",
    "XXXPT",
    "LXTTT",
    "LLLLT",
]

# Windows 16-colour palette in its usual index order; the 4-bpp ICO
# can only show these, so every colour below must come from this list.
VGA = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]

PIECE_COLOUR = {
    "U": (0, 0, 255),      # blue
    "X": (255, 0, 0),      # red
    "P": (255, 255, 0),    # yellow
    "T": (0, 128, 0),      # green
    "L": (255, 0, 255),    # fuchsia
}
OUTLINE = (128, 128, 128)
TRANSPARENT = None

COLS = len(MOTIF[0])
ROWS = len(MOTIF)

# (image size, cell pitch, outline width): pitch scales with the image
# so bigger icons stay sharp instead of being a blurry resample.
GEOMETRY = {32: (32, 6, 1), 64: (64, 12, 1), 128: (128, 24, 2), 256: (256, 48, 2)}


def render(size):
    """Return rows of RGB tuples (or None for transparent)."""
    size, pitch, line = GEOMETRY[size]
    width = COLS * pitch + line
    height = ROWS * pitch + line
    ox = (size - width) // 2
    oy = (size - height) // 2
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            rx, ry = x - ox, y - oy
            if not (0 <= rx < width and 0 <= ry < height):
                row.append(TRANSPARENT)
            elif rx % pitch < line or ry % pitch < line:
                row.append(OUTLINE)
            else:
                row.append(PIECE_COLOUR[MOTIF[ry // pitch][rx // pitch]])
        rows.append(row)
    return rows


def png_bytes(rows):
    def chunk(tag, data):
        body = tag + data
        return (struct.pack(">I", len(data)) + body
                + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF))

    h = len(rows)
    w = len(rows[0])
    raw = bytearray()
    for row in rows:
        raw.append(0)  # filter type None
        for px in row:
            raw.extend((0, 0, 0, 0) if px is None else (*px, 255))
    ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)  # 8-bit RGBA
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr)
            + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + chunk(b"IEND", b""))


def ico_bytes(rows):
    """One 32x32 4-bpp image: XOR bitmap plus 1-bpp AND mask."""
    h = len(rows)
    w = len(rows[0])
    xor = bytearray()
    mask = bytearray()
    xor_stride = ((w * 4 + 31) // 32) * 4
    mask_stride = ((w + 31) // 32) * 4
    for row in reversed(rows):  # DIBs are stored bottom-up
        line = bytearray(xor_stride)
        bits = bytearray(mask_stride)
        for x, px in enumerate(row):
            if px is None:
                index = 0
                bits[x // 8] |= 0x80 >> (x % 8)  # 1 = transparent
            else:
                index = VGA.index(px)
            line[x // 2] |= index << 4 if x % 2 == 0 else index
        xor += line
        mask += bits
    palette = b"".join(struct.pack("<BBBB", b, g, r, 0) for r, g, b in VGA)
    # biHeight is doubled because XOR and AND bitmaps are stacked.
    header = struct.pack("<IiiHHIIiiII", 40, w, 2 * h, 1, 4, 0,
                         len(xor) + len(mask), 0, 0, 16, 0)
    image = header + palette + bytes(xor) + bytes(mask)
    icondir = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", w, h, 16, 0, 1, 4, len(image), 6 + 16)
    return icondir + entry + image


def svg_text():
    _, pitch, line = GEOMETRY[32]
    out = ['<?xml version="1.0" encoding="UTF-8"?>',
           '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" '
           'viewBox="0 0 32 32" shape-rendering="crispEdges">',
           '  <title>Fivora</title>',
           '  <g stroke="#808080" stroke-width="%d">' % line]
    half = line / 2
    for r, text in enumerate(MOTIF):
        for c, piece in enumerate(text):
            out.append('    <rect x="%g" y="%g" width="%d" height="%d" fill="#%02x%02x%02x"/>'
                       % (c * pitch + half, r * pitch + half, pitch, pitch,
                          *PIECE_COLOUR[piece]))
    out += ['  </g>', '</svg>', '']
    return "\n".join(out)


def write(relpath, data):
    path = os.path.join(HERE, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data)
    print("wrote", os.path.relpath(path, os.path.dirname(HERE)))


def main():
    small = render(32)
    write("fivora.ico", ico_bytes(small))
    write("icons/32x32/fivora.png", png_bytes(small))
    for size in (64, 128, 256):
        write("icons/%dx%d/fivora.png" % (size, size), png_bytes(render(size)))
    write("icons/scalable/fivora.svg", svg_text().encode("ascii"))


if __name__ == "__main__":
    main()
