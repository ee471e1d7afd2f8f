#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later

"""Draws the program icon, the two button glyphs and the marks as small XPM images.

The pictures are ours and small enough to be described pixel by pixel; running this
script again rewrites src/art/*.xpm (then `convert` makes the PNG copies).

For the desktop it also writes the same protractor as a scalable drawing,
packaging/icons/vistaplan.svg, and smooth PNG copies of it at the larger sizes of the
icon theme (packaging/icons/vistaplan-<size>.png), rendered here from the same shapes.
"""
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parent.parent
ART = ROOT / "src" / "art"
ICONS = ROOT / "packaging" / "icons"
LARGE_SIZES = (48, 64, 128, 256)

COLOURS = {
    ".": "None",       # transparent
    "s": "#C0C0C0",    # silver: glyph background, shown as the button face
    "k": "#000000",
    "w": "#FFFFFF",
    "g": "#C0C0C0",    # light grey lines of the icon
    "d": "#808080",    # dark grey edge
    "o": "#808000",    # olive body of the floppy
    "r": "#C62828",    # red disc of the error mark
    "b": "#1F5FA8",    # blue disc of the information and question marks
}


def write_xpm(name, rows, transparent_silver):
    used = sorted({c for row in rows for c in row})
    lines = [f'"{len(rows[0])} {len(rows)} {len(used)} 1",']
    for c in used:
        value = COLOURS[c]
        if c == "s" and transparent_silver:
            value = "None"
        lines.append(f'"{c} c {value}",')
    lines += [f'"{row}",' for row in rows]
    lines[-1] = lines[-1].rstrip(",")
    text = "/* XPM */\nstatic const char *xpm_" + name.replace("-", "_") + "[] = {\n"
    text += "\n".join(lines) + "\n};\n"
    (ART / f"{name}.xpm").write_text(text)


def icon():
    """A white half-disc on its flat side, like a protractor."""
    cx, cy, radius = 16.0, 26.0, 14.6
    grid = [["."] * 32 for _ in range(32)]
    for y in range(32):
        for x in range(32):
            px, py = x + 0.5, y + 0.5
            r = math.hypot(px - cx, py - cy)
            if py > cy or r > radius:
                continue
            if r > radius - 1.1 or py > cy - 1.0:
                grid[y][x] = "d"
            elif 8.2 <= r <= 9.2:
                grid[y][x] = "g"
            else:
                grid[y][x] = "w"
    # rays from the middle of the base
    for deg in (30, 60, 90, 120, 150):
        a = math.radians(deg)
        for step in range(20, 125):
            t = step / 10.0
            x = int(cx + t * math.cos(a))
            y = int(cy - 0.5 - t * math.sin(a))
            if grid[y][x] == "w":
                grid[y][x] = "g"
    # black graduation dots just inside the edge
    for deg in range(10, 180, 20):
        a = math.radians(deg)
        t = radius - 2.0
        x = int(cx + t * math.cos(a))
        y = int(cy - 0.5 - t * math.sin(a))
        grid[y][x] = "k"
    return ["".join(row) for row in grid]


FLOPPY = [
    "ssssssssssssssss",
    "skkkkkkkkkkkkkks",
    "skoksssssssskoks",
    "skoksssssssskoks",
    "skoksssssssskoks",
    "skoksssssssskoks",
    "skokkkkkkkkkkoks",
    "skooooooooooooks",
    "skooooooooooooks",
    "skookkkkkkkkooks",
    "skookkkkkssko oks".replace(" ", ""),
    "skookkkkkssko oks".replace(" ", ""),
    "skookkkkkssko oks".replace(" ", ""),
    "skookkkkkkkkooks",
    "skkkkkkkkkkkkkks",
    "ssssssssssssssss",
]

def cross():
    """A hand-drawn X whose lower right arm thins out into single pixels."""
    rising = {2: (12, 13), 3: (11, 12, 13), 4: (10, 11, 12), 5: (9, 10, 11), 6: (8, 9, 10),
              7: (7, 8, 9), 8: (6, 7, 8), 9: (5, 6, 7), 10: (4, 5, 6), 11: (3, 4, 5),
              12: (2, 3, 4), 13: (2, 3)}
    falling = {2: (2, 3), 3: (2, 3, 4), 4: (3, 4, 5), 5: (4, 5, 6), 6: (5, 6, 7), 7: (6, 7, 8),
               8: (8, 9), 9: (9, 10), 10: (10, 11), 11: (12,), 12: (13,), 14: (14,)}
    grid = [["s"] * 16 for _ in range(16)]
    for stroke in (rising, falling):
        for y, xs in stroke.items():
            for x in xs:
                grid[y][x] = "k"
    return ["".join(row) for row in grid]


def disc_mark(size, colour, symbol):
    """A disc of colour filling the square, with a white symbol: symbol(x, y) says
    whether the pixel centre (x, y), in units of the square, is part of it."""
    grid = [["."] * size for _ in range(size)]
    centre = size / 2.0
    radius = centre - 0.5
    for y in range(size):
        for x in range(size):
            px, py = x + 0.5, y + 0.5
            if math.hypot(px - centre, py - centre) <= radius:
                grid[y][x] = "w" if symbol(px / size, py / size) else colour
    return ["".join(row) for row in grid]


def cross_symbol(width):
    """An X of the given stroke width (in units of the square) across the disc's middle."""
    def inside(x, y):
        if not (0.3 <= x <= 0.7 and 0.3 <= y <= 0.7):
            return False
        return abs(x - y) <= width / 2 or abs(x + y - 1.0) <= width / 2
    return inside


def information_symbol(x, y):
    """A lower-case i: a dot over a bar."""
    on_stem = 0.44 <= x <= 0.56
    return on_stem and (0.2 <= y <= 0.32 or 0.38 <= y <= 0.78)


QUESTION = [
    "..XXXXXX..",
    ".XXXXXXXX.",
    "XXX....XXX",
    "XX......XX",
    "........XX",
    ".......XXX",
    "......XXX.",
    ".....XXX..",
    "....XXX...",
    "....XX....",
    "....XX....",
    "..........",
    "....XX....",
    "....XX....",
]


def question_symbol(x, y):
    """The question mark of QUESTION, one pixel per cell, in the middle of 32 pixels."""
    col, row = int(x * 32) - 11, int(y * 32) - 9
    return 0 <= row < len(QUESTION) and 0 <= col < len(QUESTION[0]) and \
        QUESTION[row][col] == "X"


# The protractor of icon() as shapes on the same 32-unit square, painted in order:
# the dark half-disc, the white one inside it (leaving the edge), the inner arc and the
# rays in light grey, the black graduation dots.
CX, CY, RADIUS = 16.0, 26.0, 14.6
EDGE = 1.1
INNER = RADIUS - EDGE
ARC = 8.7
RAYS = (30, 60, 90, 120, 150)
DOTS = range(10, 180, 20)


def ray_ends(deg):
    a = math.radians(deg)
    oy = CY - 1.0
    return ((CX + 2.0 * math.cos(a), oy - 2.0 * math.sin(a)),
            (CX + (INNER - 1.0) * math.cos(a), oy - (INNER - 1.0) * math.sin(a)))


def dot_centre(deg):
    a = math.radians(deg)
    t = RADIUS - 2.0
    return CX + t * math.cos(a), CY - 1.0 - t * math.sin(a)


def chord(radius, y):
    """The x values where a circle about the centre meets the line at height y."""
    dx = math.sqrt(radius * radius - (CY - y) ** 2)
    return CX - dx, CX + dx


def svg_text():
    def half_disc(radius, base_y, fill):
        x0, x1 = chord(radius, base_y)
        return (f'  <path d="M {x0:.3f} {base_y:g} A {radius:g} {radius:g} 0 0 1 '
                f'{x1:.3f} {base_y:g} Z" fill="{fill}"/>')
    grey = COLOURS["g"]
    x0, x1 = chord(ARC, CY - 1.0)
    parts = [
        '<svg xmlns="http://www.w3.org/2000/svg" width="32" height="32" viewBox="0 0 32 32">',
        half_disc(RADIUS, CY, COLOURS["d"]),
        half_disc(INNER, CY - 1.0, COLOURS["w"]),
        f'  <path d="M {x0:.3f} {CY - 1.0:g} A {ARC:g} {ARC:g} 0 0 1 {x1:.3f} {CY - 1.0:g}" '
        f'fill="none" stroke="{grey}" stroke-width="1"/>',
    ]
    for deg in RAYS:
        (ax, ay), (bx, by) = ray_ends(deg)
        parts.append(f'  <line x1="{ax:.3f}" y1="{ay:.3f}" x2="{bx:.3f}" y2="{by:.3f}" '
                     f'stroke="{grey}" stroke-width="1"/>')
    for deg in DOTS:
        x, y = dot_centre(deg)
        parts.append(f'  <circle cx="{x:.3f}" cy="{y:.3f}" r="0.75" fill="{COLOURS["k"]}"/>')
    return "\n".join(parts) + "\n</svg>\n"


def segment_distance(px, py, a, b):
    (ax, ay), (bx, by) = a, b
    vx, vy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * vx + (py - ay) * vy) / (vx * vx + vy * vy)))
    return math.hypot(px - (ax + t * vx), py - (ay + t * vy))


def colour_at(px, py):
    """The colour of the drawing at a point, or None outside it (same order as the SVG)."""
    r = math.hypot(px - CX, py - CY)
    if py > CY or r > RADIUS:
        return None
    if py > CY - 1.0 or r > INNER:
        return COLOURS["d"]
    colour = COLOURS["w"]
    if abs(r - ARC) <= 0.5 or any(segment_distance(px, py, *ray_ends(d)) <= 0.5 for d in RAYS):
        colour = COLOURS["g"]
    if any(math.hypot(px - x, py - y) <= 0.75 for x, y in map(dot_centre, DOTS)):
        colour = COLOURS["k"]
    return colour


def render_png(size, samples=4):
    """RGBA rows of the drawing at size x size, each pixel averaged over samples^2 points."""
    scale = 32.0 / size
    rows = []
    for y in range(size):
        row = bytearray()
        for x in range(size):
            acc = [0, 0, 0, 0]
            for sy in range(samples):
                for sx in range(samples):
                    colour = colour_at((x + (sx + 0.5) / samples) * scale,
                                       (y + (sy + 0.5) / samples) * scale)
                    if colour is None:
                        continue
                    rgb = bytes.fromhex(colour[1:])
                    for i in range(3):
                        acc[i] += rgb[i]
                    acc[3] += 1
            n = acc[3]
            if n == 0:
                row += bytes(4)
            else:
                row += bytes([acc[0] // n, acc[1] // n, acc[2] // n, 255 * n // samples ** 2])
        rows.append(bytes(row))
    return rows


def write_png(path, rows):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))
    size = len(rows)
    header = struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)
    pixels = zlib.compress(b"".join(b"\0" + row for row in rows), 9)
    path.write_bytes(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", pixels)
                     + chunk(b"IEND", b""))


def main():
    ICONS.mkdir(parents=True, exist_ok=True)
    (ICONS / "vistaplan.svg").write_text(svg_text())
    for size in LARGE_SIZES:
        write_png(ICONS / f"vistaplan-{size}.png", render_png(size))
    ART.mkdir(parents=True, exist_ok=True)
    write_xpm("vistaplan-32", icon(), transparent_silver=False)
    for rows in (FLOPPY, cross()):
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), rows
    write_xpm("save", FLOPPY, transparent_silver=True)
    write_xpm("delete", cross(), transparent_silver=True)
    # The input mark beside a field, and the message boxes' icons.
    write_xpm("error-16", disc_mark(16, "r", cross_symbol(0.16)), transparent_silver=False)
    write_xpm("error-32", disc_mark(32, "r", cross_symbol(0.11)), transparent_silver=False)
    write_xpm("information-32", disc_mark(32, "b", information_symbol),
              transparent_silver=False)
    write_xpm("question-32", disc_mark(32, "b", question_symbol), transparent_silver=False)


if __name__ == "__main__":
    main()
