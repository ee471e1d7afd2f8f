// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/nightevents.h"

#include <QCoreApplication>
#include <QString>
#include <QTimeZone>

#include <optional>
#include <vector>

// What the altitude chart draws: the object's, the Moon's and the Sun's observed
// altitude over the shown span, the minimum altitude, the horizon profile, the transit
// and the highest point in the darkness, and other objects beside the first (an
// observing list's).
struct AltitudeChartData {
    bool valid = false;
    sky::NightCurves curves; // from the span's start to its end
    std::optional<double> transit;
    std::optional<sky::Moment> highest; // in the darkness
    double minimumAltitude = 0;
    sky::HorizonProfile horizon;
    QTimeZone zone;
    struct Other {
        QString name;
        std::vector<double> altitudes; // observed, at curves.times
        std::optional<sky::Moment> highest;
    };
    std::vector<Other> others;
    QString objectName; // the first object's, for the legend
};

// The values of the chart at one instant, linearly between its samples.
struct Readout {
    double time = 0; // Julian date UTC
    double altitude = 0;
    double azimuth = 0;
    std::optional<double> airMass;
    double moonAltitude = 0;
    bool hasObject = false;
};

class ChartReadout {
    Q_DECLARE_TR_FUNCTIONS(AltitudeChart)

public:
    static Readout at(const AltitudeChartData &data, double julianDate);
    // "21:30 · 45,2° az. 120° · masse d'air 1,41 · Lune 12°".
    static QString text(const Readout &readout, const QTimeZone &zone, QChar decimal);
};

// A curve's value at an instant, linearly between its samples; the ends beyond them.
double valueAt(const std::vector<double> &times, const std::vector<double> &values, double t);
