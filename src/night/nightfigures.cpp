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

QStringList FigureTexts::lines() const {
    QStringList all;
    for (const QString *line :
         {&sun, &darkness, &object, &directions, &highest, &hours, &moon, &moonNight}) {
        if (!line->isEmpty())
            all << *line;
    }
    return all;
}

QStringList FigureTexts::pageLines() const {
    QStringList page;
    for (const QString *line :
         {darkness.isEmpty() ? &sun : &darkness, &object, &highest, &hours, &moonBrief}) {
        if (!line->isEmpty())
            page << *line;
    }
    return page;
}

namespace {

// N, NE, E ... of an azimuth, by eighths of the horizon.
QString compassPoint(double azimuth) {
    static const char *const points[] = {
        QT_TRANSLATE_NOOP("night", "N"), QT_TRANSLATE_NOOP("night", "NE"),
        QT_TRANSLATE_NOOP("night", "E"), QT_TRANSLATE_NOOP("night", "SE"),
        QT_TRANSLATE_NOOP("night", "S"), QT_TRANSLATE_NOOP("night", "SO"),
        QT_TRANSLATE_NOOP("night", "O"), QT_TRANSLATE_NOOP("night", "NO")};
    const int eighth = int(std::lround(std::fmod(azimuth + 360.0, 360.0) / 45.0)) % 8;
    return tr(points[eighth]);
}

QString sunText(const sky::NightEvents &n, const QTimeZone &zone) {
    switch (n.sun.state) {
    case State::AlwaysAbove:
        return tr("Soleil de minuit : le Soleil ne se couche pas.");
    case State::AlwaysBelow:
        return tr("Nuit polaire : le Soleil ne se lève pas.");
    case State::Crosses:
        break;
    }
    return tr("Coucher du Soleil %1, lever %2.")
        .arg(eventText(n.sun.down, zone), eventText(n.sun.up, zone));
}

QString darknessText(const sky::NightEvents &n, const QTimeZone &zone) {
    switch (n.astronomical.state) {
    case State::AlwaysAbove:
        return tr("Pas de nuit astronomique : le Soleil reste au-dessus de −18°.");
    case State::AlwaysBelow:
        return tr("Nuit astronomique d'un bout à l'autre.");
    case State::Crosses:
        break;
    }
    return tr("Nuit astronomique de %1 à %2.")
        .arg(eventText(n.astronomical.down, zone), eventText(n.astronomical.up, zone));
}

// The culmination is on the meridian, where an equatorial mount turns over.
QString objectText(const sky::NightEvents &n, const QTimeZone &zone, QChar decimal) {
    QString transit = tr("pas de passage au méridien cette nuit");
    if (n.transit) {
        transit = (n.transitInDaylight ? tr("méridien %1 à %2°, de jour") : tr("méridien %1 à %2°"))
                      .arg(timeText(*n.transit, zone), decimalText(n.transitAltitude, 1, decimal));
    }
    switch (n.object.state) {
    case State::AlwaysAbove:
        return tr("Objet circumpolaire, %1.").arg(transit);
    case State::AlwaysBelow:
        return tr("L'objet ne se lève pas à cette latitude.");
    case State::Crosses:
        break;
    }
    return tr("Objet : lever %1, %2, coucher %3.")
        .arg(eventText(n.objectRise, zone), transit, eventText(n.objectSet, zone));
}

// Where it rises and sets, and when it crosses the meridian.
QString directionsText(const sky::NightEvents &n, const QTimeZone &zone, QChar decimal) {
    const auto direction = [decimal](double azimuth) {
        return tr("%1° (%2)").arg(decimalText(azimuth, 0, decimal), compassPoint(azimuth));
    };
    QString text;
    if (n.object.state == State::Crosses && n.objectRise && n.objectSet)
        text = tr("Se lève à l'azimut %1, se couche à %2.")
                   .arg(direction(n.riseAzimuth), direction(n.setAzimuth));
    else if (n.object.state == State::Crosses && n.objectRise)
        text = tr("Se lève à l'azimut %1.").arg(direction(n.riseAzimuth));
    else if (n.object.state == State::Crosses && n.objectSet)
        text = tr("Se couche à l'azimut %1.").arg(direction(n.setAzimuth));
    if (n.transit) {
        const QString flip = tr("Au méridien à %1 : une monture équatoriale s'y retourne.")
                                 .arg(timeText(*n.transit, zone));
        text = text.isEmpty() ? flip : text + QLatin1Char(' ') + flip;
    }
    return text;
}

QString highestText(const sky::NightEvents &n, const QTimeZone &zone, QChar decimal) {
    if (!n.highestInDarkness || n.darkness.empty())
        return {};
    const sky::Moment &top = *n.highestInDarkness;
    if (top.altitude < 0)
        return tr("L'objet reste sous l'horizon pendant la nuit noire.");
    const QString at = timeText(top.time, zone), altitude = decimalText(top.altitude, 1, decimal);
    constexpr double sameInstant = 1.0 / 1440;
    if (std::abs(top.time - n.darkness.front().begin) < sameInstant)
        return tr("Au plus haut dans la nuit noire : %1 à %2°, dès qu'elle commence.")
            .arg(at, altitude);
    if (std::abs(top.time - n.darkness.back().end) < sameInstant)
        return tr("Au plus haut dans la nuit noire : %1 à %2°, quand elle finit.")
            .arg(at, altitude);
    return tr("Au plus haut dans la nuit noire : %1 à %2°.").arg(at, altitude);
}

QString hoursText(const sky::NightEvents &n, double minimumAltitude, bool hasProfile,
                  QChar decimal) {
    if (n.darkness.empty())
        return tr("Aucune heure de nuit noire.");
    QString text = tr("%1 h au-dessus de %2° en nuit noire")
                       .arg(decimalText(n.hoursAboveMinimum, 1, decimal),
                            decimalText(minimumAltitude, 0, decimal));
    if (hasProfile)
        text +=
            tr(", %1 h au-dessus de l'horizon").arg(decimalText(n.hoursAboveHorizon, 1, decimal));
    const double upMoonDown = sky::totalLength(sky::intersect(n.upInDarkness, n.moonFreeDarkness));
    text += tr(", dont %1 h sans Lune").arg(decimalText(upMoonDown * 24, 1, decimal));
    return text + QLatin1Char('.');
}

QString moonPhase(const sky::NightEvents &n, QChar decimal) {
    const QString fraction = decimalText(n.moonIlluminatedFraction * 100, 0, decimal);
    return n.moonWaxing ? tr("Lune croissante éclairée à %1 %").arg(fraction)
                        : tr("Lune décroissante éclairée à %1 %").arg(fraction);
}

QString moonText(const sky::NightEvents &n, const QTimeZone &zone, QChar decimal) {
    const QString phase = moonPhase(n, decimal);
    QString events;
    switch (n.moon.state) {
    case State::AlwaysAbove:
        events = tr("levée toute la nuit");
        break;
    case State::AlwaysBelow:
        events = tr("couchée toute la nuit");
        break;
    case State::Crosses:
        events =
            tr("lever %1, coucher %2").arg(eventText(n.moonRise, zone), eventText(n.moonSet, zone));
        break;
    }
    return tr("%1, %2, à %3° de l'objet.")
        .arg(phase, events, decimalText(n.moonSeparation, 0, decimal));
}

// The Moon's altitude and its distance from the object at the night's three moments.
QString moonNightText(const sky::NightEvents &n, QChar decimal) {
    const auto at = [decimal](const sky::Moment &m) {
        return tr("à %1° de haut et %2° de l'objet")
            .arg(decimalText(m.altitude, 0, decimal), decimalText(m.separation, 0, decimal));
    };
    const QString nightWithoutMoon =
        n.darkness.empty()
            ? QString()
            : tr(" Nuit sans Lune : %1 h.").arg(decimalText(n.moonFreeDarkHours, 1, decimal));
    return tr("La Lune au début de la nuit %1, au plus haut de l'objet %2, à la fin %3.")
               .arg(at(n.moonAtDusk), at(n.moonAtHighest), at(n.moonAtDawn)) +
           nightWithoutMoon;
}

} // namespace

FigureTexts figureTexts(const sky::NightEvents &n, const QTimeZone &zone, double minimumAltitude,
                        bool hasProfile, QChar decimal) {
    FigureTexts t;
    if (!n.valid) {
        t.sun = tr("Date hors de la période calculable (1900 à 2100).");
        return t;
    }
    t.sun = sunText(n, zone);
    t.darkness = darknessText(n, zone);
    t.object = objectText(n, zone, decimal);
    t.directions = directionsText(n, zone, decimal);
    t.highest = highestText(n, zone, decimal);
    t.hours = hoursText(n, minimumAltitude, hasProfile, decimal);
    t.moon = moonText(n, zone, decimal);
    t.moonBrief = tr("%1, à %2° de l'objet.")
                      .arg(moonPhase(n, decimal), decimalText(n.moonSeparation, 0, decimal));
    t.moonNight = moonNightText(n, decimal);
    return t;
}

} // namespace night
