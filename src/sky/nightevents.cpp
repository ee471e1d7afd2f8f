// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/nightevents.h"

#include "sky/skyposition.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

constexpr double minutes = 1.0 / 1440.0;
constexpr double seconds = 1.0 / 86400.0;
constexpr double hoursPerDay = 24.0;

// Sampling and root tolerance: ten-minute samples and half-second roots for one night;
// hourly samples and twenty-second roots for the year's strip (figures in hours).
constexpr double nightStep = 10 * minutes;
constexpr double nightTolerance = 0.5 * seconds;
constexpr double stripStep = 60 * minutes;
constexpr double stripTolerance = 20 * seconds;

// Node spacings (days) of the interpolated tracks: the Moon moves 13° a day and is
// near, so it gets more nodes.
constexpr double moonNodes = 0.125;
constexpr double bodyNodes = 0.25;

// Geometric altitude minus the altitude at which the target rises or sets.
double aboveRiseSet(const Target &target, const Horizontal &h) {
    if (target.isBody && target.body == Body::Sun)
        return h.altitude - sunsetAltitude;
    return h.altitude + horizonRefraction + h.angularRadiusDegrees;
}

Passage passage(const Crossings &crossings) {
    Passage p;
    p.state = crossings.state;
    if (!crossings.setting.empty())
        p.down = crossings.setting.front();
    for (const double t : crossings.rising) {
        if (!p.down || t > *p.down) {
            p.up = t;
            break;
        }
    }
    return p;
}

std::optional<double> first(const std::vector<double> &times) {
    if (times.empty())
        return std::nullopt;
    return times.front();
}

double jdOf(const QDate &date, const QTimeZone &zone) {
    return julianDate(QDateTime(date, QTime(12, 0), zone));
}

} // namespace

double aboveLimit(const NightRequest &request, const Horizontal &h, bool withHorizon) {
    double limit = request.minimumAltitude;
    if (withHorizon && !request.horizon.isEmpty())
        limit = std::max(limit, request.horizon.altitudeAt(h.azimuth));
    return observedAltitude(h.altitude) - limit;
}

double HorizonProfile::altitudeAt(double azimuth) const {
    if (points.empty())
        return 0;
    if (points.size() == 1)
        return points.front().second;
    const double az = std::fmod(std::fmod(azimuth, 360.0) + 360.0, 360.0);
    // Between the last point and the first, through north.
    const auto after = std::upper_bound(
        points.begin(), points.end(), az,
        [](double value, const std::pair<double, double> &p) { return value < p.first; });
    const auto &a = after == points.begin() ? points.back() : *(after - 1);
    const auto &b = after == points.end() ? points.front() : *after;
    double span = b.first - a.first;
    double offset = az - a.first;
    if (span <= 0)
        span += 360.0;
    if (offset < 0)
        offset += 360.0;
    if (span <= 0)
        return a.second;
    return a.second + (b.second - a.second) * (offset / span);
}

Interval nightWindow(const QDate &date, const QTimeZone &zone) {
    return {jdOf(date, zone), jdOf(date.addDays(1), zone)};
}

namespace {

bool isMoon(const Target &target) {
    return target.isBody && target.body == Body::Moon;
}

// The tracks one night's events are found on.
struct NightTracks {
    NightTracks(const NightRequest &request, double begin, double end)
        : timeline(begin, end, 1.5)
        , sun(timeline, Target::of(Body::Sun), bodyNodes)
        , moon(timeline, Target::of(Body::Moon), moonNodes)
        , target(timeline, request.target, isMoon(request.target) ? moonNodes : bodyNodes) {}

    Timeline timeline;
    Track sun;
    Track moon;
    Track target;
};

Crossings crossingsOver(const NightEvents &n, const TimeFunction &f) {
    return findCrossings(f, n.begin, n.end, nightStep, nightTolerance);
}

void findSunEvents(NightEvents &n, const NightTracks &tracks, const Site &site) {
    auto sunAbove = [&](double altitude) {
        return crossingsOver(
            n, [&](double t) { return tracks.sun.horizontal(site, t).altitude - altitude; });
    };
    n.sun = passage(crossingsOver(n, [&](double t) {
        return aboveRiseSet(Target::of(Body::Sun), tracks.sun.horizontal(site, t));
    }));
    n.civil = passage(sunAbove(civilTwilight));
    n.nautical = passage(sunAbove(nauticalTwilight));
    const Crossings astronomical = sunAbove(astronomicalTwilight);
    n.astronomical = passage(astronomical);
    n.darkness = complement(astronomical.above, n.begin, n.end);
    // The instant the night's figures centre on: the middle of the darkness, else of
    // the Sun's absence, else local midnight.
    if (!n.darkness.empty())
        n.referenceInstant = (n.darkness.front().begin + n.darkness.back().end) / 2;
    else if (n.sun.down && n.sun.up)
        n.referenceInstant = (*n.sun.down + *n.sun.up) / 2;
    else
        n.referenceInstant = (n.begin + n.end) / 2;
}

// Rise, set and the culmination nearest the night's middle.
void findTargetEvents(NightEvents &n, const NightRequest &request, const NightTracks &tracks) {
    const Site &site = request.site;
    const Track &target = tracks.target;
    n.object = crossingsOver(
        n, [&](double t) { return aboveRiseSet(request.target, target.horizontal(site, t)); });
    n.objectRise = first(n.object.rising);
    n.objectSet = first(n.object.setting);
    if (n.objectRise)
        n.riseAzimuth = target.horizontal(site, *n.objectRise).azimuth;
    if (n.objectSet)
        n.setAzimuth = target.horizontal(site, *n.objectSet).azimuth;
    for (const double t : findMaxima([&](double t) { return target.horizontal(site, t).altitude; },
                                     n.begin, n.end, nightStep, nightTolerance)) {
        if (!n.transit ||
            std::abs(t - n.referenceInstant) < std::abs(*n.transit - n.referenceInstant))
            n.transit = t;
    }
    if (n.transit) {
        n.transitAltitude = observedAltitude(target.horizontal(site, *n.transit).altitude);
        n.transitInDaylight = tracks.sun.horizontal(site, *n.transit).altitude > sunsetAltitude;
    }
}

// The hours in darkness above the minimum altitude, and above the horizon profile.
void findHours(NightEvents &n, const NightRequest &request, const NightTracks &tracks) {
    const Site &site = request.site;
    const Crossings aboveMinimum = crossingsOver(
        n, [&](double t) { return aboveLimit(request, tracks.target.horizontal(site, t), false); });
    n.hoursAboveMinimum = totalLength(intersect(aboveMinimum.above, n.darkness)) * hoursPerDay;
    if (request.horizon.isEmpty()) {
        n.upInDarkness = intersect(aboveMinimum.above, n.darkness);
    } else {
        const Crossings aboveHorizon = crossingsOver(n, [&](double t) {
            return aboveLimit(request, tracks.target.horizontal(site, t), true);
        });
        n.upInDarkness = intersect(aboveHorizon.above, n.darkness);
    }
    n.hoursAboveHorizon = totalLength(n.upInDarkness) * hoursPerDay;
}

Moment momentOf(const Track &track, const Site &site, double t) {
    const Horizontal h = track.horizontal(site, t);
    return {t, observedAltitude(h.altitude), h.azimuth, 0};
}

// The highest point inside the darkness: an interior culmination or an end of it.
void findHighestInDarkness(NightEvents &n, const NightTracks &tracks, const Site &site) {
    const Track &target = tracks.target;
    const auto altitude = [&](double t) { return target.horizontal(site, t).altitude; };
    std::optional<double> best;
    const auto consider = [&](double t) {
        if (!best || altitude(t) > altitude(*best))
            best = t;
    };
    for (const Interval &dark : n.darkness) {
        consider(dark.begin);
        consider(dark.end);
        for (const double t :
             findMaxima(altitude, dark.begin, dark.end, nightStep, nightTolerance)) {
            if (t > dark.begin && t < dark.end)
                consider(t);
        }
    }
    if (best)
        n.highestInDarkness = momentOf(target, site, *best);
}

Moment moonMoment(const NightTracks &tracks, const Site &site, double t) {
    Moment m = momentOf(tracks.moon, site, t);
    m.separation = separation(tracks.moon.horizontal(site, t), tracks.target.horizontal(site, t));
    return m;
}

void findMoonEvents(NightEvents &n, const NightTracks &tracks, const Site &site) {
    n.moon = crossingsOver(n, [&](double t) {
        return aboveRiseSet(Target::of(Body::Moon), tracks.moon.horizontal(site, t));
    });
    n.moonRise = first(n.moon.rising);
    n.moonSet = first(n.moon.setting);
    if (const auto moonPlace = place(Body::Moon, n.referenceInstant)) {
        n.moonIlluminatedFraction = moonPlace->illuminatedFraction;
        if (const auto later = place(Body::Moon, n.referenceInstant + 0.25))
            n.moonWaxing = later->illuminatedFraction > moonPlace->illuminatedFraction;
    }
    n.moonSeparation = moonMoment(tracks, site, n.referenceInstant).separation;
    double dusk = n.begin, dawn = n.end;
    if (!n.darkness.empty()) {
        dusk = n.darkness.front().begin;
        dawn = n.darkness.back().end;
    } else if (n.sun.down && n.sun.up) {
        dusk = *n.sun.down;
        dawn = *n.sun.up;
    }
    n.moonAtDusk = moonMoment(tracks, site, dusk);
    n.moonAtDawn = moonMoment(tracks, site, dawn);
    n.moonAtHighest = moonMoment(
        tracks, site, n.highestInDarkness ? n.highestInDarkness->time : n.referenceInstant);
    n.moonFreeDarkness = intersect(complement(n.moon.above, n.begin, n.end), n.darkness);
    n.moonFreeDarkHours = totalLength(n.moonFreeDarkness) * hoursPerDay;
}

} // namespace

NightEvents nightEvents(const NightRequest &request) {
    NightEvents n;
    const Interval window = nightWindow(request.date, request.zone);
    n.begin = window.begin;
    n.end = window.end;
    if (!request.date.isValid() || !inRange(n.begin) || !inRange(n.end))
        return n;
    n.valid = true;
    const NightTracks tracks(request, n.begin, n.end);
    findSunEvents(n, tracks, request.site);
    findTargetEvents(n, request, tracks);
    findHours(n, request, tracks);
    findHighestInDarkness(n, tracks, request.site);
    findMoonEvents(n, tracks, request.site);
    return n;
}

NightCurves nightCurves(const NightRequest &request, double begin, double end, int samples) {
    NightCurves curves;
    samples = std::max(samples, 2);
    if (!inRange(begin) || !inRange(end) || end <= begin)
        return curves;
    const Timeline timeline(begin, end, 1.5);
    const Track sun(timeline, Target::of(Body::Sun), bodyNodes);
    const Track moon(timeline, Target::of(Body::Moon), moonNodes);
    const Track target(timeline, request.target, moonNodes);
    for (int i = 0; i < samples; ++i) {
        const double t = begin + (end - begin) * i / (samples - 1);
        curves.times.push_back(t);
        curves.sun.push_back(observedAltitude(sun.horizontal(request.site, t).altitude));
        curves.moon.push_back(observedAltitude(moon.horizontal(request.site, t).altitude));
        const Horizontal h = target.horizontal(request.site, t);
        curves.target.push_back(observedAltitude(h.altitude));
        curves.targetAzimuth.push_back(h.azimuth);
    }
    return curves;
}

std::vector<double> yearStrip(const NightRequest &request, const QDate &firstNight, int nights,
                              bool moonDown) {
    std::vector<double> hours;
    if (nights <= 0 || !firstNight.isValid())
        return hours;
    const double begin = nightWindow(firstNight, request.zone).begin;
    const double end = nightWindow(firstNight.addDays(nights - 1), request.zone).end;
    if (!inRange(begin) || !inRange(end))
        return hours;
    // The Earth every eight days is enough for the Sun and fixed objects to arcseconds;
    // the Moon, which moves 13° a day, gets nodes every three hours.
    const Timeline timeline(begin, end, 8.0);
    const Track sun(timeline, Target::of(Body::Sun), 0.5);
    const Track target(timeline, request.target, isMoon(request.target) ? moonNodes : 0.5);
    std::optional<Track> moon;
    if (moonDown)
        moon.emplace(timeline, Target::of(Body::Moon), moonNodes);
    const Site &site = request.site;
    hours.reserve(std::size_t(nights));
    for (int i = 0; i < nights; ++i) {
        const Interval window = nightWindow(firstNight.addDays(i), request.zone);
        const Crossings sunUp = findCrossings(
            [&](double t) { return sun.horizontal(site, t).altitude - astronomicalTwilight; },
            window.begin, window.end, stripStep, stripTolerance);
        std::vector<Interval> dark = complement(sunUp.above, window.begin, window.end);
        if (!dark.empty() && moon) {
            const Crossings moonUp = findCrossings(
                [&](double t) {
                    return aboveRiseSet(Target::of(Body::Moon), moon->horizontal(site, t));
                },
                dark.front().begin, dark.back().end, stripStep, stripTolerance);
            dark = intersect(dark, complement(moonUp.above, window.begin, window.end));
        }
        if (dark.empty()) {
            hours.push_back(0);
            continue;
        }
        const Crossings up = findCrossings(
            [&](double t) { return aboveLimit(request, target.horizontal(site, t), true); },
            dark.front().begin, dark.back().end, stripStep, stripTolerance);
        hours.push_back(totalLength(intersect(up.above, dark)) * hoursPerDay);
    }
    return hours;
}

std::vector<int> bestNights(const std::vector<double> &hours, int count, int apart) {
    std::vector<int> best;
    std::vector<bool> excluded(hours.size(), false);
    while (int(best.size()) < count) {
        int pick = -1;
        for (int i = 0; i < int(hours.size()); ++i) {
            if (!excluded[std::size_t(i)] && hours[std::size_t(i)] > 0 &&
                (pick < 0 || hours[std::size_t(i)] > hours[std::size_t(pick)]))
                pick = i;
        }
        if (pick < 0)
            break;
        best.push_back(pick);
        for (int j = std::max(0, pick - apart + 1); j < std::min(int(hours.size()), pick + apart);
             ++j)
            excluded[std::size_t(j)] = true;
    }
    return best;
}

std::optional<double> airMass(double observedAltitude) {
    if (!(observedAltitude >= 0) || observedAltitude > 90)
        return std::nullopt;
    const double h = observedAltitude;
    return 1.0 / (std::sin(h * radiansPerDegree) + 0.50572 * std::pow(h + 6.07995, -1.6364));
}

} // namespace sky
