// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/skyposition.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <vector>

namespace sky {

// A star of the star file (scripts/make-stars.py): J2000 place in degrees, proper
// motion in milliarcseconds a year (the RA one already times cos Dec), V magnitude.
struct Star {
    SkyPosition position;
    float properMotionRa = 0;
    float properMotionDec = 0;
    float magnitude = 0;

    // The place `years` after J2000, moved along its proper motion.
    SkyPosition positionAfter(double years) const;
};

// The stars with a spatial index: declination bands of equal height, each cut into
// right-ascension cells of about the same width on the sky, so that a field reads only
// the cells it touches.
class StarCatalogue {
public:
    // An unreadable, truncated or malformed file gives an empty catalogue and the reason.
    static StarCatalogue read(const QString &path, QString *error);
    static StarCatalogue parse(QByteArrayView data, QString *error);
    // The index over stars given directly (tests, benchmarks).
    static StarCatalogue fromStars(std::vector<Star> stars);

    bool isEmpty() const { return m_stars.empty(); }
    int size() const { return int(m_stars.size()); }
    const Star &star(int index) const { return m_stars[std::size_t(index)]; }

    // The stars whose J2000 place lies within `radius` degrees of `centre` (withinRadius),
    // in the index's order; exactly those a scan of every star would find. None around a
    // place off the sky (isOnTheSky).
    QList<int> query(const SkyPosition &centre, double radius) const;
    // That scan of every star, the reference the index is held to (none off the sky too).
    QList<int> queryAll(const SkyPosition &centre, double radius) const;
    // How many cells the last query read (for the benchmarks and tests).
    int cellsRead() const { return m_cellsRead; }

private:
    void buildIndex();
    int cellOf(const SkyPosition &position) const;

    std::vector<Star> m_stars;
    std::vector<int> m_bandFirstCell; // per band, then one past the last cell
    std::vector<int> m_cellFirstStar; // per cell, then one past the last star
    std::vector<int> m_order;         // star indices, cell by cell
    mutable int m_cellsRead = 0;
};

} // namespace sky
