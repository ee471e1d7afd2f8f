// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/nightevents.h"

#include <QString>
#include <QStringList>
#include <QTimeZone>

// The night's figures in words, as the page shows them and as the chart's accessible
// description says them: times in the site's zone, states said as such, never an
// empty or invented time.
namespace night {

struct FigureTexts {
    QString sun;        // sunset and sunrise, or midnight sun / polar night
    QString darkness;   // astronomical night, or none
    QString object;     // rise, the meridian, set, or circumpolar / never rises
    QString directions; // where it rises and sets
    QString highest;    // its highest point in the darkness
    QString hours;      // hours up in the dark, with the Moon down too
    QString moon;       // phase, rise, set, separation
    QString moonBrief;  // phase and separation, where room is short
    QString moonNight;  // the Moon at dusk, at the object's highest point and at dawn
    // Every line there is, for the large window and the chart's description.
    QStringList lines() const;
    // The lines the page has room for: the darkness (or the Sun's state when there is
    // none), the object, its highest point, its hours and the Moon in brief.
    QStringList pageLines() const;
};

// "21:34" in the zone, to the nearest minute; a time on the next day carries no mark
// (the night runs from noon to noon). A time whose reading the clocks' change makes
// ambiguous carries its offset: "02:30 (UTC+2)".
QString timeText(double julianDate, const QTimeZone &zone);
// Whether the clocks read the instant ambiguously: in the hour they repeat when they go
// back, or in the hour after they go forward, which the old offset reads as skipped.
bool readsAmbiguously(double julianDate, const QTimeZone &zone);
// "UTC+2", "UTC−3", "UTC+5:30".
QString offsetText(int offsetSeconds);
// "6,5" with the given decimal separator.
QString decimalText(double value, int decimals, QChar decimal);

FigureTexts figureTexts(const sky::NightEvents &events, const QTimeZone &zone,
                        double minimumAltitude, bool hasProfile, QChar decimal);

} // namespace night
