// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

#include <vector>

namespace presets {

// Names listed from a settings file, kept as the file's bytes and each decoded when
// read: a file of a hundred thousand presets fills its lists at start without making
// a text for each name, until a list is shown. The list keeps its own copy of the
// bytes, whatever becomes of the file.
class NameList {
public:
    NameList() = default;
    explicit NameList(Encoding encoding)
        : m_encoding(encoding) {}

    // A name in the list's encoding.
    void append(QByteArrayView name);

    qsizetype size() const { return qsizetype(m_ends.size()); }
    bool isEmpty() const { return m_ends.empty(); }
    QString at(qsizetype index) const;
    // Case counts.
    bool contains(const QString &name) const;
    QStringList toStringList() const;

private:
    QByteArrayView bytesAt(qsizetype index) const;

    QByteArray m_bytes;
    std::vector<qsizetype> m_ends; // where each name ends in m_bytes
    Encoding m_encoding = Encoding::Utf8;
};

} // namespace presets
