// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/framefit.h"
#include "sky/skyposition.h"

#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

namespace sky {

// One deep-sky object of the catalogue file (scripts/make-catalogue.py). Sizes in
// arcminutes and angles in degrees; NaN where the catalogue does not know.
struct DeepSkyObject {
    QString name; // "NGC 224", "IC 434", "C 14"
    QString type; // OpenNGC's: "G", "OCl", "HII" ...
    SkyPosition position;
    double majorAxis = 0;
    double minorAxis = 0;
    double positionAngle = 0; // of the major axis, north through east
    double magnitude = 0;
    QChar magnitudeBand; // 'V' or 'B', null when unknown
    double surfaceBrightness = 0;
    QStringList otherNames;  // "M 31", "C 65", a duplicate's "IC 11"
    QStringList commonNames; // "Andromeda Galaxy"

    // Its outline, as the picture, the fit, the panels and tonight's targets all take it
    // (arcminutes; a major axis of 0 when its size is unknown).
    ObjectShape shape() const;
    // The name a user knows it by first: its Messier or Caldwell number, else its own.
    QString shortName() const;
    // "M 31 · NGC 224 · Andromeda Galaxy", as the completer offers it.
    QString label() const;
};

// The deep-sky catalogue, read whole from its file and searched by any of its names.
class Catalogue {
public:
    // Reads a catalogue file. An unreadable or malformed file gives an empty catalogue
    // and the reason in `error` (never a partial one).
    static Catalogue read(const QString &path, QString *error);
    static Catalogue parse(QByteArrayView data, QString *error);

    bool isEmpty() const { return m_objects.empty(); }
    int size() const { return int(m_objects.size()); }
    const DeepSkyObject &object(int index) const { return m_objects[std::size_t(index)]; }

    // The objects whose designation ("M31", "m 31", "NGC 224", "NGC224", "NGC 0224")
    // or common name (any word's start: "Andromeda", "orion") the query begins, best
    // first: an exact designation, then designations that begin so, then names; among
    // equals, the brighter first. At most `limit` of them.
    QList<int> search(QStringView query, int limit = 20) const;
    // The object of exactly this designation or label, or -1.
    int find(QStringView name) const;
    // The objects whose centre lies within `radius` degrees of `centre`, the radius
    // included (withinRadius).
    QList<int> near(const SkyPosition &centre, double radius) const;

    // Case, blanks, accents, punctuation and leading zeros of numbers set aside:
    // "NGC 0224" and "ngc224" give the same key.
    static QString searchKey(QStringView text);

private:
    struct Key {
        QString text;
        int object;
        int rank; // 0 designation, 1 common name from its start, 2 from a later word
    };
    std::vector<DeepSkyObject> m_objects;
    std::vector<Key> m_keys;
    std::vector<std::pair<double, int>> m_byDeclination; // (declination, object), sorted
};

} // namespace sky
