// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/observinglistfiles.h"

#include "sky/coordinatetext.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUuid>

#include <cmath>

namespace night {

namespace {

constexpr char csvHeader[] = "name,ra_hours,dec_degrees,type,size,magnitude,hours,transit";
// Cartes du Ciel's columns, in bytes: name, RA, Dec, the catalogue's name.
constexpr int cdcNameWidth = 32;
constexpr int cdcNumberWidth = 10;

QString number(double value, int decimals) {
    return QString::number(value, 'f', decimals);
}

// Cut to `width` bytes of UTF-8 at a character's boundary, then padded with blanks.
QByteArray column(const QString &text, int width) {
    QByteArray bytes;
    for (qsizetype i = 0; i < text.size();) {
        const qsizetype length = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QByteArray next = text.mid(i, length).toUtf8();
        if (bytes.size() + next.size() > width)
            break;
        bytes += next;
        i += length;
    }
    return bytes + QByteArray(width - bytes.size(), ' ');
}

QByteArray csv(const QList<ListRow> &rows) {
    QStringList lines{QString::fromLatin1(csvHeader)};
    for (const ListRow &row : rows) {
        lines << QStringList{ListFiles::csvCell(row.object.name),
                             number(row.object.place.ra / 15.0, 6),
                             number(row.object.place.dec, 5),
                             ListFiles::csvCell(row.type),
                             ListFiles::csvCell(row.size),
                             ListFiles::csvCell(row.magnitude),
                             ListFiles::csvCell(row.hours),
                             ListFiles::csvCell(row.transit)}
                     .join(u',');
    }
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

QByteArray cartesDuCiel(const QString &title, const QList<ListRow> &rows) {
    QByteArray out = title.toUtf8() + "\r\n";
    for (const ListRow &row : rows) {
        const QString designation = row.object.name.section(QStringLiteral(" · "), 0, 0);
        out += column(row.object.name, cdcNameWidth);
        out += number(row.object.place.ra, 5).rightJustified(cdcNumberWidth).toLatin1();
        out += number(row.object.place.dec, 5).rightJustified(cdcNumberWidth).toLatin1();
        out += column(designation, cdcNameWidth);
        out += QStringList{row.type, row.size}.join(QStringLiteral(" ")).trimmed().toUtf8();
        out += "\r\n";
    }
    return out;
}

// Stellarium writes its places as hours, minutes and seconds, and degrees with ' and ".
QString stellariumRa(double degrees) {
    const double hours = std::fmod(degrees / 15.0 + 24.0, 24.0);
    const int h = int(hours);
    const int m = int((hours - h) * 60);
    const double s = ((hours - h) * 60 - m) * 60;
    return QStringLiteral("%1h%2m%3s")
        .arg(h)
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 5, 'f', 2, QLatin1Char('0'));
}

QString stellariumDec(double degrees) {
    const double a = std::abs(degrees);
    const int d = int(a);
    const int m = int((a - d) * 60);
    const double s = ((a - d) * 60 - m) * 60;
    return QStringLiteral("%1%2°%3'%4\"")
        .arg(QChar(degrees < 0 ? u'-' : u'+'))
        .arg(d, 2, 10, QLatin1Char('0'))
        .arg(m, 2, 10, QLatin1Char('0'))
        .arg(s, 4, 'f', 1, QLatin1Char('0'));
}

QByteArray stellarium(const QString &title, const QList<ListRow> &rows) {
    QJsonArray objects;
    for (const ListRow &row : rows) {
        objects.append(QJsonObject{
            {QStringLiteral("designation"), row.object.name.section(QStringLiteral(" · "), 0, 0)},
            {QStringLiteral("nameI18n"), row.object.name},
            {QStringLiteral("ra"), stellariumRa(row.object.place.ra)},
            {QStringLiteral("dec"), stellariumDec(row.object.place.dec)},
            {QStringLiteral("objtype"), row.type},
            {QStringLiteral("magnitude"), row.magnitude},
        });
    }
    const QString id = QUuid::createUuid().toString();
    const QJsonObject list{
        {QStringLiteral("name"), title},
        {QStringLiteral("description"), QString()},
        {QStringLiteral("creation date"),
         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
        {QStringLiteral("objects"), objects},
    };
    const QJsonObject file{
        {QStringLiteral("version"), QStringLiteral("2.0")},
        {QStringLiteral("shortName"), QStringLiteral("Observing list for Stellarium")},
        {QStringLiteral("defaultListOlud"), id},
        {QStringLiteral("observingLists"), QJsonObject{{id, list}}},
    };
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

// The cells of one line of RFC 4180; a quoted cell may not span lines here (the
// program writes none that does).
QStringList csvCells(const QString &line) {
    QStringList cells;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == u'"' && i + 1 < line.size() && line[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            cells << cell;
            cell.clear();
        } else {
            cell += c;
        }
    }
    cells << cell;
    return cells;
}

// A spreadsheet's guard taken off again.
QString unguarded(const QString &cell) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (cell.size() > 1 && cell.front() == u'\'' && formulaStarts.contains(cell[1]))
        return cell.mid(1);
    return cell;
}

std::optional<double> readRa(const QString &text) {
    bool ok = false;
    const double hours = text.trimmed().toDouble(&ok);
    if (ok && hours >= 0 && hours < 24)
        return hours * 15;
    return sky::parseRightAscension(text);
}

std::optional<double> readDec(const QString &text) {
    bool ok = false;
    const double degrees = text.trimmed().toDouble(&ok);
    if (ok && std::abs(degrees) <= 90)
        return degrees;
    return sky::parseDeclination(text);
}

} // namespace

QString ListFiles::csvCell(const QString &text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    QString cell = text;
    if (!cell.isEmpty() && formulaStarts.contains(cell.front()))
        cell.prepend(u'\'');
    if (cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r'))
        cell = u'"' + cell.replace(QStringLiteral("\""), QStringLiteral("\"\"")) + u'"';
    return cell;
}

QByteArray ListFiles::write(ListFormat format, const QString &title, const QList<ListRow> &rows) {
    switch (format) {
    case ListFormat::Csv:
        return csv(rows);
    case ListFormat::CartesDuCiel:
        return cartesDuCiel(title, rows);
    case ListFormat::Stellarium:
        return stellarium(title, rows);
    }
    return {};
}

QList<ListedObject> ListFiles::readCsv(const QByteArray &bytes, QString *problem, int *unread) {
    QList<ListedObject> objects;
    int notRead = 0;
    QStringList lines = QString::fromUtf8(bytes).split(u'\n');
    for (QString &line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
    }
    const QStringList header = lines.isEmpty() ? QStringList() : csvCells(lines.front());
    const qsizetype name = header.indexOf(QStringLiteral("name"));
    const qsizetype ra = header.indexOf(QStringLiteral("ra_hours"));
    const qsizetype dec = header.indexOf(QStringLiteral("dec_degrees"));
    if (name < 0 || ra < 0 || dec < 0) {
        if (problem)
            *problem = tr("Ce fichier n'est pas une liste d'objets : sa première ligne ne nomme "
                          "pas les colonnes name, ra_hours et dec_degrees.");
        return objects;
    }
    for (qsizetype i = 1; i < lines.size(); ++i) {
        if (lines[i].trimmed().isEmpty())
            continue;
        const QStringList cells = csvCells(lines[i]);
        const qsizetype needed = std::max({name, ra, dec});
        const std::optional<double> place =
            cells.size() > needed ? readRa(cells[ra]) : std::nullopt;
        const std::optional<double> declination =
            cells.size() > needed ? readDec(cells[dec]) : std::nullopt;
        const QString objectName =
            cells.size() > needed ? unguarded(cells[name]).trimmed() : QString();
        if (!place || !declination || objectName.isEmpty() ||
            !addToList(objects, {objectName, {*place, *declination}})) {
            ++notRead;
            continue;
        }
    }
    if (unread)
        *unread = notRead;
    if (problem)
        problem->clear();
    return objects;
}

} // namespace night
