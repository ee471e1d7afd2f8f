// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Made by scripts/make-observer-references.py with astropy 5.2.1 (built-in ephemeris, UT1 = UTC).
// Do not edit: run the script again.
// clang-format off

#pragma once

namespace reference {

struct SiteRow {
    const char *name;
    double latitude, longitude, elevation;
    const char *zone;
};

inline constexpr SiteRow sites[] = {
    {"Lyon", 45.7640, 4.8360, 170.0, "Europe/Paris"},
    {"Paris", 48.8530, 2.3490, 35.0, "Europe/Paris"},
    {"Santiago", -33.4500, -70.6700, 570.0, "America/Santiago"},
    {"Paranal", -24.6270, -70.4040, 2635.0, "America/Santiago"},
};

// The Moon's observed altitude and its distance from the object (degrees).
struct MoonAt {
    double altitude, separation;
};

struct HighestRow {
    const char *site;
    const char *date;
    const char *object;
    double ra, dec;            // J2000 degrees
    double dusk, dawn;         // astronomical darkness, Julian dates UTC
    double highest;            // the highest point in it, Julian date UTC
    double highestAltitude;    // observed, degrees
    MoonAt moonAtDusk, moonAtHighest, moonAtDawn;
    double moonFreeDarkHours;
};

inline constexpr HighestRow highestRows[] = {
    {"Lyon", "2027-01-02", "M13", 250.42183, 36.46131, 2461408.246875, 2461408.731876, 2461408.731876, 45.114,
     {-58.119, 64.419}, {12.185, 63.939}, {12.185, 63.939}, 9.818},
    {"Paris", "2026-12-23", "M42", 83.82208, -5.39111, 2461398.245442, 2461398.740509, 2461398.470285, 35.796,
     {23.225, 32.482}, {67.541, 33.075}, {21.560, 33.410}, 0.000},
    {"Paranal", "2027-05-10", "NGC 5139", 201.69683, -47.47947, 2461536.476759, 2461536.909507, 2461536.621786, 67.008,
     {28.794, 107.892}, {-7.942, 106.160}, {-83.567, 101.670}, 7.520},
};

struct MoonRow {
    const char *site;
    const char *date;
    double rise, set;          // the night's first, Julian dates UTC
    const char *riseText, *setText; // local, to the nearest minute
};

inline constexpr MoonRow moonRows[] = {
    {"Paris", "2026-12-23", 2461398.122319, 2461398.853806, "15:56", "09:29"},
    {"Santiago", "2026-12-23", 2461398.499542, 2461398.906701, "20:59", "06:46"},
};

// Culminations in Paris on the nights the clocks change.
struct ClockRow {
    const char *label;
    const char *date;
    double ra, dec;            // J2000 degrees
    double transit;            // Julian date UTC
    const char *localText;     // to the nearest minute
    const char *offsetText;    // the zone's offset then
};

inline constexpr ClockRow clockRows[] = {
    {"first 02:30", "2026-10-24", 42.88181, 19.88729, 2461338.520833, "02:30", "UTC+2"},
    {"second 02:30", "2026-10-24", 57.91404, 19.91774, 2461338.562500, "02:30", "UTC+1"},
    {"03:20, after the skipped hour", "2027-03-27", 207.26247, 20.13935, 2461492.555556, "03:20", "UTC+2"},
    {"00:00, before the change", "2027-03-27", 172.13318, 20.15287, 2461492.458333, "00:00", "UTC+1"},
};

} // namespace reference
// clang-format on
