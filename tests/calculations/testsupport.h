#pragma once

#include "fieldtexts.h"
#include "separators.h"

#include <QMetaType>
#include <QStringList>

Q_DECLARE_METATYPE(long double)
Q_DECLARE_METATYPE(calc::Separators)

namespace testsupport {

// The two separator pairs the tables run under.
inline const calc::Separators commaSpace{QLatin1Char(','), QLatin1Char(' ')};
inline const calc::Separators pointComma{QLatin1Char('.'), QLatin1Char(',')};

// Table texts are written with ',' for the decimal separator, '_' for the thousands
// separator and '.' for the decimal mark that the pair does not use; this puts in the
// pair under test.
QString localized(QString text, const calc::Separators &separators);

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
