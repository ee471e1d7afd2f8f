// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"
#include "presets/ini/namelist.h"
#include "presets/kindtable.h"

#include <QString>
#include <QStringList>

namespace presets {

// What the preset routines see of the main window. Every setter follows the window's
// event rules.
class PresetWindow : public calc::FieldAccess {
public:
    // Inherited: text(Field) and setText(Field, text), where a DIFFERENT text runs the
    // field's change handler (a recalculation if it is an input field) and the same
    // text runs nothing; isChecked(Switch); objectMode().

    // Checking an unchecked button unchecks its pair partner, then runs the pair's
    // mode switch; anything else runs nothing.
    virtual void setChecked(calc::Switch button, bool checked) = 0;
    // Another index runs RadioGroup1Click (relabel and recalculation).
    virtual void setObjectMode(int index) = 0;
    // RadioGroup1Click, called directly.
    virtual void objectModeClick() = 0;
    virtual QString listText(Kind kind) const = 0;
    // Runs nothing.
    virtual void setListText(Kind kind, const QString &text) = 0;
    // In displayed (sorted) order.
    virtual QStringList listEntries(Kind kind) const = 0;
    // Whether the entries hold the name (case counts); a window may answer it without
    // putting its entries in order.
    virtual bool listHolds(Kind kind, const QString &name) const {
        return listEntries(kind).contains(name, Qt::CaseSensitive);
    }
    // Replaces the entries and keeps the text; the window sorts them.
    virtual void setListEntries(Kind kind, const NameList &names) = 0;
    virtual void setSaveEnabled(Kind kind, bool enabled) = 0;
    virtual void setDeleteEnabled(Kind kind, bool enabled) = 0;
};

} // namespace presets
