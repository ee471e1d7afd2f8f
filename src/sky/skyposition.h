// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace sky {

// A place on the sky, J2000 right ascension and declination, both in degrees.
struct SkyPosition {
    double ra = 0;  // 0 to 360
    double dec = 0; // -90 to 90

    bool operator==(const SkyPosition &) const = default;
};

inline constexpr double pi = 3.14159265358979323846;
inline constexpr double radiansPerDegree = pi / 180.0;

// The angle between two places, in degrees (haversine: exact for small angles too).
double angularDistance(const SkyPosition &a, const SkyPosition &b);

// Degrees: rounding in angularDistance, a few 1e-15, can put a place that lies exactly at
// a search radius just beyond it; this is far finer than any catalogue's places.
inline constexpr double radiusTolerance = 1e-9;
// Whether a place lies within a search radius of a centre, the radius itself included;
// never within a negative radius or one that is not a number.
bool withinRadius(const SkyPosition &centre, const SkyPosition &place, double radius);
// Whether a place lies on the sky: both coordinates finite, the declination within ±90°
// (a right ascension beyond a turn names the same place as its remainder).
bool isOnTheSky(const SkyPosition &place);

// An angle brought into [0, 360).
double normalizedDegrees(double degrees);

} // namespace sky
