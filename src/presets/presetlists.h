// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/settingsfile.h"
#include "presets/presetwindow.h"

#include <memory>
#include <optional>

namespace presets {

// Refills the kind's list with the names of its presets, in file order; the text stays.
void FillPresetList(PresetWindow &window, Kind kind, const SettingsFile &file);
// Whether the list's text equals one of its entries exactly (case and blanks count).
bool IsListedPreset(const PresetWindow &window, Kind kind);

// The preset lists of the main window: loading a preset when its list names one,
// saving and deleting presets, and the selections kept across runs. Holds no state
// of its own: every call locates and reads the settings file anew, the start once
// for the three lists. Write failures and unstorable texts surface as SettingsError;
// so does a load, save or delete that a read-only file refuses, for a kind beyond the
// first version's (isFirstVersionKind), which do nothing without a word.
class PresetLists {
public:
    PresetLists(PresetWindow &window, SettingsLocator locate);

    void listChanged(Kind kind); // the list's change handler (ComboBox1Change ...)
    void save(Kind kind);        // the save button (BitBtn11Click ...)
    void remove(Kind kind);      // the delete button (BitBtn12Click ...)
    // FormCreate, with the user's settings. A file that another process keeps locked
    // past the wait, or that is not text, stays read-only from then on, for as long as
    // this object lives (the window's run): the start goes on, and then throws
    // SettingsError with a message that says so, once.
    void loadSelections();
    void saveSelections(); // FormClose, with the user's settings

private:
    bool showListedName(Kind kind);
    void loadListed(Kind kind, const SettingsFile &file);

    static std::optional<QString> unfitForWriting(const SettingsFile &file);

    PresetWindow &m_window;
    SettingsLocator m_locate;
    std::unique_ptr<ReadOnlyHold> m_readOnly;
};

} // namespace presets
