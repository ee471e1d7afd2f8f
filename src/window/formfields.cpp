// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/formfields.h"

#include "widgets/combobox.h"
#include "widgets/radiogroup.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include <utility>

FormFields::FormFields(const FormControls &controls, std::function<void()> objectModeClick)
    : m_controls(controls)
    , m_objectModeClick(std::move(objectModeClick)) {}

void FormFields::setHeldInputHandler(std::function<void()> handler) {
    m_heldInputChanged = std::move(handler);
}

void FormFields::setBeforeSwitchHandler(std::function<void()> handler) {
    m_beforeSwitch = std::move(handler);
}

void FormFields::attach(calc::Field field, QLineEdit *edit) {
    // Before the text: a box cuts what is longer than it holds.
    edit->setMaxLength(calc::longestText(field));
    edit->setText(std::exchange(m_heldTexts[std::size_t(field)], QString()));
    m_controls.edits[std::size_t(field)] = edit;
}

QString FormFields::text(calc::Field field) const {
    if (const QLineEdit *e = edit(field))
        return e->text();
    return m_heldTexts[std::size_t(field)];
}

void FormFields::setText(calc::Field field, const QString &text) {
    if (QLineEdit *e = edit(field)) {
        e->setText(text); // QLineEdit signals only a real change
        return;
    }
    QString &held = m_heldTexts[std::size_t(field)];
    if (held == text)
        return;
    held = text;
    if (isInput(field) && m_heldInputChanged)
        m_heldInputChanged();
}

bool FormFields::isChecked(calc::Switch button) const {
    return radio(button)->isChecked();
}

int FormFields::objectMode() const {
    return m_controls.objectMode->itemIndex();
}

void FormFields::setChecked(calc::Switch button, bool checked) {
    QRadioButton *b = radio(button);
    if (checked != b->isChecked() && m_beforeSwitch)
        m_beforeSwitch();
    if (checked || !b->isChecked()) {
        b->setChecked(checked);
        return;
    }
    // Unchecking alone leaves the pair with nothing checked and runs no handler.
    b->setAutoExclusive(false);
    b->setChecked(false);
    b->setAutoExclusive(true);
}

void FormFields::setObjectMode(int index) {
    m_controls.objectMode->setItemIndex(index);
}

void FormFields::objectModeClick() {
    m_objectModeClick();
}

QString FormFields::listText(presets::Kind kind) const {
    return presetControls(kind).list->currentText();
}

void FormFields::setListText(presets::Kind kind, const QString &text) {
    presetControls(kind).list->setTextSilently(text);
}

QStringList FormFields::listEntries(presets::Kind kind) const {
    return presetControls(kind).list->items();
}

bool FormFields::listHolds(presets::Kind kind, const QString &name) const {
    return presetControls(kind).list->holds(name);
}

void FormFields::setListEntries(presets::Kind kind, const presets::NameList &names) {
    presetControls(kind).list->setSortedItems(names);
}

void FormFields::setSaveEnabled(presets::Kind kind, bool enabled) {
    presetControls(kind).save->setEnabled(enabled);
}

void FormFields::setDeleteEnabled(presets::Kind kind, bool enabled) {
    presetControls(kind).erase->setEnabled(enabled);
}
