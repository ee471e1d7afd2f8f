// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/fieldtexts.h"

namespace calc {

FieldTexts FieldTexts::startUp() {
    return startUp(Separators{QLatin1Char(','), QLatin1Char(' ')});
}

FieldTexts FieldTexts::startUp(const Separators &separators) {
    FieldTexts fields;
    for (const FieldInfo &row : fieldTable)
        fields.setText(row.field, startText(row.field, separators));
    for (const SwitchInfo &row : switchTable)
        fields.m_checked[std::size_t(row.button)] = row.checkedAtStart;
    return fields;
}

QString FieldTexts::text(Field field) const {
    return m_texts[std::size_t(field)];
}

void FieldTexts::setText(Field field, const QString &text) {
    m_texts[std::size_t(field)] = text;
}

bool FieldTexts::isChecked(Switch button) const {
    return m_checked[std::size_t(button)];
}

int FieldTexts::objectMode() const {
    return m_objectMode;
}

void FieldTexts::setChecked(Switch button, bool checked) {
    m_checked[std::size_t(button)] = checked;
    if (checked)
        m_checked[std::size_t(partner(button))] = false;
}

void FieldTexts::setObjectMode(int index) {
    m_objectMode = index;
}

} // namespace calc
