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
class PresetExchangeUi;
class QKeyEvent;
class QLineEdit;
class TAPropos;

// The main window: two pages of telescope and sensor figures, the page Cadrage and the
// page Nuit above the object panel. Every quantity lives as text in its edit box; each real
// change of an input text recalculates every output.
//
// How the data flows:
//   keystroke -> EditKeyPress (the decimal separator) -> edit box -> EditChange
//     -> calc::recalculate over m_fields (window/formfields.h: the boxes by field)
//     -> the blocks in turn: telescope, eyepiece, sensor and object, framing
//        (calculations/blocks.h), each reading operands and writing outputs by the
//        meanings of the field table (calculations/fieldtable.h)
//     -> the output fields as text, and the framing picture (framing/framingpage.h);
//        the object's place and the frame go to the page Nuit (night/nightpage.h)
//   list text, save, delete (ComboBox1Change, BitBtn11Click ...) -> m_presets
//     -> a preset's values (presets/presetrecord.h, keys from presets/kindtable.h)
//     <-> the settings file (presets/ini/settingsfile.h); loaded values go into the
//        input fields through writeMany, which recalculates once after them
//   "Catalogue :" on either sky page (object/cataloguefield.h) -> an object or a body
//     -> object/catalogueobject.h fills the object's fields, through writeMany too
//   FormCreate -> LoadSelections (the file read once); FormClose -> SaveSelections
//   m_exchange: presets exported to and imported from other files (exchange/)
class TForm1 : public QWidget, private Ui_TForm1 {
    Q_OBJECT

public:
    // The settings file is located afresh by every operation through locate.
    explicit TForm1(presets::SettingsLocator locate = defaultLocator(), QWidget *parent = nullptr);
    ~TForm1() override;

    static presets::SettingsLocator defaultLocator();

    // The controls the field and kind tables describe; writes follow the event rules.
    const FormFields &fields() const { return m_fields; }
    FormFields &fields() { return m_fields; }
    // The exporting and importing of presets from the lists' menus and by dropped files.
    PresetExchangeUi &exchange() const { return *m_exchange; }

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
    void recalculate();
    void runDueRecalculation();
    // Runs writes of many fields (the start's loads, a preset, an object chosen): each
    // change still runs its handler, which only notes that a recalculation is due, and
    // the writes end with one.
    void writeMany(const std::function<void()> &writes);
    bool EditKeyPress(QLineEdit *edit, QKeyEvent *key);

    void presetListChange(presets::Kind kind);
    void presetSaveClick(presets::Kind kind);
    void presetDeleteClick(presets::Kind kind);

    FormControls buildControls();
    void connectHandlers();
    void setUpField(calc::Field field);
    void framingPageBuilt();
    void nightPageBuilt();
    void catalogueObjectChosen(int index);
    void catalogueBodyChosen(sky::Body body, const sky::Place &place);
    void showCatalogueBar();
    void applyRoles(calc::Switch button);
    void makeInput(calc::Field field);
    void makeOutput(calc::Field field);
    void keepCheckedTabStop(QRadioButton *button);

    FormFields m_fields;
    presets::PresetLists m_presets;
    TAPropos *APropos1;
    std::array<QMetaObject::Connection, calc::fieldCount> m_changeHandlers;
    std::unique_ptr<InputMarks> m_marks;
    std::unique_ptr<PresetExchangeUi> m_exchange;
    // While writeMany runs, EditChange notes that a recalculation is due instead.
    bool m_writingMany = false;
    bool m_recalculationDue = false;
    bool m_activated = false;
    bool m_centred = false;
};
