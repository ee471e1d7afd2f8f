// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/nightevents.h"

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

NightEvents nightEvents(const NightRequest &request) {
    NightEvents n;
    const Interval window = nightWindow(request.date, request.zone);
    n.begin = window.begin;
    n.end = window.end;
    if (!request.date.isValid() || !inRange(n.begin) || !inRange(n.end))
        return n;
    n.valid = true;
    const Timeline timeline(n.begin, n.end, 1.5);
    const Track sun(timeline, Target::of(Body::Sun), bodyNodes);
    const Track moon(timeline, Target::of(Body::Moon), moonNodes);
    const bool targetIsMoon = request.target.isBody && request.target.body == Body::Moon;
    const Track target(timeline, request.target, targetIsMoon ? moonNodes : bodyNodes);
    const Site &site = request.site;

    auto sunAbove = [&](double altitude) {
        return findCrossings([&](double t) { return sun.horizontal(site, t).altitude - altitude; },
                             n.begin, n.end, nightStep, nightTolerance);
    };
    n.sun = passage(findCrossings(
        [&](double t) { return aboveRiseSet(Target::of(Body::Sun), sun.horizontal(site, t)); },
        n.begin, n.end, nightStep, nightTolerance));
    n.civil = passage(sunAbove(civilTwilight));
    n.nautical = passage(sunAbove(nauticalTwilight));
    const Crossings astronomical = sunAbove(astronomicalTwilight);
    n.astronomical = passage(astronomical);
    n.darkness = complement(astronomical.above, n.begin, n.end);

    n.object = findCrossings(
        [&](double t) { return aboveRiseSet(request.target, target.horizontal(site, t)); }, n.begin,
        n.end, nightStep, nightTolerance);
    n.objectRise = first(n.object.rising);
    n.objectSet = first(n.object.setting);

    // The instant the night's figures centre on: the middle of the darkness, else of
    // the Sun's absence, else local midnight.
    if (!n.darkness.empty())
        n.referenceInstant = (n.darkness.front().begin + n.darkness.back().end) / 2;
    else if (n.sun.down && n.sun.up)
        n.referenceInstant = (*n.sun.down + *n.sun.up) / 2;
    else
        n.referenceInstant = (n.begin + n.end) / 2;

    const std::vector<double> maxima =
        findMaxima([&](double t) { return target.horizontal(site, t).altitude; }, n.begin, n.end,
                   nightStep, nightTolerance);
    for (const double t : maxima) {
        if (!n.transit ||
            std::abs(t - n.referenceInstant) < std::abs(*n.transit - n.referenceInstant))
            n.transit = t;
    }
    if (n.transit)
        n.transitAltitude = observedAltitude(target.horizontal(site, *n.transit).altitude);

    const Crossings aboveMinimum = findCrossings(
        [&](double t) { return aboveLimit(request, target.horizontal(site, t), false); }, n.begin,
        n.end, nightStep, nightTolerance);
    n.hoursAboveMinimum = totalLength(intersect(aboveMinimum.above, n.darkness)) * hoursPerDay;
    if (request.horizon.isEmpty()) {
        n.upInDarkness = intersect(aboveMinimum.above, n.darkness);
    } else {
        const Crossings aboveHorizon = findCrossings(
            [&](double t) { return aboveLimit(request, target.horizontal(site, t), true); },
            n.begin, n.end, nightStep, nightTolerance);
        n.upInDarkness = intersect(aboveHorizon.above, n.darkness);
    }
    n.hoursAboveHorizon = totalLength(n.upInDarkness) * hoursPerDay;

    n.moon = findCrossings(
        [&](double t) { return aboveRiseSet(Target::of(Body::Moon), moon.horizontal(site, t)); },
        n.begin, n.end, nightStep, nightTolerance);
    n.moonRise = first(n.moon.rising);
    n.moonSet = first(n.moon.setting);
    if (const auto moonPlace = place(Body::Moon, n.referenceInstant))
        n.moonIlluminatedFraction = moonPlace->illuminatedFraction;
    n.moonSeparation = separation(moon.horizontal(site, n.referenceInstant),
                                  target.horizontal(site, n.referenceInstant));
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

std::vector<double> yearStrip(const NightRequest &request, const QDate &firstNight, int nights) {
    std::vector<double> hours;
    if (nights <= 0 || !firstNight.isValid())
        return hours;
    const double begin = nightWindow(firstNight, request.zone).begin;
    const double end = nightWindow(firstNight.addDays(nights - 1), request.zone).end;
    if (!inRange(begin) || !inRange(end))
        return hours;
    // The Earth every eight days is enough for the Sun and fixed objects to arcseconds.
    const Timeline timeline(begin, end, 8.0);
    const Track sun(timeline, Target::of(Body::Sun), 0.5);
    const Track target(timeline, request.target, 0.5);
    hours.reserve(std::size_t(nights));
    for (int i = 0; i < nights; ++i) {
        const Interval window = nightWindow(firstNight.addDays(i), request.zone);
        const Crossings sunUp = findCrossings(
            [&](double t) {
                return sun.horizontal(request.site, t).altitude - astronomicalTwilight;
            },
            window.begin, window.end, stripStep, stripTolerance);
        const std::vector<Interval> dark = complement(sunUp.above, window.begin, window.end);
        if (dark.empty()) {
            hours.push_back(0);
            continue;
        }
        const Crossings up = findCrossings(
            [&](double t) { return aboveLimit(request, target.horizontal(request.site, t), true); },
            dark.front().begin, dark.back().end, stripStep, stripTolerance);
        hours.push_back(totalLength(intersect(up.above, dark)) * hoursPerDay);
    }
    return hours;
}

} // namespace sky
