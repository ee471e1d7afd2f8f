// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtexts.h"
#include "calculations/separators.h"

#include <QMetaType>
#include <QStringList>
#include <QTest>

Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(calc::Separators)

namespace testsupport {

// The two separator pairs the tables run under.
inline const calc::Separators commaSpace{QLatin1Char(','), QLatin1Char(' ')};
inline const calc::Separators pointComma{QLatin1Char('.'), QLatin1Char(',')};

// Table texts are written with ',' for the decimal separator, '_' for the thousands
// separator and '^' for the decimal mark that the pair does not use; this puts in the
// pair under test.
QString localized(QString text, const calc::Separators &separators);

// Adds a QTest row under each separator pair, the pair first; the row name tells the pair.
template <typename... Values> void addBothPairs(const QByteArray &name, const Values &...values) {
    for (const calc::Separators &pair : {commaSpace, pointComma}) {
        const QByteArray row = name + " [" + QString(pair.decimal).toLatin1() + "]";
        ((QTest::newRow(row.constData()) << pair) << ... << values);
    }
}

// "Edit111=125;Edit121=" as (field, text) pairs; an unknown field name fails the test.
QList<std::pair<calc::Field, QString>> fieldTexts(const QString &list);

// FieldTexts that also records every write, in order, as "Edit123=50,00".
class RecordingFields : public calc::FieldTexts {
public:
    explicit RecordingFields(const calc::FieldTexts &start)
        : calc::FieldTexts(start) {}
    void setText(calc::Field field, const QString &text) override;
    QStringList writes;
};

} // namespace testsupport
