// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/stars.h"

#include <QCoreApplication>
#include <QFile>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace sky {

namespace {

constexpr char magic[] = "VPSTARS1";
constexpr qsizetype magicSize = 8;
constexpr qsizetype headerSize = magicSize + 4 + 4;
constexpr qsizetype recordSize = 14;
constexpr double masPerDegree = 3600000.0;
constexpr qint64 largestFile = 256 * 1024 * 1024;
constexpr double bandHeight = 2.0; // degrees
constexpr int bandCount = int(180.0 / bandHeight);
constexpr double cellWidthAtEquator = 2.0; // degrees
// Added to the searched ranges so that rounding never leaves out a cell.
constexpr double slack = 1e-6;

template <typename T> T readLittle(const char *at) {
    return qFromLittleEndian<T>(at);
}

int bandOf(double dec) {
    return std::clamp(int(std::floor((dec + 90.0) / bandHeight)), 0, bandCount - 1);
}

// Cells of a band: as many as keep them about as wide on the sky as at the equator,
// measured where the band is widest.
int cellsInBand(int band) {
    const double low = -90.0 + band * bandHeight, high = low + bandHeight;
    const double nearestEquator =
        (low <= 0 && high >= 0) ? 0.0 : std::min(std::abs(low), std::abs(high));
    const int cells =
        int(std::floor(360.0 * std::cos(nearestEquator * radiansPerDegree) / cellWidthAtEquator));
    return std::max(cells, 1);
}

} // namespace

SkyPosition Star::positionAfter(double years) const {
    const double dec = position.dec + properMotionDec * years / masPerDegree;
    const double cosDec = std::cos(position.dec * radiansPerDegree);
    const double ra =
        cosDec > 1e-9 ? position.ra + properMotionRa * years / masPerDegree / cosDec : position.ra;
    return {normalizedDegrees(ra), std::clamp(dec, -90.0, 90.0)};
}

StarCatalogue StarCatalogue::read(const QString &path, QString *error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error =
            QCoreApplication::translate("Sky", "fichier d'étoiles introuvable ou illisible : %1")
                .arg(path);
        return {};
    }
    if (file.size() > largestFile) {
        *error = QCoreApplication::translate("Sky",
                                             "fichier d'étoiles trop grand pour être le nôtre : %1")
                     .arg(path);
        return {};
    }
    StarCatalogue stars = parse(file.readAll(), error);
    if (stars.isEmpty())
        *error = QCoreApplication::translate("Sky", "fichier d'étoiles %1 : %2").arg(path, *error);
    return stars;
}

StarCatalogue StarCatalogue::parse(QByteArrayView data, QString *error) {
    if (data.size() < headerSize || std::memcmp(data.data(), magic, magicSize) != 0) {
        *error = QCoreApplication::translate("Sky", "ce n'est pas un fichier d'étoiles");
        return {};
    }
    const quint32 count = readLittle<quint32>(data.data() + magicSize);
    const quint32 textLength = readLittle<quint32>(data.data() + magicSize + 4);
    // In 64 bits, so that no count can wrap the expected size around.
    const quint64 expected = quint64(headerSize) + textLength + quint64(count) * recordSize;
    if (expected != quint64(data.size()) || count == 0) {
        *error = QCoreApplication::translate("Sky", "fichier tronqué ou abîmé");
        return {};
    }
    std::vector<Star> stars;
    stars.reserve(count);
    const char *record = data.data() + headerSize + textLength;
    for (quint32 i = 0; i < count; ++i, record += recordSize) {
        const qint32 ra = readLittle<qint32>(record);
        const qint32 dec = readLittle<qint32>(record + 4);
        if (ra < 0 || ra >= qint32(360 * masPerDegree) || dec < -qint32(90 * masPerDegree) ||
            dec > qint32(90 * masPerDegree)) {
            *error = QCoreApplication::translate("Sky", "étoile %1 hors du ciel").arg(i + 1);
            return {};
        }
        Star star;
        star.position = {ra / masPerDegree, dec / masPerDegree};
        star.properMotionRa = readLittle<qint16>(record + 8);
        star.properMotionDec = readLittle<qint16>(record + 10);
        star.magnitude = float(readLittle<qint16>(record + 12) / 100.0);
        stars.push_back(star);
    }
    return fromStars(std::move(stars));
}

StarCatalogue StarCatalogue::fromStars(std::vector<Star> stars) {
    StarCatalogue catalogue;
    catalogue.m_stars = std::move(stars);
    catalogue.buildIndex();
    return catalogue;
}

int StarCatalogue::cellOf(const SkyPosition &position) const {
    const int band = bandOf(position.dec);
    const int first = m_bandFirstCell[std::size_t(band)];
    const int cells = m_bandFirstCell[std::size_t(band) + 1] - first;
    const int cell = std::clamp(int(std::floor(position.ra / 360.0 * cells)), 0, cells - 1);
    return first + cell;
}

// A counting sort of the stars by cell.
void StarCatalogue::buildIndex() {
    m_bandFirstCell.assign(1, 0);
    for (int band = 0; band < bandCount; ++band)
        m_bandFirstCell.push_back(m_bandFirstCell.back() + cellsInBand(band));
    const int cellCount = m_bandFirstCell.back();
    m_cellFirstStar.assign(std::size_t(cellCount) + 1, 0);
    std::vector<int> cellOfStar(m_stars.size());
    for (std::size_t i = 0; i < m_stars.size(); ++i) {
        cellOfStar[i] = cellOf(m_stars[i].position);
        ++m_cellFirstStar[std::size_t(cellOfStar[i]) + 1];
    }
    for (int cell = 0; cell < cellCount; ++cell)
        m_cellFirstStar[std::size_t(cell) + 1] += m_cellFirstStar[std::size_t(cell)];
    std::vector<int> next(m_cellFirstStar.begin(), m_cellFirstStar.end() - 1);
    m_order.assign(m_stars.size(), 0);
    for (std::size_t i = 0; i < m_stars.size(); ++i)
        m_order[std::size_t(next[std::size_t(cellOfStar[i])]++)] = int(i);
}

QList<int> StarCatalogue::query(const SkyPosition &place, double radius) const {
    QList<int> found;
    m_cellsRead = 0;
    // A place off the sky has no band or cell: a scan finds nothing there either.
    if (m_stars.empty() || !(radius >= 0) || !isOnTheSky(place))
        return found;
    const SkyPosition centre{normalizedDegrees(place.ra), place.dec};
    const double low = centre.dec - radius - slack, high = centre.dec + radius + slack;
    // The widest reach in right ascension of a circle that holds no pole; a circle
    // that holds one reaches every right ascension.
    double reach = 180.0;
    if (std::abs(centre.dec) + radius + slack < 90.0 && radius < 90.0) {
        const double ratio =
            std::sin(radius * radiansPerDegree) / std::cos(centre.dec * radiansPerDegree);
        if (ratio < 1.0)
            reach = std::asin(ratio) / radiansPerDegree + slack;
    }
    auto readCell = [&](int cell) {
        ++m_cellsRead;
        for (int at = m_cellFirstStar[std::size_t(cell)];
             at < m_cellFirstStar[std::size_t(cell) + 1]; ++at) {
            const int index = m_order[std::size_t(at)];
            if (withinRadius(centre, m_stars[std::size_t(index)].position, radius))
                found << index;
        }
    };
    for (int band = bandOf(std::max(low, -90.0)); band <= bandOf(std::min(high, 90.0)); ++band) {
        const int first = m_bandFirstCell[std::size_t(band)];
        const int cells = m_bandFirstCell[std::size_t(band) + 1] - first;
        const double width = 360.0 / cells;
        const int from = int(std::floor((centre.ra - reach) / width));
        const int to = int(std::floor((centre.ra + reach) / width));
        if (reach >= 180.0 || to - from + 1 >= cells) {
            for (int cell = 0; cell < cells; ++cell)
                readCell(first + cell);
            continue;
        }
        for (int k = from; k <= to; ++k)
            readCell(first + ((k % cells) + cells) % cells); // RA 0/24 wraps round
    }
    return found;
}

QList<int> StarCatalogue::queryAll(const SkyPosition &centre, double radius) const {
    QList<int> found;
    if (!isOnTheSky(centre))
        return found;
    for (int index = 0; index < size(); ++index) {
        if (withinRadius(centre, m_stars[std::size_t(index)].position, radius))
            found << index;
    }
    return found;
}

} // namespace sky
