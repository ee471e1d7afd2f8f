#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference altitudes, event times and diameters for the night tests, from astropy.

Writes tests/sky/nightreferences.h: an independent computation (astropy's own chain from
GCRS to the horizon, its built-in ephemeris) frozen as a table, so that the tests need no
Python. Run with Debian's python3-astropy:

    /usr/bin/python3 scripts/make-night-references.py > tests/sky/nightreferences.h

Nothing is downloaded: the built-in ephemeris, no IERS tables (UT1 - UTC = 0, as the
program takes it; polar motion as astropy falls back to).

Definitions, the program's: geometric (airless) topocentric altitude of the centre;
sunrise and sunset at -50'; the Moon at -34' minus its topocentric half disc; planets at
-34' minus theirs; fixed objects at -34'; astronomical twilight at -18°. The night runs
from local noon to local noon of the next day.
"""

import datetime
import math
import sys
import warnings
from zoneinfo import ZoneInfo

import numpy as np
from astropy import units as u
from astropy.coordinates import (AltAz, EarthLocation, SkyCoord, get_body,
                                 solar_system_ephemeris)
from astropy.time import Time
from astropy.utils import iers

iers.conf.auto_download = False
iers.conf.iers_degraded_accuracy = "ignore"
warnings.simplefilter("ignore")

SITES = [
    # name, latitude, longitude (east positive), elevation (m), time zone
    ("60 S 45 W", -60.0, -45.0, 10.0, "Etc/GMT+3"),
    ("Paranal", -24.627, -70.404, 2635.0, "America/Santiago"),
    ("Sydney", -33.87, 151.21, 40.0, "Australia/Sydney"),
    ("Quito", -0.22, -78.51, 2850.0, "America/Guayaquil"),
    ("La Palma", 28.757, -17.885, 2396.0, "Atlantic/Canary"),
    ("Paris", 48.853, 2.349, 35.0, "Europe/Paris"),
    ("Tromso", 69.65, 18.96, 10.0, "Europe/Oslo"),
]

DATES = ["1990-01-15", "2026-10-24", "2050-06-21"]

# name, kind, (ra, dec) J2000 degrees for fixed objects
OBJECTS = [
    ("Sun", "Sun", None),
    ("Moon", "Moon", None),
    ("Mars", "Mars", None),
    ("M31", None, (10.684708, 41.268750)),
    ("M42", None, (83.822083, -5.391111)),
    ("Polaris", None, (37.954561, 89.264109)),
    ("Sigma Octantis", None, (317.195163, -88.956499)),
]

RADIUS_KM = {"Sun": 695700.0, "Moon": 1737.4, "Mars": 3396.19, "Jupiter": 71492.0}


def local_noon(date, zone):
    local = datetime.datetime.combine(date, datetime.time(12, 0), tzinfo=ZoneInfo(zone))
    return Time(local.astimezone(datetime.timezone.utc).replace(tzinfo=None), scale="utc")


def altaz(coord, times, location):
    """Geometric altitude, azimuth and distance (km, or None for a fixed object)."""
    times = Time(times.jd, format="jd", scale="utc")
    times.delta_ut1_utc = 0.0
    h = coord.transform_to(AltAz(obstime=times, location=location))
    has_distance = coord.distance.unit != u.one
    distance = h.distance.to(u.km).value if has_distance else None
    return h.alt.deg, h.az.deg, distance


def rise_set_offset(kind, alt, distance):
    """Geometric altitude minus the altitude of rising and setting."""
    if kind == "Sun":
        return alt + 50.0 / 60.0
    if kind is None:
        return alt + 34.0 / 60.0
    return alt + 34.0 / 60.0 + np.degrees(np.arcsin(RADIUS_KM[kind] / distance))




def crossings(grid, values):
    """Zeros of a function sampled every five minutes, interpolated linearly between
    samples (a second or so of error for altitudes)."""
    events = []
    for i in range(len(values) - 1):
        if (values[i] > 0) != (values[i + 1] > 0):
            t0, t1 = grid[i], grid[i + 1]
            events.append((t0 + (t1 - t0) * values[i] / (values[i] - values[i + 1]),
                           values[i + 1] > 0))
    events.sort()
    state = 0 if events else (1 if values[0] > 0 else 2)
    return events, state


def maxima(grid, alt):
    found = []
    for k in range(1, len(alt) - 1):
        if alt[k] >= alt[k - 1] and alt[k] > alt[k + 1]:
            # A parabola through the best sample and its neighbours.
            d = (alt[k - 1] - alt[k + 1]) / (2 * (alt[k - 1] - 2 * alt[k] + alt[k + 1]))
            found.append(grid[k] + d * (grid[1] - grid[0]))
    return found


def jd_text(value):
    return "nan" if value is None else "%.6f" % value


def first(events, upward):
    for t, up in events:
        if up == upward:
            return t
    return None


def dusk_dawn(events):
    dusk = first(events, False)
    for t, up in events:
        if up and (dusk is None or t > dusk):
            return dusk, t
    return dusk, None


STEP = 5.0 / 1440.0


def night_rows():
    rows = []
    for date_text in DATES:
        date = datetime.date.fromisoformat(date_text)
        # One grid of UTC instants every five minutes covering every site's night, on
        # which the bodies' geocentric places are computed once.
        start = Time(date_text + "T00:00:00", scale="utc").jd - 1.0
        grid = start + STEP * np.arange(int(3.0 / STEP) + 1)
        times = Time(grid, format="jd", scale="utc")
        places = {}
        with solar_system_ephemeris.set("builtin"):
            for name, kind, radec in OBJECTS:
                if kind is None:
                    places[name] = SkyCoord(radec[0] * u.deg, radec[1] * u.deg, frame="icrs")
                else:
                    places[name] = get_body(kind.lower(), times)
        for site, lat, lon, elevation, zone in SITES:
            location = EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, elevation * u.m)
            begin = local_noon(date, zone).jd
            end = local_noon(date + datetime.timedelta(days=1), zone).jd
            first_index = int(round((begin - start) / STEP))
            last_index = int(round((end - start) / STEP))
            window = slice(first_index, last_index + 1)
            night = grid[window]
            # Altitudes at 21:00, 00:00 and 03:00 local time: nine, twelve and fifteen
            # hours after the night's start at noon (DST changes happen at night's end).
            picks = []
            for day, hour in ((0, 21), (1, 0), (1, 3)):
                local = datetime.datetime.combine(date + datetime.timedelta(days=day),
                                                  datetime.time(hour, 0),
                                                  tzinfo=ZoneInfo(zone))
                jd = Time(local.astimezone(datetime.timezone.utc).replace(tzinfo=None),
                          scale="utc").jd
                picks.append(int(round((jd - begin) / STEP)))
            dense = {}
            for name, kind, radec in OBJECTS:
                coord = places[name] if kind is None else places[name][window]
                dense[name] = altaz(coord, Time(night, format="jd"), location)
            sun_alt = dense["Sun"][0]
            astro, _ = crossings(night, sun_alt + 18.0)
            dusk, dawn = dusk_dawn(astro)
            for name, kind, radec in OBJECTS:
                alt, az, distance = dense[name]
                events, state = crossings(night, rise_set_offset(kind, alt, distance))
                tops = maxima(night, alt)
                rows.append((site, lat, lon, elevation, zone, date_text, name, kind, radec,
                             [night[k] for k in picks], [alt[k] for k in picks],
                             [az[k] for k in picks], first(events, True),
                             first(events, False), state, tops, dusk, dawn))
            print("%s %s" % (date_text, site), file=sys.stderr)
    return rows


def diameter_rows():
    # Oppositions and a perigee as published (dates and times UTC); the diameter is
    # astropy's, from its geocentric distance and the IAU radius.
    cases = [
        ("Jupiter at its opposition, 2026-01-10", "Jupiter", "2026-01-10T08:00:00"),
        ("Jupiter at its opposition, 2027-02-11", "Jupiter", "2027-02-11T00:00:00"),
        ("Mars at its opposition, 2027-02-19", "Mars", "2027-02-19T12:00:00"),
        ("Moon at perigee, 2016-11-14 11:23 (356 509 km)", "Moon", "2016-11-14T11:23:00"),
    ]
    rows = []
    for label, body, when in cases:
        t = Time(when, scale="utc")
        with solar_system_ephemeris.set("builtin"):
            c = get_body(body.lower(), t)
        d = c.distance.to(u.km).value
        arcsec = math.degrees(2 * math.asin(RADIUS_KM[body] / d)) * 3600
        rows.append((label, body, t.jd, d, arcsec))
    return rows


def c_string(text):
    return '"' + text.replace('"', '\\"') + '"'


def main():
    out = []
    out.append("// SPDX-FileCopyrightText: 2026 Atelier Vistaplan")
    out.append("// SPDX-License-Identifier: GPL-3.0-or-later")
    out.append("")
    out.append("// Made by scripts/make-night-references.py with astropy %s (built-in "
               "ephemeris, UT1 = UTC)." % __import__("astropy").__version__)
    out.append("// Do not edit: run the script again.")
    out.append("// clang-format off")
    out.append("")
    out.append("#pragma once")
    out.append("")
    out.append("#include <cmath>")
    out.append("")
    out.append("namespace reference {")
    out.append("")
    out.append("inline constexpr double none = NAN;")
    out.append("")
    out.append("struct NightRow {")
    out.append("    const char *site;")
    out.append("    double latitude, longitude, elevation;")
    out.append("    const char *zone;")
    out.append("    const char *date;")
    out.append("    const char *object; // Sun, Moon, Mars, or a fixed object")
    out.append("    double ra, dec;     // J2000 degrees, fixed objects")
    out.append("    double instants[3]; // Julian dates UTC: 21:00, 00:00, 03:00 local")
    out.append("    double altitudes[3], azimuths[3]; // geometric, degrees")
    out.append("    double rise, set;   // first of each in the night, Julian dates UTC")
    out.append("    int state;          // 0 crosses, 1 always above, 2 always below")
    out.append("    double transits[2]; // the night's culminations")
    out.append("    double dusk, dawn;  // astronomical twilight")
    out.append("};")
    out.append("")
    out.append("inline constexpr NightRow nightRows[] = {")
    for (site, lat, lon, elevation, zone, date, name, kind, radec, instants, alt, az, rise,
         set_, state, tops, dusk, dawn) in night_rows():
        ra, dec = radec if radec else (0.0, 0.0)
        tops = (tops + [None, None])[:2]
        out.append("    {%s, %.4f, %.4f, %.1f, %s, %s, %s, %.6f, %.6f," % (
            c_string(site), lat, lon, elevation, c_string(zone), c_string(date),
            c_string(name), ra, dec))
        out.append("     {%s}, {%s}, {%s}," % (
            ", ".join("%.6f" % t for t in instants), ", ".join("%.5f" % a for a in alt),
            ", ".join("%.5f" % a for a in az)))
        out.append("     %s, %s, %d, {%s}, %s, %s}," % (
            jd_text(rise).replace("nan", "none"), jd_text(set_).replace("nan", "none"), state,
            ", ".join(jd_text(t).replace("nan", "none") for t in tops),
            jd_text(dusk).replace("nan", "none"), jd_text(dawn).replace("nan", "none")))
    out.append("};")
    out.append("")
    out.append("struct DiameterRow {")
    out.append("    const char *label;")
    out.append("    const char *body;")
    out.append("    double julianDate; // UTC")
    out.append("    double distanceKm;")
    out.append("    double diameterArcsec;")
    out.append("};")
    out.append("")
    out.append("inline constexpr DiameterRow diameterRows[] = {")
    for label, body, jd, d, arcsec in diameter_rows():
        out.append("    {%s, %s, %.6f, %.1f, %.3f}," % (c_string(label), c_string(body), jd, d,
                                                        arcsec))
    out.append("};")
    out.append("")
    out.append("} // namespace reference")
    out.append("// clang-format on")
    print("\n".join(out))


if __name__ == "__main__":
    main()
