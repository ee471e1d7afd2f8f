// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/observinglist.h"

#include "sky/coordinatetext.h"

namespace night {

namespace {

constexpr QChar escape = u'\\';
constexpr QChar fieldSeparator = u'|';
constexpr QChar objectSeparator = u';';

QString escaped(const QString &name) {
    QString out;
    for (const QChar c : name) {
        if (c == escape || c == fieldSeparator || c == objectSeparator)
            out += escape;
        out += c;
    }
    return out;
}

// Splits at the unescaped separators, taking the escapes away.
QList<QStringList> split(const QString &text) {
    QList<QStringList> entries;
    QStringList fields;
    QString field;
    bool escaping = false;
    for (const QChar c : text) {
        if (escaping) {
            field += c;
            escaping = false;
        } else if (c == escape) {
            escaping = true;
        } else if (c == fieldSeparator) {
            fields << field;
            field.clear();
        } else if (c == objectSeparator) {
            fields << field;
            entries << fields;
            fields.clear();
            field.clear();
        } else {
            field += c;
        }
    }
    fields << field;
    if (!(fields.size() == 1 && fields.front().trimmed().isEmpty()))
        entries << fields;
    return entries;
}

} // namespace

QString listText(const QList<ListedObject> &objects) {
    QStringList entries;
    for (const ListedObject &object : objects) {
        entries << escaped(object.name.trimmed()) + fieldSeparator +
                       sky::rightAscensionText(object.place.ra) + fieldSeparator +
                       sky::declinationText(object.place.dec);
    }
    return entries.join(objectSeparator);
}

QList<ListedObject> parseList(const QString &text, int *unread) {
    QList<ListedObject> objects;
    int notRead = 0;
    for (const QStringList &fields : split(text)) {
        const std::optional<double> ra =
            fields.size() == 3 ? sky::parseRightAscension(fields[1]) : std::nullopt;
        const std::optional<double> dec =
            fields.size() == 3 ? sky::parseDeclination(fields[2]) : std::nullopt;
        if (!ra || !dec || fields[0].trimmed().isEmpty() || objects.size() >= mostListedObjects) {
            ++notRead;
            continue;
        }
        objects.append({fields[0].trimmed(), {*ra, *dec}});
    }
    if (unread)
        *unread = notRead;
    return objects;
}

bool addToList(QList<ListedObject> &objects, const ListedObject &object) {
    if (objects.size() >= mostListedObjects)
        return false;
    for (const ListedObject &listed : std::as_const(objects)) {
        if (listed.name == object.name)
            return false;
    }
    objects.append(object);
    return true;
}

} // namespace night
