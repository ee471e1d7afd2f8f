// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDateTime>

#include <optional>
#include <vector>

// Where the Sun, the Moon, the planets and fixed objects are, for an instant and a
// site. This is the one place that calls ERFA (the IAU's SOFA routines); everything
// else reads the plain values below.
//
// Time: instants are Julian dates in UTC. TT comes from UTC through ERFA's table of
// leap seconds (eraDat): before 1960, where UTC did not exist, ERFA counts no leap
// seconds, so positions there may be off by up to a minute of time. UT1 is taken equal
// to UTC (UT1 − UTC stays under 0,9 s, a quarter of an arcminute of the sky's turn),
// and polar motion as zero. TDB is taken as TT (under 2 ms apart).
//
// The chain: the Earth from eraEpv00, the Moon from eraMoon98, the planets from
// eraPlan94, each retarded by its light time; annual aberration (eraAb); the celestial
// intermediate pole from eraXys00b (IAU 2000B, 1 mas) to go to the equator of date;
// the Earth's rotation angle (eraEra00); the site's geocentric position on the WGS84
// ellipsoid (eraGd2gc), which gives the Moon's parallax. Diurnal aberration (0,3″)
// and the Sun's light deflection (under 2″) are left out.
namespace sky {

enum class Body { Sun, Moon, Mercury, Venus, Mars, Jupiter, Saturn, Uranus, Neptune };
inline constexpr int bodyCount = 9;

// The dates ERFA's series are trusted for: 1900-01-01 to 2100-12-31 UTC.
inline constexpr double firstJulianDate = 2415020.5;
inline constexpr double lastJulianDate = 2488434.5;
bool inRange(double julianDate);

double julianDate(const QDateTime &time);
QDateTime dateTime(double julianDate); // in UTC

// Equatorial diameter in km (the IAU working group on cartographic coordinates,
// 2015 report; the Sun's nominal radius of IAU 2015 B3; the Moon's mean radius).
double physicalDiameterKm(Body body);

// Geocentric place of a body at an instant.
struct Place {
    // Apparent, on the true equator and equinox of date; degrees.
    double rightAscension = 0;
    double declination = 0;
    // Astrometric, on the ICRS axes (J2000 within 23 mas); degrees. What a catalogue gives.
    double rightAscensionJ2000 = 0;
    double declinationJ2000 = 0;
    double distanceKm = 0;
    double angularDiameterArcsec = 0;
    double diameterKm = 0;
    double illuminatedFraction = 1; // 1 for the Sun
};

// Nullopt outside firstJulianDate .. lastJulianDate.
std::optional<Place> place(Body body, double julianDate);

// What to follow across the sky: a body, or a fixed position given on the J2000 axes.
struct Target {
    bool isBody = false;
    Body body = Body::Sun;
    double rightAscensionJ2000 = 0; // degrees
    double declinationJ2000 = 0;    // degrees
    static Target of(Body b) { return {true, b, 0, 0}; }
    static Target fixed(double raDegrees, double decDegrees) {
        return {false, Body::Sun, raDegrees, decDegrees};
    }
};

// An observing site: geodetic latitude and longitude in degrees (east positive),
// elevation in metres above the ellipsoid.
struct Site {
    double latitude = 0;
    double longitude = 0;
    double elevation = 0;
};

// Topocentric direction of a target. `altitude` is geometric (no refraction), the
// altitude that almanacs define rising, setting and twilight with.
struct Horizontal {
    double altitude = 0;   // degrees
    double azimuth = 0;    // degrees from north through east, 0 .. 360
    double distanceKm = 0; // 0 for a fixed object
    double angularRadiusDegrees = 0;
};

// Refraction at a geometric altitude for 1010 hPa and 10 °C (Sæmundsson's formula,
// 34′ at the horizon), in degrees; below −1° it keeps its value there.
double refraction(double geometricAltitude);
inline double observedAltitude(double geometricAltitude) {
    return geometricAltitude + refraction(geometricAltitude);
}

// The Earth's state and the equator of date over a span of time, computed at nodes
// and interpolated in between (Hermite on the Earth's position and velocity: metres
// over a day's spacing, tens of kilometres over eight days).
class Timeline {
public:
    Timeline(double first, double last, double nodeSpacingDays);

    struct EarthState {
        double barycentric[2][3]; // position (au), velocity (au/day), ICRS axes
        double heliocentric[2][3];
        double cipX, cipY, cioLocator; // radians
    };
    EarthState earth(double julianDate) const;
    double begin() const { return m_nodes.front().julianDate; }
    double end() const { return m_nodes.back().julianDate; }

private:
    struct Node {
        double julianDate;
        EarthState state;
    };
    std::vector<Node> m_nodes;
};

// A target's apparent geocentric direction on the equator of date (CIRS) over a span,
// computed at nodes and interpolated, so that its altitude at any instant costs a few
// multiplications.
class Track {
public:
    Track(const Timeline &timeline, const Target &target, double nodeSpacingDays);

    Horizontal horizontal(const Site &site, double julianDate) const;
    const Target &target() const { return m_target; }

private:
    struct Node {
        double julianDate;
        double direction[3]; // unit vector, CIRS
        double distanceAu;   // 0 for a fixed object
    };
    Target m_target;
    std::vector<Node> m_nodes;
    double m_radiusKm = 0;
};

// Apparent geocentric CIRS direction and distance of a target at one instant.
struct Apparent {
    double direction[3];
    double distanceAu;
};
Apparent apparentPlace(const Timeline &timeline, const Target &target, double julianDate);

// Horizontal coordinates at one instant, computed without interpolation.
std::optional<Horizontal> horizontal(const Target &target, const Site &site, double julianDate);

// Angle between two horizontal directions, degrees.
double separation(const Horizontal &a, const Horizontal &b);

} // namespace sky
