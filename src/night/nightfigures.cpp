// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightfigures.h"

#include <QCoreApplication>

#include <cmath>

namespace night {

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("night", text);
}

using State = sky::Crossings::State;

// A time, or the words for its absence from this night.
QString eventText(const std::optional<double> &time, const QTimeZone &zone) {
    return time ? timeText(*time, zone) : tr("pas cette nuit");
}

} // namespace

QString timeText(double julianDate, const QTimeZone &zone) {
    // To the nearest minute: 20:45:59 is 20:46.
    const QDateTime local = sky::dateTime(julianDate).addSecs(30).toTimeZone(zone);
    const QString time = local.toString(QStringLiteral("HH:mm"));
    if (!readsAmbiguously(julianDate, zone))
        return time;
    return QStringLiteral("%1 (%2)").arg(time, offsetText(local.offsetFromUtc()));
}

// Around a change of the clocks: back by d, the readings of the d before the change come
// again in the d after it; forward by d, the d after the change read, at the old offset,
// as the skipped hour.
bool readsAmbiguously(double julianDate, const QTimeZone &zone) {
    const QDateTime instant = sky::dateTime(julianDate);
    constexpr qint64 widest = 3 * 3600; // no zone changes its clocks by more at once
    const QTimeZone::OffsetDataList changes =
        zone.transitions(instant.addSecs(-widest), instant.addSecs(widest));
    for (const QTimeZone::OffsetData &change : changes) {
        const int before = zone.offsetFromUtc(change.atUtc.addSecs(-1));
        const qint64 step = change.offsetFromUtc - before;
        const qint64 since = change.atUtc.secsTo(instant);
        if (step < 0 && since >= step && since < -step)
            return true;
        if (step > 0 && since >= 0 && since < step)
            return true;
    }
    return false;
}

QString offsetText(int offsetSeconds) {
    const int minutes = std::abs(offsetSeconds) / 60;
    QString text =
        QStringLiteral("UTC%1%2").arg(offsetSeconds < 0 ? QChar(0x2212) : u'+').arg(minutes / 60);
    if (minutes % 60 != 0)
        text += QStringLiteral(":%1").arg(minutes % 60, 2, 10, QLatin1Char('0'));
    return text;
}

QString decimalText(double value, int decimals, QChar decimal) {
    QString text = QString::number(value, 'f', decimals);
    text.replace(QLatin1Char('.'), decimal);
    if (text.startsWith(QLatin1Char('-')))
        text.replace(0, 1, QChar(0x2212));
    return text;
}

FigureTexts figureTexts(const sky::NightEvents &n, const QTimeZone &zone, double minimumAltitude,
                        bool hasProfile, QChar decimal) {
    FigureTexts t;
    if (!n.valid) {
        t.sun = tr("Date hors de la période calculable (1900 à 2100).");
        return t;
    }
    switch (n.sun.state) {
    case State::AlwaysAbove:
        t.sun = tr("Soleil de minuit : le Soleil ne se couche pas.");
        break;
    case State::AlwaysBelow:
        t.sun = tr("Nuit polaire : le Soleil ne se lève pas.");
        break;
    case State::Crosses:
        t.sun = tr("Coucher du Soleil %1, lever %2.")
                    .arg(eventText(n.sun.down, zone), eventText(n.sun.up, zone));
        break;
    }
    switch (n.astronomical.state) {
    case State::AlwaysAbove:
        t.darkness = tr("Pas de nuit astronomique : le Soleil reste au-dessus de −18°.");
        break;
    case State::AlwaysBelow:
        t.darkness = tr("Nuit astronomique d'un bout à l'autre.");
        break;
    case State::Crosses:
        t.darkness =
            tr("Nuit astronomique de %1 à %2.")
                .arg(eventText(n.astronomical.down, zone), eventText(n.astronomical.up, zone));
        break;
    }
    const QString transit =
        n.transit ? tr("passage %1 à %2°")
                        .arg(timeText(*n.transit, zone), decimalText(n.transitAltitude, 1, decimal))
                  : tr("pas de passage cette nuit");
    switch (n.object.state) {
    case State::AlwaysAbove:
        t.object = tr("Objet circumpolaire, %1.").arg(transit);
        break;
    case State::AlwaysBelow:
        t.object = tr("L'objet ne se lève pas à cette latitude.");
        break;
    case State::Crosses:
        t.object = tr("Objet : lever %1, %2, coucher %3.")
                       .arg(eventText(n.objectRise, zone), transit, eventText(n.objectSet, zone));
        break;
    }
    if (n.darkness.empty()) {
        t.hours = tr("Aucune heure de nuit noire.");
    } else {
        t.hours = tr("%1 h au-dessus de %2° en nuit noire")
                      .arg(decimalText(n.hoursAboveMinimum, 1, decimal),
                           decimalText(minimumAltitude, 0, decimal));
        if (hasProfile)
            t.hours += tr(", %1 h au-dessus de l'horizon")
                           .arg(decimalText(n.hoursAboveHorizon, 1, decimal));
        t.hours += QLatin1Char('.');
    }
    const QString phase =
        tr("Lune éclairée à %1 %").arg(decimalText(n.moonIlluminatedFraction * 100, 0, decimal));
    QString moonEvents;
    switch (n.moon.state) {
    case State::AlwaysAbove:
        moonEvents = tr("levée toute la nuit");
        break;
    case State::AlwaysBelow:
        moonEvents = tr("couchée toute la nuit");
        break;
    case State::Crosses:
        moonEvents =
            tr("lever %1, coucher %2").arg(eventText(n.moonRise, zone), eventText(n.moonSet, zone));
        break;
    }
    t.moon = tr("%1, %2, à %3° de l'objet.")
                 .arg(phase, moonEvents, decimalText(n.moonSeparation, 0, decimal));
    return t;
}

} // namespace night
