// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/combobox.h"

#include "widgets/sortednames.h"

#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

namespace {
// Qt gives an editable list's edit box an inline completer unless the box has one
// already. A list's text is what the user typed: no completion may add to it, so the box
// is lent this one while Qt takes it, and never keeps a completer.
QCompleter *lentCompleter() {
    static QPointer<QCompleter> completer;
    if (!completer)
        completer = new QCompleter(qApp);
    return completer;
}
} // namespace

// Editable from the start, with an edit box of its own and no completer. The drop-down
// is made when it is first needed.
TComboBox::TComboBox(QWidget *parent)
    : QComboBox(parent)
    , m_names(new SortedNames(this)) {
    setModel(m_names);
    auto *edit = new QLineEdit(this);
    edit->setPalette(palette());
    edit->setCompleter(lentCompleter());
    setLineEdit(edit);
    edit->setCompleter(nullptr);
    connect(this, &QComboBox::editTextChanged, this, &TComboBox::onEditTextChanged);
    connect(this, &QComboBox::activated, this, &TComboBox::onActivated);
}

void TComboBox::setTextSilently(const QString &text) {
    m_silent = true;
    setEditText(text);
    m_silent = false;
}

void TComboBox::setSortedItems(const presets::NameList &names) {
    const QString text = currentText();
    m_silent = true;
    m_names->setNames(names);
    setCurrentIndex(-1); // the reset made the first entry current: no entry is chosen
    setEditText(text);
    m_silent = false;
}

QStringList TComboBox::items() const {
    return m_names->names();
}

bool TComboBox::holds(const QString &name) const {
    return m_names->holds(name);
}

// Qt hides the drop-down just before it reports the picked entry as activated.
// Closing it without a pick (Escape, a click outside) is forgotten at the next turn
// of the event loop.
void TComboBox::hidePopup() {
    m_pickingFromPopup = true;
    m_changedWhilePicking = false;
    QComboBox::hidePopup();
    QTimer::singleShot(0, this, [this] { m_pickingFromPopup = false; });
}

void TComboBox::onEditTextChanged() {
    if (m_silent)
        return;
    m_changedWhilePicking = true;
    Q_EMIT changed();
}

// Picking the entry that the text already shows changes no text: that pick alone is
// reported here. Qt also reports Return and leaving the field as activated when the
// text names an entry; those are no pick.
void TComboBox::onActivated() {
    const bool pickedUnchanged = m_pickingFromPopup && !m_changedWhilePicking;
    m_pickingFromPopup = false;
    if (pickedUnchanged)
        Q_EMIT changed();
}
