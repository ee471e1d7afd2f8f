// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"

#include <QString>

namespace calc {

// What the recalculation sees of the window: field texts by name and the mode
// controls, over the window's widgets or over texts held in memory (FieldTexts).
class FieldAccess {
public:
    virtual ~FieldAccess() = default;
    virtual QString text(Field field) const = 0;
    virtual void setText(Field field, const QString &text) = 0;
    virtual bool isChecked(Switch button) const = 0;
    // Item index of the object mode group: 0 planetary, 1 deep sky, -1 none.
    virtual int objectMode() const = 0;

    // Whether the field is an input in the current modes.
    bool isInput(Field field) const {
        return calc::isInput(field, [this](Switch button) { return isChecked(button); });
    }
};

} // namespace calc
