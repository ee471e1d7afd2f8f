// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/namelist.h"

namespace presets {

void NameList::append(QByteArrayView name) {
    m_bytes.append(name);
    m_ends.push_back(m_bytes.size());
}

QByteArrayView NameList::bytesAt(qsizetype index) const {
    const qsizetype start = index > 0 ? m_ends[std::size_t(index - 1)] : 0;
    return QByteArrayView(m_bytes).sliced(start, m_ends[std::size_t(index)] - start);
}

QString NameList::at(qsizetype index) const {
    return decodeText(bytesAt(index), m_encoding);
}

// An encoding names one text by one sequence of bytes, so bytes compare as texts do.
bool NameList::contains(const QString &name) const {
    QByteArray encoded;
    QString unencodable;
    if (!encodeText(name, m_encoding, &encoded, &unencodable))
        return false;
    for (qsizetype i = 0; i < size(); ++i) {
        if (bytesAt(i) == encoded)
            return true;
    }
    return false;
}

QStringList NameList::toStringList() const {
    QStringList names;
    names.reserve(size());
    for (qsizetype i = 0; i < size(); ++i)
        names.append(at(i));
    return names;
}

} // namespace presets
