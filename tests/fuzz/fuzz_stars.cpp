// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the star file's reader and the stars' index, on arbitrary bytes.
//
// Input: 24 bytes of a place and a radius, three doubles as their bits (so NaN, the
// infinities and the largest numbers come too), then the file's bytes.
// - Reading any bytes gives the stars, or none and a reason; never part of them.
// - The same bytes read as star records behind a header that counts them (the stars
//   then lie anywhere, the poles and RA 0 h included): a query around a place of the sky
//   finds exactly what a scan of every star finds, the radius included, and reads no
//   more cells than the index has; each star is found around its own place. Around the
//   place as given (beyond the poles, NaN, infinite), nothing breaks.
#include "fuzzinput.h"
#include "sky/stars.h"
#include "skyplace.h"

#include <QByteArray>
#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>

using fuzz::check;

namespace {

constexpr qsizetype recordSize = 14;

QList<int> sorted(QList<int> list) {
    std::sort(list.begin(), list.end());
    return list;
}

// Records of the star file, each place brought into the sky's range: RA in
// milliarcseconds below 360°, Dec within ±90°.
QByteArray countedFile(const QByteArray &records) {
    const quint32 count = quint32(records.size() / recordSize);
    QByteArray file("VPSTARS1");
    char word[4];
    qToLittleEndian<quint32>(count, word);
    file.append(word, 4);
    qToLittleEndian<quint32>(0, word);
    file.append(word, 4);
    for (quint32 i = 0; i < count; ++i) {
        char record[recordSize];
        std::memcpy(record, records.constData() + i * recordSize, recordSize);
        const quint32 ra = qFromLittleEndian<quint32>(record) % 1296000000u;
        const qint32 dec = qint32(qFromLittleEndian<quint32>(record + 4) % 648000001u) - 324000000;
        qToLittleEndian<qint32>(qint32(ra), record);
        qToLittleEndian<qint32>(dec, record + 4);
        file.append(record, recordSize);
    }
    return file;
}

// Every cell of the index: those the whole sky reads.
int cellCount(const sky::StarCatalogue &stars) {
    stars.query({0, 0}, 180);
    return stars.cellsRead();
}

void checkQuery(const sky::StarCatalogue &stars, const sky::SkyPosition &centre, double radius) {
    const QList<int> found = sorted(stars.query(centre, radius));
    const int read = stars.cellsRead();
    check(found == sorted(stars.queryAll(centre, radius)), "a query finds what a scan finds");
    check(read <= cellCount(stars), "a query reads no more cells than the index has");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    fuzz::InputBytes input(data, size);
    sky::SkyPosition centre;
    centre.ra = input.number();
    centre.dec = input.number();
    const double radius = input.number();
    const QByteArray bytes = input.rest();

    QString error;
    const sky::StarCatalogue asFile = sky::StarCatalogue::parse(bytes, &error);
    check(asFile.isEmpty() != error.isEmpty(), "no stars, and only then, says why");
    asFile.query(centre, radius);

    const sky::StarCatalogue stars = sky::StarCatalogue::parse(countedFile(bytes), &error);
    check(stars.size() == int(bytes.size() / recordSize), "every counted record is a star");
    if (stars.isEmpty())
        return 0;
    stars.query(centre, radius);
    checkQuery(stars, fuzz::onTheSky(centre), radius);
    for (int index = 0; index < std::min(stars.size(), 8); ++index) {
        const sky::SkyPosition &place = stars.star(index).position;
        check(stars.query(place, 0).contains(index), "a star is found around its own place");
        checkQuery(stars, place, std::abs(radius));
    }
    return 0;
}
