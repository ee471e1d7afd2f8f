// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/catalogue.h"

#include <QCoreApplication>
#include <QFile>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

namespace sky {

namespace {

constexpr char formatLine[] = "# vistaplan-catalogue 1";
constexpr int columnCount = 12;
// Far above the real file (under 1 MB): a larger file is not ours.
constexpr qint64 largestFile = 64 * 1024 * 1024;
constexpr double unknown = std::numeric_limits<double>::quiet_NaN();

// A number of the file, or NaN for an empty field; false for anything else.
bool readNumber(QByteArrayView field, double &value) {
    if (field.isEmpty()) {
        value = unknown;
        return true;
    }
    const char *end = field.data() + field.size();
    const auto [stop, problem] = std::from_chars(field.data(), end, value);
    return problem == std::errc() && stop == end && std::isfinite(value);
}

QStringList readList(QByteArrayView field) {
    QStringList items;
    if (field.isEmpty())
        return items;
    for (const QString &item : QString::fromUtf8(field).split(u','))
        items << item.trimmed();
    return items;
}

// One line's fields, or false when the line is not one of ours.
bool readObject(QByteArrayView line, DeepSkyObject &object) {
    QByteArrayView fields[columnCount];
    qsizetype start = 0;
    for (int column = 0; column < columnCount; ++column) {
        const qsizetype tab = line.indexOf('\t', start);
        const bool last = column == columnCount - 1;
        if (last != (tab < 0))
            return false;
        fields[column] = line.sliced(start, (last ? line.size() : tab) - start);
        start = tab + 1;
    }
    object.name = QString::fromUtf8(fields[0]);
    object.type = QString::fromUtf8(fields[1]);
    double ra = 0, dec = 0;
    if (object.name.isEmpty() || !readNumber(fields[2], ra) || !readNumber(fields[3], dec) ||
        !(ra >= 0 && ra < 360) || !(dec >= -90 && dec <= 90))
        return false;
    object.position = {ra, dec};
    double magnitude = 0;
    if (!readNumber(fields[4], object.majorAxis) || !readNumber(fields[5], object.minorAxis) ||
        !readNumber(fields[6], object.positionAngle) || !readNumber(fields[7], magnitude) ||
        !readNumber(fields[9], object.surfaceBrightness))
        return false;
    if (object.majorAxis < 0 || object.minorAxis < 0 || fields[8].size() > 1)
        return false;
    object.magnitude = magnitude;
    object.magnitudeBand = fields[8].isEmpty() ? QChar() : QChar(QLatin1Char(fields[8][0]));
    object.otherNames = readList(fields[10]);
    object.commonNames = readList(fields[11]);
    return true;
}

} // namespace

ObjectShape DeepSkyObject::shape() const {
    const double major = majorAxis > 0 ? majorAxis : 0;
    if (major > 0 && minorAxis > 0 && !std::isnan(positionAngle))
        return {{major, minorAxis, positionAngle}, true};
    return {{major, major, 0}, false};
}

QString DeepSkyObject::shortName() const {
    for (const QString &other : otherNames) {
        if (other.startsWith(u"M "))
            return other;
    }
    for (const QString &other : otherNames) {
        if (other.startsWith(u"C "))
            return other;
    }
    return name;
}

QString DeepSkyObject::label() const {
    QStringList parts;
    const QString first = shortName();
    parts << first;
    if (first != name)
        parts << name;
    if (!commonNames.isEmpty())
        parts << commonNames.first();
    return parts.join(QStringLiteral(" · "));
}

QString Catalogue::searchKey(QStringView text) {
    QString key;
    key.reserve(text.size());
    bool inNumber = false;
    for (QChar c : text) {
        // "é" decomposes into "e" and an accent, which the letter test then drops.
        const QChar base = c.decompositionTag() == QChar::Canonical ? c.decomposition().at(0) : c;
        if (base.isDigit()) {
            if (!inNumber && base == u'0')
                continue; // leading zero
            key += base;
            inNumber = true;
        } else if (base.isLetter()) {
            key += base.toCaseFolded();
            inNumber = false;
        } else if (!base.isSpace()) {
            inNumber = false;
        }
    }
    return key;
}

Catalogue Catalogue::read(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QCoreApplication::translate("Sky", "catalogue introuvable ou illisible : %1").arg(path);
        return {};
    }
    if (file.size() > largestFile) {
        *error = QCoreApplication::translate("Sky", "catalogue trop grand pour être le nôtre : %1")
                     .arg(path);
        return {};
    }
    const QByteArray data = file.readAll();
    Catalogue catalogue = parse(data, error);
    if (catalogue.isEmpty())
        *error = QCoreApplication::translate("Sky", "catalogue %1 : %2").arg(path, *error);
    return catalogue;
}

Catalogue Catalogue::parse(QByteArrayView data, QString *error) {
    Catalogue catalogue;
    if (!data.startsWith(QByteArrayView(formatLine))) {
        *error = QCoreApplication::translate("Sky", "ce n'est pas un fichier de catalogue");
        return {};
    }
    if (!data.endsWith('\n')) {
        *error = QCoreApplication::translate("Sky", "fichier tronqué");
        return {};
    }
    qsizetype start = 0;
    int lineNumber = 0;
    while (start < data.size()) {
        const qsizetype end = data.indexOf('\n', start);
        const QByteArrayView line = data.sliced(start, end - start);
        start = end + 1;
        ++lineNumber;
        if (line.startsWith('#') || line.isEmpty())
            continue;
        DeepSkyObject object;
        if (!readObject(line, object)) {
            *error = QCoreApplication::translate("Sky", "ligne %1 illisible").arg(lineNumber);
            return {};
        }
        catalogue.m_objects.push_back(std::move(object));
    }
    if (catalogue.m_objects.empty()) {
        *error = QCoreApplication::translate("Sky", "aucun objet");
        return {};
    }
    for (int index = 0; index < catalogue.size(); ++index) {
        const DeepSkyObject &object = catalogue.object(index);
        catalogue.m_keys.push_back({searchKey(object.name), index, 0});
        for (const QString &other : object.otherNames)
            catalogue.m_keys.push_back({searchKey(other), index, 0});
        for (const QString &common : object.commonNames) {
            catalogue.m_keys.push_back({searchKey(common), index, 1});
            // Every later word's start, so that "Orion" finds "Great Orion Nebula".
            for (qsizetype at = common.indexOf(u' '); at >= 0; at = common.indexOf(u' ', at + 1))
                catalogue.m_keys.push_back(
                    {searchKey(QStringView(common).sliced(at + 1)), index, 2});
        }
        catalogue.m_byDeclination.push_back({object.position.dec, index});
    }
    std::sort(catalogue.m_byDeclination.begin(), catalogue.m_byDeclination.end());
    return catalogue;
}

QList<int> Catalogue::search(QStringView query, int limit) const {
    const QString key = searchKey(query);
    QList<int> found;
    if (key.isEmpty() || limit <= 0)
        return found;
    // Per object, its best rank: 0 exact designation, 1 designation begun, 2 name
    // begun, 3 a later word begun.
    std::vector<std::pair<int, int>> matches; // (rank, object)
    for (const Key &entry : m_keys) {
        if (!entry.text.startsWith(key))
            continue;
        int rank = entry.rank == 0 ? (entry.text.size() == key.size() ? 0 : 1) : entry.rank + 1;
        matches.emplace_back(rank, entry.object);
    }
    std::sort(matches.begin(), matches.end(), [&](const auto &a, const auto &b) {
        if (a.first != b.first)
            return a.first < b.first;
        const double ma = object(a.second).magnitude, mb = object(b.second).magnitude;
        const bool ka = !std::isnan(ma), kb = !std::isnan(mb);
        if (ka != kb)
            return ka;
        if (ka && ma != mb)
            return ma < mb;
        return a.second < b.second;
    });
    for (const auto &[rank, index] : matches) {
        if (!found.contains(index))
            found << index;
        if (found.size() >= limit)
            break;
    }
    return found;
}

int Catalogue::find(QStringView name) const {
    for (int index = 0; index < size(); ++index) {
        const DeepSkyObject &candidate = object(index);
        if (candidate.name == name || candidate.label() == name ||
            candidate.otherNames.contains(name))
            return index;
    }
    return -1;
}

// Only the band of declinations within the radius is measured: a 2° picture looks at
// a few hundred objects, not the whole catalogue.
QList<int> Catalogue::near(const SkyPosition &centre, double radius) const {
    QList<int> found;
    const double reach = radius + radiusTolerance;
    const auto first = std::lower_bound(m_byDeclination.begin(), m_byDeclination.end(),
                                        std::pair{centre.dec - reach, -1});
    for (auto at = first; at != m_byDeclination.end() && at->first <= centre.dec + reach; ++at) {
        if (withinRadius(centre, object(at->second).position, radius))
            found << at->second;
    }
    std::sort(found.begin(), found.end());
    return found;
}

} // namespace sky
