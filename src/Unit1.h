// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"
#include "presets/presetlists.h"
#include "ui_Unit1.h"
#include "window/formfields.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class InputMarks;
class QKeyEvent;
class QLineEdit;
class TAPropos;

// The main window: two pages of telescope and sensor figures above the object
// panel. Every quantity lives as text in its edit box; each real change of an
// input text recalculates every output.
class TForm1 : public QWidget, private Ui_TForm1 {
    Q_OBJECT

public:
    using Locator = std::function<presets::SettingsLocation()>;

    // The settings file is located afresh by every operation through locate.
    explicit TForm1(Locator locate = defaultLocator(), QWidget *parent = nullptr);
    ~TForm1() override;

    static Locator defaultLocator();
    // The user's separators now: the first character of each, "." and "," when none.
    static calc::Separators currentSeparators();
    // The font of the window and every control in it.
    static QFont windowFont();

    // The controls the tables describe, as the tests and tools reach them.
    const FormFields &fields() const { return m_fields; }

    // Event handlers, named after their controls and events.
    void EditChange();
    void RadioButton11Click();
    void RadioButtonClick();
    void RadioGroup1Click();
    void Label24Click();
    // Each preset kind's list and buttons: ComboBox1Change, BitBtn11Click (save) and
    // BitBtn12Click (delete) for telescopes, and so on.
#define VISTAPLAN_PRESET_HANDLERS(kind, prefix, selectionKey, keys, list, save, erase)             \
    void list##Change() {                                                                          \
        presetListChange(presets::Kind::kind);                                                     \
    }                                                                                              \
    void save##Click() {                                                                           \
        presetSaveClick(presets::Kind::kind);                                                      \
    }                                                                                              \
    void erase##Click() {                                                                          \
        presetDeleteClick(presets::Kind::kind);                                                    \
    }
    VISTAPLAN_PRESET_KINDS(VISTAPLAN_PRESET_HANDLERS)
#undef VISTAPLAN_PRESET_HANDLERS

Q_SIGNALS:
    // Emitted at the end of every recalculation.
    void recalculated();

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void LoadSelections();
    void SaveSelections();
    bool EditKeyPress(QLineEdit *edit, QKeyEvent *key);

    void presetListChange(presets::Kind kind);
    void presetSaveClick(presets::Kind kind);
    void presetDeleteClick(presets::Kind kind);

    FormControls buildControls();
    void connectHandlers();
    void setUpField(calc::Field field);
    void planningPageBuilt();
    void catalogueSizeChosen(const QString &arcseconds);
    void applyRoles(calc::Switch button);
    void makeInput(calc::Field field);
    void makeOutput(calc::Field field);
    void keepCheckedTabStop(QRadioButton *button);
    template <typename Handler> void reportErrors(Handler handler);

    FormFields m_fields;
    presets::PresetLists m_presets;
    TAPropos *APropos1;
    std::array<QMetaObject::Connection, calc::fieldCount> m_changeHandlers;
    std::unique_ptr<InputMarks> m_marks;
    bool m_activated = false;
    bool m_centred = false;
};
