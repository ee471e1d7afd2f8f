// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/fieldtable.h"

namespace calc {

namespace {
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}
} // namespace

QString fieldName(Field field) {
    return latin1(fieldInfo(field).control);
}

bool fieldFromName(QStringView name, Field *field) {
    for (const FieldInfo &row : fieldTable) {
        if (name == latin1(row.control)) {
            if (field)
                *field = row.field;
            return true;
        }
    }
    return false;
}

QString switchName(Switch button) {
    return latin1(switchInfo(button).control);
}

QString startText(Field field) {
    const std::string_view text = fieldInfo(field).startText;
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

QString startText(Field field, const Separators &separators) {
    QString text = startText(field);
    if (onFramingPage(field))
        text.replace(QLatin1Char(','), separators.decimal);
    return text;
}

} // namespace calc
