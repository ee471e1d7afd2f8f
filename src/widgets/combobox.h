// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/namelist.h"

#include <QComboBox>
#include <QStringList>

class SortedNames;

// An editable drop-down list whose change signal follows the user's actions, not
// Qt's text notifications: changed() is emitted once for each real change of the
// text by the user (typing, the arrow keys, the wheel, picking another entry) and
// once for each entry picked in the drop-down, even the one the text already shows.
// Texts and entries set by the program emit nothing, nor does Return or leaving the
// field with a name that the entries hold.
class TComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit TComboBox(QWidget *parent = nullptr);

    // Sets the text, running nothing.
    void setTextSilently(const QString &text);
    // Replaces the entries, shown in the locale's alphabetical order; the text stays.
    void setSortedItems(const presets::NameList &names);
    // In that order.
    QStringList items() const;
    // Whether an entry is the name, without putting the entries in order.
    bool holds(const QString &name) const;

    void hidePopup() override;

Q_SIGNALS:
    void changed();

private:
    void onEditTextChanged();
    void onActivated();

    SortedNames *m_names;
    bool m_silent = false;
    bool m_pickingFromPopup = false;
    bool m_changedWhilePicking = false;
};
