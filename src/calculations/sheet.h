// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/extended.h"
#include "calculations/fieldaccess.h"
#include "calculations/separators.h"

#include <span>

namespace calc {

// The recalculation's view of the window during one pass: every operand is parsed
// from its field at each use, every result written back as text at once.
class Sheet {
public:
    Sheet(FieldAccess &fields, const Separators &separators);

    // Throws Failure when the text is not a number.
    Extended value(Field field) const;
    bool isChecked(Switch button) const { return m_fields.isChecked(button); }
    bool isDeepSky() const { return m_fields.objectMode() == 1; }
    // The fields as they read now, and the separators, for a block that works on texts.
    const FieldAccess &fields() const { return m_fields; }
    const Separators &separators() const { return m_separators; }

    // The fields that writes may reach: the running block's outputs in the current
    // modes. A write anywhere else is a fault of the block (std::logic_error).
    void setOutputs(std::span<const Field> outputs) { m_outputs = outputs; }
    bool isOutput(Field field) const;

    void writeFixed(Field field, Extended value, int decimals);
    void writeGeneral(Field field, Extended value);
    void writeInteger(Field field, qint32 value);
    // A text already written by the program's number rules, or a word.
    void writeText(Field field, const QString &text);
    void empty(Field field);

private:
    void write(Field field, const QString &text);

    FieldAccess &m_fields;
    const Separators &m_separators;
    std::span<const Field> m_outputs;
};

} // namespace calc
