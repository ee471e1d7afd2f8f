// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/bodynames.h"

#include "sky/catalogue.h"

#include <QCoreApplication>

namespace sky {

namespace {

// In the order of Body; French, as the interface's texts are, and English, which a
// search also knows whatever the interface's language.
constexpr const char *frenchNames[bodyCount] = {
    QT_TRANSLATE_NOOP("sky::BodyNames", "Soleil"),  QT_TRANSLATE_NOOP("sky::BodyNames", "Lune"),
    QT_TRANSLATE_NOOP("sky::BodyNames", "Mercure"), QT_TRANSLATE_NOOP("sky::BodyNames", "Vénus"),
    QT_TRANSLATE_NOOP("sky::BodyNames", "Mars"),    QT_TRANSLATE_NOOP("sky::BodyNames", "Jupiter"),
    QT_TRANSLATE_NOOP("sky::BodyNames", "Saturne"), QT_TRANSLATE_NOOP("sky::BodyNames", "Uranus"),
    QT_TRANSLATE_NOOP("sky::BodyNames", "Neptune")};
constexpr const char *englishNames[bodyCount] = {"Sun",     "Moon",   "Mercury", "Venus",  "Mars",
                                                 "Jupiter", "Saturn", "Uranus",  "Neptune"};

} // namespace

QString bodyName(Body body) {
    return QCoreApplication::translate("sky::BodyNames", frenchNames[int(body)]);
}

QList<Body> bodiesNamed(QStringView query) {
    const QString key = Catalogue::searchKey(query);
    QList<Body> found;
    if (key.isEmpty())
        return found;
    for (int i = 0; i < bodyCount; ++i) {
        const auto body = Body(i);
        if (Catalogue::searchKey(bodyName(body)).startsWith(key) ||
            Catalogue::searchKey(QString::fromLatin1(englishNames[i])).startsWith(key) ||
            Catalogue::searchKey(QString::fromUtf8(frenchNames[i])).startsWith(key))
            found << body;
    }
    return found;
}

} // namespace sky
