// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/crossings.h"
#include "sky/ephemeris.h"

#include <QDate>
#include <QTimeZone>

#include <optional>
#include <vector>

// One night at a site: the Sun's set, rise and twilights, a target's rise, transit
// and set, the hours it is up in the dark, and the Moon. The night runs from local
// noon of its date to local noon of the next day; every event is a root of an
// altitude function, found as in crossings.h.
//
// Altitudes that define events are geometric, of the body's centre, as almanacs
// define them: sunrise and sunset at −0°50′ (34′ of refraction and the 16′ half
// disc), twilights at −6°, −12° and −18°, the Moon at −34′ minus its topocentric
// half disc, planets and fixed objects at −34′. The minimum altitude and the horizon
// profile are compared with the observed altitude (refraction added).
namespace sky {

inline constexpr double sunsetAltitude = -50.0 / 60.0;
inline constexpr double horizonRefraction = 34.0 / 60.0;
inline constexpr double civilTwilight = -6.0;
inline constexpr double nauticalTwilight = -12.0;
inline constexpr double astronomicalTwilight = -18.0;

// Obstruction of the horizon: azimuth/altitude pairs in degrees, straight lines between
// them, wrapping through north. Empty: no obstruction.
struct HorizonProfile {
    std::vector<std::pair<double, double>> points; // sorted by azimuth
    double altitudeAt(double azimuth) const;
    bool isEmpty() const { return points.empty(); }
};

struct NightRequest {
    Site site;
    QTimeZone zone;
    QDate date; // the evening's date
    Target target;
    double minimumAltitude = 0; // degrees, observed
    HorizonProfile horizon;
};

// A threshold's crossings over the night, said as a descent (sunset, dusk, object set)
// and the following ascent (sunrise, dawn, object rise).
struct Passage {
    Crossings::State state = Crossings::State::AlwaysBelow;
    std::optional<double> down; // the first descent of the night
    std::optional<double> up;   // the first ascent after it (or the first ascent)
};

// Where a body stands at one instant of the night: its observed altitude, its azimuth,
// and (for the Moon) its distance from the target.
struct Moment {
    double time = 0; // Julian date UTC
    double altitude = 0;
    double azimuth = 0;
    double separation = 0; // degrees from the target, for the Moon
};

struct NightEvents {
    bool valid = false;        // false: a date outside what the ephemeris covers
    double begin = 0, end = 0; // local noon to local noon, Julian dates UTC
    Passage sun, civil, nautical, astronomical;
    std::vector<Interval> darkness; // the Sun below −18°

    Crossings object; // against −34′ (rise and set)
    std::optional<double> objectRise, objectSet;
    double riseAzimuth = 0, setAzimuth = 0; // where objectRise and objectSet happen
    // The culmination nearest the night's middle, on the meridian (the flip of an
    // equatorial mount), and whether the Sun is then above the horizon.
    std::optional<double> transit;
    double transitAltitude = 0; // observed
    bool transitInDaylight = false;
    // The target's highest point in the astronomical darkness: a culmination inside it,
    // or one of its ends; empty without darkness.
    std::optional<Moment> highestInDarkness;
    double hoursAboveMinimum = 0;       // in darkness, above the minimum altitude
    double hoursAboveHorizon = 0;       // in darkness, above the minimum and the profile
    std::vector<Interval> upInDarkness; // the stretches counted in hoursAboveHorizon

    Crossings moon;
    std::optional<double> moonRise, moonSet;
    double moonIlluminatedFraction = 0;
    bool moonWaxing = false;
    double moonSeparation = 0;   // degrees, from the target
    double referenceInstant = 0; // where the Moon's figures are taken: the darkness's middle
    // The Moon at dusk, at the target's highest point in the darkness and at dawn (the
    // darkness's ends, or the Sun's set and rise when there is no darkness).
    Moment moonAtDusk, moonAtHighest, moonAtDawn;
    // The darkness with the Moon below the horizon, and its hours.
    std::vector<Interval> moonFreeDarkness;
    double moonFreeDarkHours = 0;
};

NightEvents nightEvents(const NightRequest &request);

// Observed altitude minus the lowest one that counts: the minimum altitude, and where
// `withHorizon` the horizon profile at the direction's azimuth.
double aboveLimit(const NightRequest &request, const Horizontal &h, bool withHorizon);

// The night's window: local noon of `date` to local noon of the next day.
Interval nightWindow(const QDate &date, const QTimeZone &zone);

// Observed altitude curves for the chart, at regular instants over [begin, end].
struct NightCurves {
    std::vector<double> times;
    std::vector<double> sun, moon, target; // observed altitudes, degrees
    std::vector<double> targetAzimuth;
};
NightCurves nightCurves(const NightRequest &request, double begin, double end, int samples);

// For each of `nights` nights from `first`: the hours of astronomical darkness with the
// target above the minimum altitude and the horizon profile, and, with `moonDown`, the
// Moon below the horizon as well.
std::vector<double> yearStrip(const NightRequest &request, const QDate &first, int nights,
                              bool moonDown = false);

// The best nights of a strip: the night with the most hours, then the best one at least
// `apart` nights from those already taken, up to `count` of them; nights without an
// hour are never taken. Indices into the strip, best first.
std::vector<int> bestNights(const std::vector<double> &hours, int count, int apart);

// The air mass at an observed altitude (degrees): Kasten and Young's formula (Applied
// Optics 28, 4735, 1989), about 38 at the horizon; empty below it.
std::optional<double> airMass(double observedAltitude);

} // namespace sky
