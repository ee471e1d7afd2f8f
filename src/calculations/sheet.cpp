// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/sheet.h"

#include "calculations/numbertext.h"

#include <algorithm>
#include <stdexcept>

namespace calc {

Sheet::Sheet(FieldAccess &fields, const Separators &separators)
    : m_fields(fields)
    , m_separators(separators) {}

Extended Sheet::value(Field field) const {
    const std::optional<long double> number = parseNumber(m_fields.text(field), m_separators);
    if (!number)
        throw Failure(Failure::Kind::UnreadableText);
    return *number;
}

bool Sheet::isOutput(Field field) const {
    return std::find(m_outputs.begin(), m_outputs.end(), field) != m_outputs.end() &&
           !m_fields.isInput(field);
}

void Sheet::write(Field field, const QString &text) {
    if (!isOutput(field))
        throw std::logic_error("a calculation block writes a field that is not its output");
    m_fields.setText(field, text);
}

void Sheet::writeFixed(Field field, Extended value, int decimals) {
    write(field, formatFixed(value.value(), decimals, m_separators));
}

void Sheet::writeGeneral(Field field, Extended value) {
    write(field, formatGeneral(value.value(), m_separators));
}

void Sheet::writeInteger(Field field, qint32 value) {
    write(field, formatInteger(value));
}

void Sheet::writeText(Field field, const QString &text) {
    write(field, text);
}

void Sheet::empty(Field field) {
    write(field, QString());
}

} // namespace calc
