// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"

#include <array>

namespace calc {

// Field texts and mode switches held in plain memory: the recalculation run away
// from any window.
class FieldTexts : public FieldAccess {
public:
    // The texts and modes of a freshly built main window, outputs empty: the start
    // texts as the table writes them, or with the given decimal separator.
    static FieldTexts startUp();
    static FieldTexts startUp(const Separators &separators);

    QString text(Field field) const override;
    void setText(Field field, const QString &text) override;
    bool isChecked(Switch button) const override;
    int objectMode() const override;

    // Checking a switch unchecks its partner, as in the window.
    void setChecked(Switch button, bool checked);
    void setObjectMode(int index);

private:
    std::array<QString, fieldCount> m_texts;
    std::array<bool, switchCount> m_checked{};
    int m_objectMode = 0;
};

} // namespace calc
