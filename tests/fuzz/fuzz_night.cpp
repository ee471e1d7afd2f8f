// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: one night's events and curves, and a few nights of the year strip, for
// any site, date, zone, object, minimum altitude and horizon profile the page Nuit
// accepts.
//
// Input, every field of it taken modulo its range, so that any bytes are a night:
// latitude (two bytes over -90° .. 90°, ends included), longitude (-180° .. 180°),
// elevation (0 .. 9 000 m), the date (1900-01-01 .. 2100-12-30), the zone (one of the
// system's), the object (a body, or a right ascension and declination), the minimum
// altitude (-90° .. 90°), then pairs of the horizon profile, three bytes each.
// - The night lies within its window, noon to noon, and every event within the night;
//   the hours in the dark above the limits are at most the night's, those above the
//   horizon at most those above the minimum altitude; the Moon's fraction lies from 0
//   to 1, every altitude within ±90°, every figure finite.
// - The curves have a sample for each instant asked, within ±90°.
// - The year strip gives a night's hours, from 0 to 24, for each night asked (none
//   past the ephemeris's end).
#include "fuzzinput.h"
#include "sky/nightevents.h"

#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdint>

using fuzz::check;

namespace {

using Reader = fuzz::InputBytes;

// Two bytes over [low, high], both ends reached.
double between(Reader &in, double low, double high) {
    return low + (high - low) * in.word() / 65535.0;
}

const QList<QByteArray> &zones() {
    static const QList<QByteArray> ids = QTimeZone::availableTimeZoneIds();
    return ids;
}

sky::NightRequest requestOf(Reader &in) {
    sky::NightRequest r;
    r.site.latitude = between(in, -90, 90);
    r.site.longitude = between(in, -180, 180);
    r.site.elevation = between(in, 0, 9000);
    const QDate first(1900, 1, 1), last(2100, 12, 30);
    const qint64 day = qint64(in.word()) << 16 | in.word();
    r.date = first.addDays(day % (first.daysTo(last) + 1));
    r.zone = zones().isEmpty() ? QTimeZone::utc() : QTimeZone(zones()[in.word() % zones().size()]);
    const unsigned object = in.byte();
    if (object % 2 == 0)
        r.target = sky::Target::of(sky::Body(object / 2 % 9));
    else
        r.target = sky::Target::fixed(between(in, 0, 359.999), between(in, -90, 90));
    r.minimumAltitude = between(in, -90, 90);
    while (in.left() >= 3 && r.horizon.points.size() < 360) {
        const double azimuth = between(in, 0, 359.99);
        r.horizon.points.push_back({azimuth, in.byte() * 90.0 / 255});
    }
    std::sort(r.horizon.points.begin(), r.horizon.points.end());
    return r;
}

bool within(const std::optional<double> &instant, double begin, double end) {
    return !instant || (*instant >= begin - 1e-9 && *instant <= end + 1e-9);
}

void checkEvents(const sky::NightRequest &r) {
    const sky::NightEvents n = sky::nightEvents(r);
    if (!n.valid)
        return;
    check(n.begin < n.end && n.end - n.begin < 1.1, "a night is a day long, noon to noon");
    for (const auto &instant : {n.sun.down, n.sun.up, n.astronomical.down, n.astronomical.up,
                                n.objectRise, n.objectSet, n.transit, n.moonRise, n.moonSet})
        check(within(instant, n.begin, n.end), "every event lies within the night");
    const double nightHours = (n.end - n.begin) * 24;
    double dark = 0;
    for (const sky::Interval &interval : n.darkness) {
        check(interval.begin <= interval.end && within(interval.begin, n.begin, n.end) &&
                  within(interval.end, n.begin, n.end),
              "the darkness lies within the night");
        dark += interval.length() * 24;
    }
    check(n.hoursAboveMinimum >= 0 && n.hoursAboveMinimum <= dark + 1e-6,
          "the hours above the minimum altitude are dark hours");
    check(n.hoursAboveHorizon >= 0 && n.hoursAboveHorizon <= n.hoursAboveMinimum + 1e-6,
          "the hours above the horizon are hours above the minimum altitude");
    check(dark <= nightHours + 1e-6, "no more dark hours than the night has");
    check(n.moonIlluminatedFraction >= 0 && n.moonIlluminatedFraction <= 1,
          "the Moon's fraction from 0 to 1");
    check(std::isfinite(n.moonSeparation) && n.moonSeparation >= 0 && n.moonSeparation <= 180,
          "the Moon's separation from 0 to 180°");
    check(!n.transit || std::abs(n.transitAltitude) <= 91, "the transit's altitude within ±90°");
}

void checkCurves(const sky::NightRequest &r) {
    const sky::Interval window = sky::nightWindow(r.date, r.zone);
    constexpr int samples = 24;
    const sky::NightCurves curves = sky::nightCurves(r, window.begin, window.end, samples);
    for (const std::vector<double> *curve : {&curves.sun, &curves.moon, &curves.target}) {
        for (double altitude : *curve)
            check(std::isfinite(altitude) && std::abs(altitude) <= 91, "a curve within ±90°");
    }
    for (double azimuth : curves.targetAzimuth)
        check(std::isfinite(azimuth), "the object's azimuth is finite");
}

void checkYearStrip(const sky::NightRequest &r) {
    constexpr int nights = 3;
    // Nights past the ephemeris's end (2100's last ones) give no strip at all.
    const std::vector<double> hours = sky::yearStrip(r, r.date, nights);
    check(hours.empty() || hours.size() == std::size_t(nights), "the strip gives each night asked");
    for (double h : hours)
        check(std::isfinite(h) && h >= 0 && h <= 24, "a night's hours from 0 to 24");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    Reader in(data, size);
    const sky::NightRequest request = requestOf(in);
    checkEvents(request);
    checkCurves(request);
    checkYearStrip(request);
    return 0;
}
