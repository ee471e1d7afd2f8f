#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Derives data/vistaplan-catalogue.tsv from the OpenNGC database.

Usage: scripts/make-catalogue.py [OPENNGC_FOLDER] [OUTPUT]
  OPENNGC_FOLDER defaults to ../shared/data/openngc beside the project, OUTPUT to
  data/vistaplan-catalogue.tsv.

One line per object, tab-separated, UTF-8, sorted by name:
  name, type, RA (degrees, J2000), Dec (degrees), major axis ('), minor axis ('),
  position angle (degrees, north through east), magnitude, its band (V or B),
  surface brightness (mag/arcsec^2), other designations (comma-separated: "M 31",
  "C 65", a duplicate's "IC 11"), common names (comma-separated).
Empty fields are unknown. Duplicates (type Dup) are not lines of their own: their
name becomes another designation of the object they duplicate. Header lines start
with "#" and carry the source files' SHA-256 and the licence.
"""

import csv
import hashlib
import os
import re
import sys

FORMAT = "vistaplan-catalogue 1"
HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)


def sha256(path):
    digest = hashlib.sha256()
    with open(path, "rb") as source:
        for block in iter(lambda: source.read(1 << 16), b""):
            digest.update(block)
    return digest.hexdigest()


def designation(raw):
    """'NGC0224' -> 'NGC 224', 'IC0434' -> 'IC 434', 'C009' -> 'C 9',
    'ESO056-115' -> 'ESO 056-115', 'NGC0507A' -> 'NGC 507A'."""
    match = re.fullmatch(r"([A-Za-z]+)(\d+)([A-Za-z]?(?:\s?NED\d+)?)", raw.strip())
    if match:
        letters, digits, rest = match.groups()
        return f"{letters} {int(digits)}{rest}"
    match = re.fullmatch(r"([A-Za-z]+)([\d].*)", raw.strip())
    if match:
        return f"{match.group(1)} {match.group(2)}"
    return raw.strip()


def sexagesimal(text, hours):
    match = re.fullmatch(r"([+-]?)(\d+):(\d+):(\d+(?:\.\d*)?)", text.strip())
    if not match:
        return None
    sign, whole, minutes, seconds = match.groups()
    value = int(whole) + int(minutes) / 60 + float(seconds) / 3600
    value *= 15 if hours else 1
    return -value if sign == "-" else value


def number(text):
    text = text.strip()
    if not text:
        return ""
    value = float(text)
    return f"{value:g}"


def read_rows(path):
    with open(path, newline="", encoding="utf-8") as source:
        yield from csv.DictReader(source, delimiter=";")


def build(folder):
    objects = {}
    duplicates = []
    for file_name in ("NGC.csv", "addendum.csv"):
        for row in read_rows(os.path.join(folder, file_name)):
            name = designation(row["Name"])
            if row["Type"] == "Dup":
                master = ""
                if row["NGC"].strip():
                    master = designation("NGC" + row["NGC"].split(",")[0].strip())
                elif row["IC"].strip():
                    master = designation("IC" + row["IC"].split(",")[0].strip())
                if master:
                    duplicates.append((master, name))
                continue
            ra = sexagesimal(row["RA"], True)
            dec = sexagesimal(row["Dec"], False)
            if ra is None or dec is None:
                continue
            others = []
            if row["M"].strip():
                others.append(f"M {int(row['M'])}")
            for identifier in row["Identifiers"].split(","):
                caldwell = re.fullmatch(r"C (\d+)", identifier.strip())
                if caldwell:
                    others.append(f"C {int(caldwell.group(1))}")
            for column, catalogue in (("NGC", "NGC"), ("IC", "IC")):
                for cross in row[column].split(","):
                    cross = cross.strip()
                    if cross:
                        others.append(designation(catalogue + cross))
            vmag, bmag = row["V-Mag"].strip(), row["B-Mag"].strip()
            magnitude, band = (vmag, "V") if vmag else ((bmag, "B") if bmag else ("", ""))
            common = [part.strip() for part in row["Common names"].split(",") if part.strip()]
            objects[name] = {
                "type": row["Type"],
                "ra": f"{ra:.5f}",
                "dec": f"{dec:.5f}",
                "major": number(row["MajAx"]),
                "minor": number(row["MinAx"]),
                "angle": number(row["PosAng"]),
                "magnitude": number(magnitude),
                "band": band,
                "surface": number(row["SurfBr"]),
                "others": [o for o in dict.fromkeys(others) if o != name],
                "common": common,
            }
    for master, name in duplicates:
        if master in objects and name not in objects[master]["others"] and name != master:
            objects[master]["others"].append(name)
    return objects


def sort_key(name):
    match = re.fullmatch(r"([A-Za-z]+) (\d+)(.*)", name)
    if match:
        return (match.group(1), int(match.group(2)), match.group(3))
    return (name, 0, "")


def main():
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(ROOT, "..", "shared", "data", "openngc")
    output = sys.argv[2] if len(sys.argv) > 2 else os.path.join(ROOT, "data", "vistaplan-catalogue.tsv")
    objects = build(folder)
    lines = [
        f"# {FORMAT}",
        "# Derived by scripts/make-catalogue.py from OpenNGC by Mattia Verga, CC-BY-SA-4.0",
        "# (https://github.com/mattiaverga/OpenNGC, commit 1739754 of 2023-10-05).",
        "# This file is licensed under CC-BY-SA-4.0 as well.",
    ]
    for file_name in ("NGC.csv", "addendum.csv"):
        lines.append(f"# sha256 {sha256(os.path.join(folder, file_name))} {file_name}")
    lines.append("# name\ttype\tra\tdec\tmajor\tminor\tangle\tmagnitude\tband\tsurface\tothers\tcommon")
    for name in sorted(objects, key=sort_key):
        item = objects[name]
        fields = [name, item["type"], item["ra"], item["dec"], item["major"], item["minor"],
                  item["angle"], item["magnitude"], item["band"], item["surface"],
                  ",".join(item["others"]), ",".join(item["common"])]
        if any("\t" in field or "\n" in field for field in fields):
            raise SystemExit(f"{name}: a field holds a tab or a line break")
        lines.append("\t".join(fields))
    with open(output, "w", encoding="utf-8", newline="\n") as target:
        target.write("\n".join(lines) + "\n")
    print(f"{output}: {len(objects)} objects, {os.path.getsize(output)} bytes")


if __name__ == "__main__":
    main()
