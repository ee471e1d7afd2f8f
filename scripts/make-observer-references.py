#!/usr/bin/python3
# SPDX-FileCopyrightText: 2027 Atelier Vistaplan
# SPDX-License-Identifier: GPL-3.0-or-later
"""Reference figures for the night as an observer reads it, from astropy.

Writes tests/sky/observerreferences.h: the highest point of an object in the
astronomical darkness, the Moon at dusk, at that point and at dawn, the dark hours with
the Moon down, the Moon's rise and set, and culminations on the nights the clocks
change, with their local times as Python's zoneinfo writes them. Run with Debian's
python3-astropy:

    /usr/bin/python3 scripts/make-observer-references.py > tests/sky/observerreferences.h

The definitions are the program's (as in make-night-references.py): geometric
topocentric altitudes for events, the Moon rising at -34' minus its topocentric half
disc, astronomical darkness with the Sun below -18°; observed altitudes from astropy's
own refraction model for 1010 hPa and 10 °C. Nothing is downloaded (built-in ephemeris,
UT1 - UTC = 0).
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

MOON_RADIUS_KM = 1737.4
STEP = 1.0 / 1440.0  # one minute

SITES = {
    # latitude, longitude (east positive), elevation (m), time zone
    "Lyon": (45.764, 4.836, 170.0, "Europe/Paris"),
    "Paris": (48.853, 2.349, 35.0, "Europe/Paris"),
    "Santiago": (-33.45, -70.67, 570.0, "America/Santiago"),
    "Paranal": (-24.627, -70.404, 2635.0, "America/Santiago"),
}

# site, date, object, RA and Dec J2000 (degrees)
HIGHEST_CASES = [
    ("Lyon", "2027-01-02", "M13", 250.42183, 36.46131),
    ("Paris", "2026-12-23", "M42", 83.82208, -5.39111),
    ("Paranal", "2027-05-10", "NGC 5139", 201.69683, -47.47947),
]

MOON_CASES = [("Paris", "2026-12-23"), ("Santiago", "2026-12-23")]


def location(site):
    lat, lon, elevation, _ = SITES[site]
    return EarthLocation.from_geodetic(lon * u.deg, lat * u.deg, elevation * u.m)


def night_grid(site, date_text):
    zone = ZoneInfo(SITES[site][3])
    date = datetime.date.fromisoformat(date_text)
    noon = datetime.datetime.combine(date, datetime.time(12, 0), tzinfo=zone)
    begin = Time(noon.astimezone(datetime.timezone.utc).replace(tzinfo=None), scale="utc").jd
    noon_after = datetime.datetime.combine(date + datetime.timedelta(days=1),
                                           datetime.time(12, 0), tzinfo=zone)
    end = Time(noon_after.astimezone(datetime.timezone.utc).replace(tzinfo=None),
               scale="utc").jd
    return begin + STEP * np.arange(int(round((end - begin) / STEP)) + 1)


def frame(times, site, observed=False):
    t = Time(times, format="jd", scale="utc")
    t.delta_ut1_utc = 0.0
    if observed:
        return AltAz(obstime=t, location=location(site), pressure=1010 * u.hPa,
                     temperature=10 * u.deg_C, relative_humidity=0, obswl=0.55 * u.micron)
    return AltAz(obstime=t, location=location(site))


def crossings(grid, values):
    """Zeros, linearly interpolated between one-minute samples: (time, upward)."""
    events = []
    for i in range(len(values) - 1):
        if (values[i] > 0) != (values[i + 1] > 0):
            t0, t1 = grid[i], grid[i + 1]
            events.append((t0 + (t1 - t0) * values[i] / (values[i] - values[i + 1]),
                           values[i + 1] > 0))
    return events


def above_intervals(grid, values):
    """The stretches where the values are above zero."""
    intervals, start = [], grid[0] if values[0] > 0 else None
    for t, up in crossings(grid, values):
        if up:
            start = t
        elif start is not None:
            intervals.append((start, t))
            start = None
    if start is not None:
        intervals.append((start, grid[-1]))
    return intervals


def intersect(a, b):
    out = []
    for a0, a1 in a:
        for b0, b1 in b:
            lo, hi = max(a0, b0), min(a1, b1)
            if hi > lo:
                out.append((lo, hi))
    return out


def complement(intervals, begin, end):
    out, cursor = [], begin
    for lo, hi in intervals:
        if lo > cursor:
            out.append((cursor, lo))
        cursor = max(cursor, hi)
    if cursor < end:
        out.append((cursor, end))
    return out


def moon_rise_offset(alt, distance_km):
    return alt + 34.0 / 60.0 + np.degrees(np.arcsin(MOON_RADIUS_KM / distance_km))


def local_text(jd, zone):
    moment = Time(jd, format="jd", scale="utc").to_datetime(timezone=datetime.timezone.utc)
    moment += datetime.timedelta(seconds=30)  # to the nearest minute
    return moment.astimezone(ZoneInfo(zone)).strftime("%H:%M")


def offset_text(jd, zone):
    moment = Time(jd, format="jd", scale="utc").to_datetime(timezone=datetime.timezone.utc)
    offset = moment.astimezone(ZoneInfo(zone)).utcoffset()
    hours = int(offset.total_seconds() // 3600)
    return "UTC%+d" % hours


def highest_row(site, date_text, name, ra, dec):
    grid = night_grid(site, date_text)
    with solar_system_ephemeris.set("builtin"):
        times = Time(grid, format="jd", scale="utc")
        sun = get_body("sun", times).transform_to(frame(grid, site))
        moon_gcrs = get_body("moon", times)
        moon = moon_gcrs.transform_to(frame(grid, site))
    target = SkyCoord(ra * u.deg, dec * u.deg, frame="icrs")
    geometric = target.transform_to(frame(grid, site))
    darkness = complement(above_intervals(grid, sun.alt.deg + 18.0), grid[0], grid[-1])
    # The highest sample in the darkness, refined by a parabola when it lies inside.
    inside = np.zeros(len(grid), dtype=bool)
    for lo, hi in darkness:
        inside |= (grid >= lo) & (grid <= hi)
    alt = geometric.alt.deg
    k = int(np.argmax(np.where(inside, alt, -1e9)))
    best = grid[k]
    if 0 < k < len(grid) - 1 and inside[k - 1] and inside[k + 1]:
        d = (alt[k - 1] - alt[k + 1]) / (2 * (alt[k - 1] - 2 * alt[k] + alt[k + 1]))
        best = grid[k] + d * STEP
    else:  # at an end of the darkness
        ends = [t for lo, hi in darkness for t in (lo, hi)]
        best = min(ends, key=lambda t: abs(t - grid[k]))
    observed = target.transform_to(frame(np.array([best]), site, observed=True)).alt.deg[0]
    dusk, dawn = darkness[0][0], darkness[-1][1]

    def moon_at(jd):
        with solar_system_ephemeris.set("builtin"):
            m = get_body("moon", Time(jd, format="jd", scale="utc"))
        obs = m.transform_to(frame(np.array([jd]), site, observed=True))
        geo_target = target.transform_to(frame(np.array([jd]), site))
        geo_moon = m.transform_to(frame(np.array([jd]), site))
        return obs.alt.deg[0], geo_moon[0].separation(geo_target[0]).deg

    moon_up = above_intervals(grid, moon_rise_offset(moon.alt.deg, moon.distance.to(u.km).value))
    moon_free = intersect(complement(moon_up, grid[0], grid[-1]), darkness)
    hours = sum(hi - lo for lo, hi in moon_free) * 24
    return (site, date_text, name, ra, dec, dusk, dawn, best, observed,
            moon_at(dusk), moon_at(best), moon_at(dawn), hours)


def moon_row(site, date_text):
    grid = night_grid(site, date_text)
    with solar_system_ephemeris.set("builtin"):
        moon = get_body("moon", Time(grid, format="jd", scale="utc")).transform_to(
            frame(grid, site))
    events = crossings(grid, moon_rise_offset(moon.alt.deg, moon.distance.to(u.km).value))
    rise = next((t for t, up in events if up), None)
    set_ = next((t for t, up in events if not up), None)
    zone = SITES[site][3]
    return (site, date_text, rise, set_, local_text(rise, zone) if rise else "",
            local_text(set_, zone) if set_ else "")


def clock_rows():
    """Fixed objects culminating on the nights the clocks change in Paris: in the hour
    that comes twice in autumn (once at each offset), and in the hour after the skipped
    one in spring."""
    rows = []
    site = "Paris"
    zone = SITES[site][3]
    cases = [("2026-10-24", "2026-10-25T00:30:00", "first 02:30"),
             ("2026-10-24", "2026-10-25T01:30:00", "second 02:30"),
             ("2027-03-27", "2027-03-28T01:20:00", "03:20, after the skipped hour"),
             ("2027-03-27", "2027-03-27T23:00:00", "00:00, before the change")]
    for date_text, utc, label in cases:
        t = Time(utc, scale="utc")
        t.delta_ut1_utc = 0.0
        # The J2000 right ascension on the meridian then, from the apparent local
        # sidereal time.
        lst = t.sidereal_time("apparent", longitude=SITES[site][1] * u.deg).deg
        dec = 20.0
        # On the true equator and equinox of date, where the apparent sidereal time is
        # the right ascension on the meridian.
        icrs = SkyCoord(lst * u.deg, dec * u.deg, frame="tete", obstime=t).icrs
        grid = night_grid(site, date_text)
        alt = SkyCoord(icrs.ra, icrs.dec, frame="icrs").transform_to(frame(grid, site)).alt.deg
        k = int(np.argmax(alt))
        d = (alt[k - 1] - alt[k + 1]) / (2 * (alt[k - 1] - 2 * alt[k] + alt[k + 1]))
        transit = grid[k] + d * STEP
        rows.append((label, date_text, icrs.ra.deg, icrs.dec.deg, transit,
                     local_text(transit, zone), offset_text(transit, zone)))
    return rows


def c_string(text):
    return '"' + text.replace('"', '\\"') + '"'


def main():
    out = ["// SPDX-FileCopyrightText: 2027 Atelier Vistaplan",
           "// SPDX-License-Identifier: GPL-3.0-or-later",
           "",
           "// Made by scripts/make-observer-references.py with astropy %s (built-in "
           "ephemeris, UT1 = UTC)." % __import__("astropy").__version__,
           "// Do not edit: run the script again.",
           "// clang-format off",
           "",
           "#pragma once",
           "",
           "namespace reference {",
           "",
           "struct SiteRow {",
           "    const char *name;",
           "    double latitude, longitude, elevation;",
           "    const char *zone;",
           "};",
           "",
           "inline constexpr SiteRow sites[] = {"]
    for name, (lat, lon, elevation, zone) in SITES.items():
        out.append("    {%s, %.4f, %.4f, %.1f, %s}," % (c_string(name), lat, lon, elevation,
                                                       c_string(zone)))
    out += ["};",
            "",
            "// The Moon's observed altitude and its distance from the object (degrees).",
            "struct MoonAt {",
            "    double altitude, separation;",
            "};",
            "",
            "struct HighestRow {",
            "    const char *site;",
            "    const char *date;",
            "    const char *object;",
            "    double ra, dec;            // J2000 degrees",
            "    double dusk, dawn;         // astronomical darkness, Julian dates UTC",
            "    double highest;            // the highest point in it, Julian date UTC",
            "    double highestAltitude;    // observed, degrees",
            "    MoonAt moonAtDusk, moonAtHighest, moonAtDawn;",
            "    double moonFreeDarkHours;",
            "};",
            "",
            "inline constexpr HighestRow highestRows[] = {"]
    for case in HIGHEST_CASES:
        (site, date, name, ra, dec, dusk, dawn, best, observed, m1, m2, m3,
         hours) = highest_row(*case)
        out.append("    {%s, %s, %s, %.5f, %.5f, %.6f, %.6f, %.6f, %.3f," % (
            c_string(site), c_string(date), c_string(name), ra, dec, dusk, dawn, best,
            observed))
        out.append("     {%.3f, %.3f}, {%.3f, %.3f}, {%.3f, %.3f}, %.3f}," % (
            m1[0], m1[1], m2[0], m2[1], m3[0], m3[1], hours))
        print("%s %s %s" % case[:3], file=sys.stderr)
    out += ["};",
            "",
            "struct MoonRow {",
            "    const char *site;",
            "    const char *date;",
            "    double rise, set;          // the night's first, Julian dates UTC",
            "    const char *riseText, *setText; // local, to the nearest minute",
            "};",
            "",
            "inline constexpr MoonRow moonRows[] = {"]
    for site, date, rise, set_, rise_text, set_text in (moon_row(*c) for c in MOON_CASES):
        out.append("    {%s, %s, %.6f, %.6f, %s, %s}," % (
            c_string(site), c_string(date), rise, set_, c_string(rise_text),
            c_string(set_text)))
    out += ["};",
            "",
            "// Culminations in Paris on the nights the clocks change.",
            "struct ClockRow {",
            "    const char *label;",
            "    const char *date;",
            "    double ra, dec;            // J2000 degrees",
            "    double transit;            // Julian date UTC",
            "    const char *localText;     // to the nearest minute",
            "    const char *offsetText;    // the zone's offset then",
            "};",
            "",
            "inline constexpr ClockRow clockRows[] = {"]
    for label, date, ra, dec, transit, text, offset in clock_rows():
        out.append("    {%s, %s, %.5f, %.5f, %.6f, %s, %s}," % (
            c_string(label), c_string(date), ra, dec, transit, c_string(text),
            c_string(offset)))
    out += ["};", "", "} // namespace reference", "// clang-format on"]
    print("\n".join(out))


if __name__ == "__main__":
    main()
