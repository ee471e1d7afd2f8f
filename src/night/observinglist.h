// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/skyposition.h"

#include <QList>
#include <QString>

#include <optional>

namespace night {

// One object of an observing list: its name as the list shows it, and its J2000 place.
struct ListedObject {
    QString name;
    sky::SkyPosition place;
    bool operator==(const ListedObject &) const = default;
};

// The most objects a list holds: enough for several nights, few enough to chart and to
// keep in one settings value.
inline constexpr int mostListedObjects = 200;

// A list as the settings file keeps it, one value: "name|00h42m44s|+41°16′09″" for each
// object, separated by ";", with "\", "|" and ";" of a name escaped by a "\".
QString listText(const QList<ListedObject> &objects);
// The objects of such a value; entries that do not read are left out (counted in
// `unread` when given), as are those beyond the most a list holds.
QList<ListedObject> parseList(const QString &text, int *unread = nullptr);

// The list with the object added at its end, unless an object of the same name is
// already on it; false when the list is full or holds it.
bool addToList(QList<ListedObject> &objects, const ListedObject &object);

} // namespace night
