// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightcomputation.h"

#include <algorithm>

namespace night {

NightShown NightComputation::compute(const Inputs &in, QChar decimal) {
    NightShown shown;
    if (!in.complete) {
        shown.texts.sun = tr("Les figures attendent les champs marqués en rouge.");
        return shown;
    }
    const sky::NightRequest &r = in.request;
    const sky::NightEvents events = sky::nightEvents(r);
    if (events.valid)
        shown.middle = events.referenceInstant;
    shown.texts = figureTexts(events, r.zone, r.minimumAltitude, !r.horizon.isEmpty(), decimal);
    AltitudeChartData &chart = shown.chart;
    if (events.valid) {
        // From an hour before sunset to an hour after sunrise, or the whole span from
        // noon to noon when the Sun does not set or rise.
        double begin = events.begin, end = events.end;
        if (events.sun.down && events.sun.up) {
            begin = std::max(events.begin, *events.sun.down - 1.0 / 24);
            end = std::min(events.end, *events.sun.up + 1.0 / 24);
        }
        chart.valid = true;
        chart.curves = sky::nightCurves(r, begin, end, 200);
        chart.transit = events.transit;
        chart.highest = events.highestInDarkness;
        chart.objectName = in.objectName;
        chart.minimumAltitude = r.minimumAltitude;
        chart.horizon = r.horizon;
        chart.zone = r.zone;
    }
    if (in.withoutTarget) {
        shown.texts.object = tr("L'objet de la page Cadrage n'a pas de place sur le ciel : "
                                "choisissez-le dans « Catalogue : » ou tapez son ascension "
                                "droite et sa déclinaison.");
        // Nothing said of the object stands; the Moon's lines speak of its distance.
        for (QString *line : {&shown.texts.directions, &shown.texts.highest, &shown.texts.hours,
                              &shown.texts.moon, &shown.texts.moonBrief, &shown.texts.moonNight})
            line->clear();
        chart.curves.target.clear();
        chart.curves.targetAzimuth.clear();
        chart.transit.reset();
        chart.highest.reset();
    }
    return shown;
}

} // namespace night
