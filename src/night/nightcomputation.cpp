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
    if (events.valid && !in.listed.isEmpty())
        addListed(in, chart.curves.times.empty() ? events.begin : chart.curves.times.front(),
                  chart.curves.times.empty() ? events.end : chart.curves.times.back(), decimal,
                  shown);
    if (in.withoutTarget) {
        shown.texts.object =
            in.listChosen ? tr("La liste d'observation est vide : ajoutez-y des objets depuis "
                               "les cibles de la nuit ou sa fenêtre.")
                          : tr("L'objet de la page Cadrage n'a pas de place sur le ciel : "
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

void NightComputation::addListed(const Inputs &in, double begin, double end, QChar decimal,
                                 NightShown &shown) {
    const int charted = std::min(int(in.listed.size()), mostCharted);
    QStringList highest;
    for (int i = 0; i < charted; ++i) {
        const ListedObject &object = in.listed[i];
        sky::NightRequest r = in.request;
        r.target = sky::Target::fixed(object.place.ra, object.place.dec);
        const sky::NightEvents events = sky::nightEvents(r);
        if (i > 0) {
            AltitudeChartData::Other other;
            other.name = object.name.section(QStringLiteral(" · "), 0, 0);
            other.altitudes =
                sky::nightCurves(r, begin, end, int(shown.chart.curves.times.size())).target;
            other.highest = events.highestInDarkness;
            shown.chart.others.push_back(std::move(other));
        }
        const QString name = object.name.section(QStringLiteral(" · "), 0, 0);
        if (events.highestInDarkness && !events.darkness.empty() &&
            events.highestInDarkness->altitude > 0)
            highest << tr("%1 %2 à %3°")
                           .arg(name, timeText(events.highestInDarkness->time, r.zone),
                                decimalText(events.highestInDarkness->altitude, 0, decimal));
        else
            highest << tr("%1 sous l'horizon").arg(name);
    }
    QString text =
        tr("Au plus haut dans la nuit noire : %1.").arg(highest.join(QStringLiteral(" ; ")));
    if (in.listed.size() > charted)
        text += tr(" Les %1 premiers objets de la liste sont sur le graphique.").arg(charted);
    shown.texts.highest = text;
}

} // namespace night
