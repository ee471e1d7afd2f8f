// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"

#include "calculations/fieldtexts.h"

#include <utility>

using calc::Field;
using calc::Switch;
using presets::Kind;

// The window as it is built: the same start texts and modes as the engine's own, the
// framing page's numbers with the user's decimal separator.
FakeWindow::FakeWindow() {
    const calc::FieldTexts start = calc::FieldTexts::startUp(calc::localeSeparators());
    for (const calc::FieldInfo &row : calc::fieldTable)
        m_texts[row.field] = start.text(row.field);
    for (const calc::SwitchInfo &row : calc::switchTable)
        m_checked[row.button] = start.isChecked(row.button);
    for (Kind kind : presets::allKinds()) {
        m_saveEnabled[kind] = true;
        m_deleteEnabled[kind] = true;
    }
}

QString FakeWindow::text(Field field) const {
    return m_texts.value(field);
}

void FakeWindow::setText(Field field, const QString &text) {
    if (m_texts.value(field) == text)
        return;
    m_texts[field] = text;
    m_log << calc::fieldName(field) + u'=' + text;
    if (isInput(field))
        m_log << QStringLiteral("EditChange");
}

bool FakeWindow::isChecked(Switch button) const {
    return m_checked.value(button);
}

int FakeWindow::objectMode() const {
    return m_objectMode;
}

void FakeWindow::setChecked(Switch button, bool checked) {
    if (m_checked.value(button) == checked)
        return;
    m_checked[button] = checked;
    if (!checked)
        return;
    m_checked[calc::partner(button)] = false;
    const bool focal =
        button == calc::mode::focalLengthEntered || button == calc::mode::focalRatioEntered;
    m_log << calc::switchName(button)
          << (focal ? QStringLiteral("RadioButton11Click") : QStringLiteral("RadioButtonClick"));
}

void FakeWindow::setObjectMode(int index) {
    if (m_objectMode == index)
        return;
    m_objectMode = index;
    m_log << QStringLiteral("RadioGroup1=%1").arg(index);
    objectModeClick();
}

void FakeWindow::objectModeClick() {
    m_log << QStringLiteral("RadioGroup1Click") << QStringLiteral("EditChange");
}

QString FakeWindow::listText(Kind kind) const {
    return m_listTexts.value(kind);
}

void FakeWindow::setListText(Kind kind, const QString &text) {
    m_listTexts[kind] = text;
}

QStringList FakeWindow::listEntries(Kind kind) const {
    return m_entries.value(kind);
}

void FakeWindow::setListEntries(Kind kind, const presets::NameList &names) {
    QStringList sorted = names.toStringList();
    sorted.sort();
    m_entries[kind] = sorted;
}

void FakeWindow::setSaveEnabled(Kind kind, bool enabled) {
    m_saveEnabled[kind] = enabled;
}

void FakeWindow::setDeleteEnabled(Kind kind, bool enabled) {
    m_deleteEnabled[kind] = enabled;
}

QStringList FakeWindow::takeLog() {
    return std::exchange(m_log, {});
}
