#include "sheet.h"

#include "numbertext.h"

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

void Sheet::writeFixed(Field field, Extended value, int decimals) {
    m_fields.setText(field, formatFixed(value.value(), decimals, m_separators));
}

void Sheet::writeGeneral(Field field, Extended value) {
    m_fields.setText(field, formatGeneral(value.value(), m_separators));
}

void Sheet::writeInteger(Field field, qint32 value) {
    m_fields.setText(field, formatInteger(value));
}

void Sheet::empty(Field field) {
    m_fields.setText(field, QString());
}

} // namespace calc
