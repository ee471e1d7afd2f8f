// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/nightevents.h"

#include <QString>
#include <QTimeZone>

#include <optional>

// Reading the night page's texts: angles as users type them, the time zone, the horizon
// profile. Each reader gives the value or the reason it cannot, in words.
namespace night {

struct AngleRead {
    std::optional<double> value; // degrees (or hours for a right ascension)
    QString problem;             // why not, when value is empty
};

// "2,35", "2.35", "-2,35", "2°21′", "2°21'30\"", "2 21 30", "48°51′N", "2°21′E", "W"
// and "S" making it negative. Bounded to ±limit.
AngleRead readAngle(const QString &text, double limit);
// A right ascension: "0h42m44s", "00 42 44", "0,7122" (hours), or "10,68°" (degrees).
// The value is in degrees.
AngleRead readRightAscension(const QString &text);

// A height above the sea in metres: "1030", "1 030", "1030 m", "-28"; from
// lowestElevation to highestElevation.
AngleRead readElevation(const QString &text);
// Below the Dead Sea's shore, above Everest: no observatory stands there.
inline constexpr double lowestElevation = -500;
inline constexpr double highestElevation = 9000;

struct ZoneRead {
    QTimeZone zone;
    QString problem; // the zone cannot be used
    QString warning; // it can, but may not be the site's
};
// A name of the system's time zone database ("Europe/Paris", its links too: "Etc/UTC",
// "Asia/Calcutta", "US/Pacific"); empty: the whole-hour zone the longitude suggests. A
// zone more than three hours from the longitude's on the date is read with a warning.
ZoneRead readZone(const QString &text, double longitude, const QDate &date);
// The whole-hour zone of a longitude (east positive): UTC+01:00 at 15° E.
QTimeZone zoneOfLongitude(double longitude);

struct ProfileRead {
    sky::HorizonProfile profile;
    QString problem;
};
// Pairs "azimuth/altitude" separated by ";" or blanks: "0/5; 90/12; 180/8; 270/20".
// Empty: no profile. A text as long as the field keeps (calc::longestProfileText) is
// refused: the field may have cut it.
ProfileRead readProfile(const QString &text);

// Writes a time zone's name as the field shows it.
QString zoneText(const QTimeZone &zone);

} // namespace night
