// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/siteinput.h"

#include "calculations/fieldtable.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace night {

namespace {

QString tr(const char *text) {
    return QCoreApplication::translate("night", text);
}

// Splits "48°51′30″N" into its numbers and the hemisphere letter; false when the text
// holds anything else.
bool splitSexagesimal(QString text, QList<double> *parts, int *sign) {
    text = text.trimmed();
    *sign = 1;
    if (text.isEmpty())
        return false;
    const QChar last = text.back().toUpper();
    if (last == QLatin1Char('S') || last == QLatin1Char('W') || last == QLatin1Char('O')) {
        *sign = -1;
        text.chop(1);
    } else if (last == QLatin1Char('N') || last == QLatin1Char('E')) {
        text.chop(1);
    }
    text = text.trimmed();
    if (text.startsWith(QLatin1Char('-')) || text.startsWith(QChar(0x2212))) {
        *sign = -*sign;
        text.remove(0, 1);
    } else if (text.startsWith(QLatin1Char('+'))) {
        text.remove(0, 1);
    }
    // Degree, minute and second marks (typographic or plain), h m s, and blanks all
    // separate the parts; either decimal mark is accepted in the last one.
    static const QRegularExpression separators(
        QStringLiteral("[\\x{00B0}\\x{2032}\\x{2033}'\"hHmMsS:\\s]+"));
    const QStringList pieces = text.split(separators, Qt::SkipEmptyParts);
    if (pieces.isEmpty() || pieces.size() > 3)
        return false;
    static const QRegularExpression number(QStringLiteral("^\\d+([.,]\\d*)?$"));
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (!number.match(pieces[i]).hasMatch())
            return false;
        // Only the last part may carry decimals.
        if (i + 1 < pieces.size() &&
            !pieces[i].contains(QRegularExpression(QStringLiteral("^\\d+$"))))
            return false;
        QString piece = pieces[i];
        piece.replace(QLatin1Char(','), QLatin1Char('.'));
        parts->append(piece.toDouble());
    }
    for (qsizetype i = 1; i < parts->size(); ++i) {
        if ((*parts)[i] >= 60)
            return false;
    }
    return true;
}

double combine(const QList<double> &parts) {
    double value = 0, unit = 1;
    for (const double part : parts) {
        value += part * unit;
        unit /= 60;
    }
    return value;
}

} // namespace

AngleRead readAngle(const QString &text, double limit) {
    AngleRead read;
    if (text.trimmed().isEmpty()) {
        read.problem = tr("Valeur manquante.");
        return read;
    }
    QList<double> parts;
    int sign = 1;
    if (!splitSexagesimal(text, &parts, &sign)) {
        read.problem = tr("« %1 » ne se lit pas comme un angle (par exemple 2,35 ou 2°21′).")
                           .arg(text.trimmed());
        return read;
    }
    const double value = sign * combine(parts);
    if (std::abs(value) > limit) {
        read.problem = tr("%1° est hors des limites (de −%2° à %2°).").arg(value).arg(limit);
        return read;
    }
    read.value = value;
    return read;
}

AngleRead readRightAscension(const QString &text) {
    QString trimmed = text.trimmed();
    // "44s" ends in seconds, not in the southern hemisphere.
    if (trimmed.endsWith(QLatin1Char('s'), Qt::CaseInsensitive))
        trimmed.chop(1);
    const bool inDegrees =
        trimmed.endsWith(QChar(0x00B0)) && !trimmed.contains(QLatin1Char('h'), Qt::CaseInsensitive);
    AngleRead read = readAngle(trimmed, inDegrees ? 360.0 : 24.0);
    if (!read.value)
        return read;
    if (*read.value < 0 || (inDegrees ? *read.value >= 360.0 : *read.value >= 24.0)) {
        read.value.reset();
        read.problem = tr("Une ascension droite va de 0 h à 24 h.");
        return read;
    }
    if (!inDegrees)
        *read.value *= 15.0;
    return read;
}

AngleRead readElevation(const QString &text) {
    AngleRead read;
    static const QRegularExpression metres(
        QStringLiteral("^\\s*([+\\-\\x{2212}]?)\\s*(\\d{1,3}(?:[ \\x{00A0}\\x{202F}]\\d{3})*|\\d+)"
                       "(?:[.,](\\d+))?\\s*(?:m)?\\s*$"));
    const QRegularExpressionMatch match = metres.match(text);
    if (text.trimmed().isEmpty()) {
        read.problem = tr("Valeur manquante.");
        return read;
    }
    if (!match.hasMatch()) {
        read.problem = tr("« %1 » ne se lit pas comme une élévation en mètres (par exemple 1030 "
                          "ou 1 030 m).")
                           .arg(text.trimmed());
        return read;
    }
    QString number = match.captured(2);
    number.remove(QRegularExpression(QStringLiteral("[ \\x{00A0}\\x{202F}]")));
    if (!match.captured(3).isEmpty())
        number += u'.' + match.captured(3);
    double value = number.toDouble();
    if (!match.captured(1).isEmpty() && match.captured(1) != u"+")
        value = -value;
    if (value < lowestElevation || value > highestElevation) {
        read.problem = tr("%1 m est hors des limites (de %2 m à %3 m).")
                           .arg(value)
                           .arg(lowestElevation)
                           .arg(highestElevation);
        return read;
    }
    read.value = value;
    return read;
}

QTimeZone zoneOfLongitude(double longitude) {
    const int hours = std::clamp(int(std::lround(longitude / 15.0)), -12, 12);
    return QTimeZone(hours * 3600);
}

ZoneRead readZone(const QString &text, double longitude, const QDate &date) {
    ZoneRead read;
    const QString name = text.trimmed();
    if (name.isEmpty()) {
        read.zone = zoneOfLongitude(longitude);
        return read;
    }
    // Only a name of the database: the zone files are looked for by it, so it holds no
    // path of its own ("..", a leading slash) and no other sign.
    static const QRegularExpression zoneName(
        QStringLiteral("^[A-Za-z0-9_+\\-]+(?:/[A-Za-z0-9_+\\-]+)*$"));
    const bool wellFormed = zoneName.match(name).hasMatch() && name.size() <= 64 &&
                            !name.split(u'/').contains(QStringLiteral(".."));
    const QTimeZone zone = wellFormed ? QTimeZone(name.toUtf8()) : QTimeZone();
    if (!zone.isValid()) {
        read.problem = tr("Fuseau horaire inconnu : « %1 » (par exemple Europe/Paris).").arg(name);
        return read;
    }
    read.zone = zone;
    const QDateTime noon(date.isValid() ? date : QDate::currentDate(), QTime(12, 0), zone);
    const double hoursApart = std::abs(zone.offsetFromUtc(noon) / 3600.0 - longitude / 15.0);
    if (hoursApart > 3) {
        read.warning = tr("Le fuseau %1 est à %2 h de celui de la longitude (%3) : est-ce bien "
                          "celui du lieu ?")
                           .arg(name)
                           .arg(std::lround(hoursApart))
                           .arg(zoneText(zoneOfLongitude(longitude)));
    }
    return read;
}

ProfileRead readProfile(const QString &text) {
    ProfileRead read;
    // The field cuts a longer text where it may split a pair, or end on one: what it
    // holds may not be the profile the user meant.
    if (text.size() >= calc::longestProfileText) {
        read.problem = tr("Le profil remplit les %1 caractères que le champ garde : la suite "
                          "d'un profil plus long est laissée de côté. Donnez moins de points.")
                           .arg(QLocale().toString(calc::longestProfileText));
        return read;
    }
    static const QRegularExpression pairSeparator(QStringLiteral("[;\\s]+"));
    const QStringList pairs = text.split(pairSeparator, Qt::SkipEmptyParts);
    for (const QString &pair : pairs) {
        const QStringList sides = pair.split(QLatin1Char('/'));
        const AngleRead azimuth = sides.size() == 2 ? readAngle(sides[0], 360) : AngleRead{};
        const AngleRead altitude = sides.size() == 2 ? readAngle(sides[1], 90) : AngleRead{};
        if (!azimuth.value || !altitude.value || *azimuth.value < 0) {
            read.profile.points.clear();
            read.problem =
                tr("« %1 » n'est pas une paire azimut/hauteur (par exemple 90/12).").arg(pair);
            return read;
        }
        read.profile.points.push_back({std::fmod(*azimuth.value, 360.0), *altitude.value});
    }
    std::sort(read.profile.points.begin(), read.profile.points.end());
    return read;
}

QString zoneText(const QTimeZone &zone) {
    return QString::fromUtf8(zone.id());
}

} // namespace night
