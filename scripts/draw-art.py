#!/usr/bin/env python3
"""Draws the program icon and the two button glyphs as 16-colour XPM images.

The pictures are ours and small enough to be described pixel by pixel; running this
script again rewrites src/art/*.xpm (then `convert` makes the PNG copies).
"""
import math
import pathlib

ART = pathlib.Path(__file__).resolve().parent.parent / "src" / "art"

COLOURS = {
    ".": "None",       # transparent
    "s": "#C0C0C0",    # silver: glyph background, shown as the button face
    "k": "#000000",
    "w": "#FFFFFF",
    "g": "#C0C0C0",    # light grey lines of the icon
    "d": "#808080",    # dark grey edge
    "o": "#808000",    # olive body of the floppy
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
    text = "/* XPM */\nstatic const char *" + name.replace("-", "_") + "[] = {\n"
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


def main():
    ART.mkdir(parents=True, exist_ok=True)
    write_xpm("vistaplan-32", icon(), transparent_silver=False)
    for rows in (FLOPPY, cross()):
        assert len(rows) == 16 and all(len(r) == 16 for r in rows), rows
    write_xpm("save", FLOPPY, transparent_silver=True)
    write_xpm("delete", cross(), transparent_silver=True)


if __name__ == "__main__":
    main()
