// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testsupport.h"

#include <QTest>

namespace testsupport {

QString localized(QString text, const calc::Separators &separators) {
    const QChar otherMark = separators.decimal == u',' ? u'.' : u',';
    for (QChar &c : text) {
        if (c == u',')
            c = separators.decimal;
        else if (c == u'_')
            c = separators.thousands;
        else if (c == u'^')
            c = otherMark;
    }
    return text;
}

QList<std::pair<calc::Field, QString>> fieldTexts(const QString &list) {
    QList<std::pair<calc::Field, QString>> result;
    for (const QString &item : list.split(u';', Qt::SkipEmptyParts)) {
        const qsizetype equals = item.indexOf(u'=');
        calc::Field field{};
        if (equals < 0 || !calc::fieldFromName(QStringView(item).left(equals), &field)) {
            QTest::qFail(qPrintable(QStringLiteral("bad field in table: ") + item), __FILE__,
                         __LINE__);
            return {};
        }
        result.append({field, item.mid(equals + 1)});
    }
    return result;
}

void RecordingFields::setText(calc::Field field, const QString &text) {
    writes.append(calc::fieldName(field) + u'=' + text);
    calc::FieldTexts::setText(field, text);
}

} // namespace testsupport
