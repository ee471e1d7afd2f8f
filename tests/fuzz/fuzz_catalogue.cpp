// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the deep-sky catalogue's reader, its search by name and its search around
// a place, on arbitrary bytes as the catalogue file.
//
// Input: 24 bytes of a place and a radius, three doubles as their bits (so NaN, the
// infinities and the largest numbers come too), a length byte and a search text, then
// the file's bytes.
// - Reading any bytes gives a catalogue, or an empty one and a reason; never half one.
// - The objects near a place of the sky are exactly those a scan of every object finds,
//   the radius included (any radius: negative, NaN or infinite too); each object is near
//   its own place. Around the place as given (beyond the poles, NaN, infinite), nothing
//   breaks.
// - A search gives at most the limit asked for, each object once; the designation of an
//   object found by name finds it again.
#include "fuzzinput.h"
#include "sky/catalogue.h"
#include "skyplace.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdint>

using fuzz::check;

namespace {

struct Input {
    sky::SkyPosition centre;
    double radius = 0;
    QString query;
    QByteArray file;
};

Input parse(const std::uint8_t *data, std::size_t size) {
    fuzz::InputBytes bytes(data, size);
    Input input;
    input.centre.ra = bytes.number();
    input.centre.dec = bytes.number();
    input.radius = bytes.number();
    input.query = QString::fromUtf8(bytes.take(bytes.byte()));
    input.file = bytes.rest();
    return input;
}

QList<int> scan(const sky::Catalogue &catalogue, const sky::SkyPosition &centre, double radius) {
    QList<int> found;
    for (int index = 0; index < catalogue.size(); ++index) {
        if (sky::withinRadius(centre, catalogue.object(index).position, radius))
            found << index;
    }
    return found;
}

void checkNear(const sky::Catalogue &catalogue, const sky::SkyPosition &centre, double radius) {
    const QList<int> near = catalogue.near(centre, radius);
    check(near == scan(catalogue, centre, radius), "the objects near a place are a scan's");
}

void checkSearch(const sky::Catalogue &catalogue, const QString &query) {
    constexpr int limit = 20;
    const QList<int> found = catalogue.search(query, limit);
    check(found.size() <= limit, "a search gives at most its limit");
    QList<int> distinct = found;
    std::sort(distinct.begin(), distinct.end());
    check(std::adjacent_find(distinct.begin(), distinct.end()) == distinct.end(),
          "a search gives each object once");
    for (int index : found)
        check(index >= 0 && index < catalogue.size(), "a search gives objects of the catalogue");
    if (!found.isEmpty()) {
        const sky::DeepSkyObject &first = catalogue.object(found.first());
        check(catalogue.find(first.name) >= 0, "an object's designation finds an object");
        // A designation of punctuation alone has no key to search by.
        if (!sky::Catalogue::searchKey(first.name).isEmpty())
            check(!catalogue.search(first.name, limit).isEmpty(),
                  "an object's designation finds it");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const Input input = parse(data, size);
    QString error;
    const sky::Catalogue catalogue = sky::Catalogue::parse(input.file, &error);
    check(catalogue.isEmpty() != error.isEmpty(), "an empty catalogue, and only one, says why");
    if (catalogue.isEmpty())
        return 0;
    catalogue.near(input.centre, input.radius);
    checkNear(catalogue, fuzz::onTheSky(input.centre), input.radius);
    for (int index = 0; index < std::min(catalogue.size(), 8); ++index) {
        const sky::SkyPosition &place = catalogue.object(index).position;
        check(catalogue.near(place, 0).contains(index), "an object is near its own place");
        checkNear(catalogue, place, std::abs(input.radius));
    }
    checkSearch(catalogue, input.query);
    return 0;
}
