// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the texts of a site and of a place on the sky as the user types them:
// latitude, longitude, elevation, time zone and horizon profile (the page Nuit's),
// right ascension and declination (the page Nuit's and the page Cadrage's).
//
// Input: one byte of choices (bit 0: the text is UTF-16, two bytes a character, rather
// than UTF-8; the seven others the site's longitude, from -180° to 180°, for the zone),
// then the text; every reader reads it.
// - A reader gives a value or a reason, never both nor neither; a value is finite and
//   within the reader's limits (±90° of latitude and declination, ±180° of longitude,
//   0 to 360° of right ascension, -500 to 9 000 m of elevation).
// - A zone read is a zone Qt knows, on a winter and a summer date; a warning only comes
//   with a zone.
// - A profile read holds pairs in order of azimuth, each azimuth from 0 to 360° and each
//   altitude within ±90°; its altitude at any azimuth is finite and between its lowest
//   and highest pairs'.
#include "fuzzinput.h"
#include "night/siteinput.h"
#include "sky/coordinatetext.h"

#include <QDate>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void check(bool holds, const char *invariant, const QString &text) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s (text \"%s\")\n", invariant, qPrintable(text));
    std::abort();
}

void checkAngle(const night::AngleRead &read, double low, double high, const QString &text) {
    check(read.value.has_value() == read.problem.isEmpty(), "a value or a reason", text);
    if (read.value)
        check(std::isfinite(*read.value) && *read.value >= low && *read.value <= high,
              "an angle within its limits", text);
}

void checkPlace(const std::optional<double> &degrees, double low, double high,
                const QString &text) {
    if (degrees)
        check(std::isfinite(*degrees) && *degrees >= low && *degrees <= high,
              "a coordinate within its limits", text);
}

void checkProfile(const night::ProfileRead &read, const QString &text) {
    const auto &points = read.profile.points;
    check(read.problem.isEmpty() || points.empty(), "a refused profile holds nothing", text);
    check(std::is_sorted(points.begin(), points.end()), "the pairs in order of azimuth", text);
    double lowest = 90, highest = -90;
    for (const auto &[azimuth, altitude] : points) {
        check(azimuth >= 0 && azimuth < 360, "an azimuth from 0 to 360°", text);
        check(altitude >= -90 && altitude <= 90, "an altitude within ±90°", text);
        lowest = std::min(lowest, altitude);
        highest = std::max(highest, altitude);
    }
    if (points.empty())
        return;
    for (double azimuth : {-720.5, -0.0, 0.0, 0.25, 89.999, 180.0, 359.999, 360.0, 1e9}) {
        const double at = read.profile.altitudeAt(azimuth);
        check(std::isfinite(at) && at >= lowest - 1e-9 && at <= highest + 1e-9,
              "the profile's altitude lies between its pairs'", text);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    const QString text = fuzz::textOf(bytes, (data[0] & 1) != 0);
    checkAngle(night::readAngle(text, 90), -90, 90, text);    // latitude
    checkAngle(night::readAngle(text, 180), -180, 180, text); // longitude
    checkAngle(night::readElevation(text), night::lowestElevation, night::highestElevation, text);
    checkAngle(night::readRightAscension(text), 0, 360, text);
    const double longitude = (data[0] >> 1) * 360.0 / 127 - 180;
    for (const QDate date : {QDate(2027, 1, 15), QDate(2027, 7, 15)}) {
        const night::ZoneRead zone = night::readZone(text, longitude, date);
        check(!zone.problem.isEmpty() || zone.zone.isValid(), "a zone read is one Qt knows", text);
        check(zone.warning.isEmpty() || zone.problem.isEmpty(), "a warning comes with a zone",
              text);
    }
    checkProfile(night::readProfile(text), text);
    checkPlace(sky::parseRightAscension(text), 0, 360, text);
    checkPlace(sky::parseDeclination(text), -90, 90, text);
    return 0;
}
