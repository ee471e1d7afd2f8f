// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetwindow.h"

#include <QMap>
#include <QStringList>

// The main window as the preset routines see it, over plain maps. It keeps the
// window's event rules and records, in order, every text change, mode switch,
// RadioGroup1Click and recalculation ("EditChange") they set off.
class FakeWindow : public presets::PresetWindow {
public:
    FakeWindow(); // the start texts and states of the window

    QString text(calc::Field field) const override;
    void setText(calc::Field field, const QString &text) override;
    bool isChecked(calc::Switch button) const override;
    int objectMode() const override;
    void setChecked(calc::Switch button, bool checked) override;
    void setObjectMode(int index) override;
    void objectModeClick() override;
    QString listText(presets::Kind kind) const override;
    void setListText(presets::Kind kind, const QString &text) override;
    QStringList listEntries(presets::Kind kind) const override;
    void setListEntries(presets::Kind kind, const presets::NameList &names) override;
    void setSaveEnabled(presets::Kind kind, bool enabled) override;
    void setDeleteEnabled(presets::Kind kind, bool enabled) override;

    bool saveEnabled(presets::Kind kind) const { return m_saveEnabled.value(kind); }
    bool deleteEnabled(presets::Kind kind) const { return m_deleteEnabled.value(kind); }
    // Sets a field's text as the test's starting point, running nothing.
    void preset(calc::Field field, const QString &text) { m_texts[field] = text; }
    // Takes the events recorded so far and starts a new record.
    QStringList takeLog();

private:
    QMap<calc::Field, QString> m_texts;
    QMap<calc::Switch, bool> m_checked;
    int m_objectMode = 0;
    QMap<presets::Kind, QString> m_listTexts;
    QMap<presets::Kind, QStringList> m_entries;
    QMap<presets::Kind, bool> m_saveEnabled;
    QMap<presets::Kind, bool> m_deleteEnabled;
    QStringList m_log;
};
