#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Derives data/vistaplan-stars.bin from the Hipparcos/Tycho star catalogue stars.dat.

Usage: scripts/make-stars.py [STARS_DAT] [OUTPUT]
  STARS_DAT defaults to ../shared/data/stars/stars.dat beside the project, OUTPUT to
  data/vistaplan-stars.bin.

Layout, little-endian:
  8 bytes   "VPSTARS1"
  uint32    number of stars N
  uint32    length L of the header text
  L bytes   header text, UTF-8: source, SHA-256 of the source, licence
  N x 14 bytes, one star each, sorted by declination:
    int32   right ascension, J2000, milliarcseconds (0 .. 1 295 999 999)
    int32   declination, J2000, milliarcseconds (-324 000 000 .. 324 000 000)
    int16   proper motion in RA (times cos Dec), mas/yr
    int16   proper motion in Dec, mas/yr
    int16   V magnitude, hundredths
The program builds its own spatial index over the records when it loads them.
"""

import hashlib
import os
import re
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
MAS_PER_DEGREE = 3_600_000
LINE = re.compile(
    r"(\d\d)(\d\d)(\d\d\.\d\d) ([+-])(\d\d)(\d\d)(\d\d\.\d) "
    r"([+-]\d{6}\.\d)([+-]\d{6}\.\d)(.{7})(.{6})")


def clamp16(value):
    return max(-32768, min(32767, int(round(value))))


def main():
    source = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data", "stars", "stars.dat")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "data", "vistaplan-stars.bin")
    with open(source, "rb") as handle:
        raw = handle.read()
    digest = hashlib.sha256(raw).hexdigest()
    stars = []
    for number, line in enumerate(raw.decode("latin-1").splitlines(), 1):
        if not line.strip() or line.startswith("#"):
            continue
        match = LINE.match(line)
        if not match:
            raise SystemExit(f"{source}:{number}: unreadable line")
        h, m, s, sign, d, dm, ds, pm_ra, pm_dec, _parallax, magnitude = match.groups()
        ra = (int(h) + int(m) / 60 + float(s) / 3600) * 15
        dec = int(d) + int(dm) / 60 + float(ds) / 3600
        dec = -dec if sign == "-" else dec
        ra_mas = int(round(ra * MAS_PER_DEGREE)) % (360 * MAS_PER_DEGREE)
        dec_mas = int(round(dec * MAS_PER_DEGREE))
        stars.append((dec_mas, ra_mas, clamp16(float(pm_ra)), clamp16(float(pm_dec)),
                      clamp16(float(magnitude) * 100)))
    stars.sort()
    header = (
        "Stars to V 9 from the Hipparcos and Tycho catalogues (public domain), as\n"
        "reformatted in stars.dat, (C) Jason Harris 2003, GPL-2.0-or-later (Debian\n"
        "package kstars-data 3.6.2). Derived by scripts/make-stars.py; this file is\n"
        "licensed under GPL-2.0-or-later as well.\n"
        f"sha256 {digest} stars.dat\n").encode("utf-8")
    with open(output, "wb") as target:
        target.write(b"VPSTARS1")
        target.write(struct.pack("<II", len(stars), len(header)))
        target.write(header)
        for dec_mas, ra_mas, pm_ra, pm_dec, magnitude in stars:
            target.write(struct.pack("<iihhh", ra_mas, dec_mas, pm_ra, pm_dec, magnitude))
    print(f"{output}: {len(stars)} stars, {os.path.getsize(output)} bytes")


if __name__ == "__main__":
    main()
