// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetwindow.h"

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QRadioButton;
class TComboBox;
class TRadioGroup;

// The list and the two buttons of one preset kind.
struct PresetControls {
    TComboBox *list = nullptr;
    QPushButton *save = nullptr;
    QPushButton *erase = nullptr;
};

// The main window's controls, bound by the window from its typed members in the
// order of the field, switch and kind tables. The framing page's edit boxes are
// missing (null) until that page is built.
struct FormControls {
    std::array<QLineEdit *, calc::fieldCount> edits{};
    std::array<QRadioButton *, calc::switchCount> switches{};
    std::array<PresetControls, presets::kindCount> presets{};
    TRadioGroup *objectMode = nullptr;
};

// The main window's controls as the recalculation and the preset lists see them.
// Every write goes to the widget itself, so the window's own handlers run exactly
// as they would for the user: a changed input text recalculates, checking a radio
// button switches the mode, another object mode relabels the panel.
// A field whose page is not built yet keeps its text here, under the same rules: a
// different text in an input runs the held-input handler, as its change handler would.
class FormFields : public presets::PresetWindow {
public:
    FormFields(const FormControls &controls, std::function<void()> objectModeClick);

    // Null while the field's page is not built.
    QLineEdit *edit(calc::Field field) const { return m_controls.edits[std::size_t(field)]; }
    // Runs when a held input text changes; none is set while the window is being built.
    void setHeldInputHandler(std::function<void()> handler);
    // Runs before a switch's state changes, while the old roles still hold.
    void setBeforeSwitchHandler(std::function<void()> handler);
    // The page's edit box becomes the field: it takes the field's longest text
    // (calc::longestText) and the held text, running nothing.
    void attach(calc::Field field, QLineEdit *edit);
    QRadioButton *radio(calc::Switch button) const {
        return m_controls.switches[std::size_t(button)];
    }
    const PresetControls &presetControls(presets::Kind kind) const {
        return m_controls.presets[std::size_t(kind)];
    }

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
    bool listHolds(presets::Kind kind, const QString &name) const override;
    void setListEntries(presets::Kind kind, const presets::NameList &names) override;
    void setSaveEnabled(presets::Kind kind, bool enabled) override;
    void setDeleteEnabled(presets::Kind kind, bool enabled) override;

private:
    FormControls m_controls;
    std::function<void()> m_objectModeClick;
    std::array<QString, calc::fieldCount> m_heldTexts;
    std::function<void()> m_heldInputChanged;
    std::function<void()> m_beforeSwitch;
};
