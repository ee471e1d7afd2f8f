#pragma once

#include "presetwindow.h"
#include "settingsfile.h"

#include <functional>

namespace presets {

// Refills the kind's list with the names of its presets, in file order; the text stays.
void FillPresetList(PresetWindow &window, Kind kind, const SettingsFile &file);
// Whether the list's text equals one of its entries exactly (case and blanks count).
bool IsListedPreset(const PresetWindow &window, Kind kind);

// The three preset lists of the main window: loading a preset when its list names
// one, saving and deleting presets, and the selections kept across runs. Holds no
// state of its own: the settings file is located and read afresh by every call.
// Write failures and unstorable texts surface as SettingsError.
class PresetLists {
public:
    PresetLists(PresetWindow &window, std::function<SettingsLocation()> locate);

    void listChanged(Kind kind); // ComboBox1Change, ComboBox2Change, ComboBox3Change
    void save(Kind kind);        // BitBtn11Click, BitBtn21Click, BitBtn31Click
    void remove(Kind kind);      // BitBtn12Click, BitBtn22Click, BitBtn32Click
    void loadSelections();       // FormCreate
    void saveSelections();       // FormClose

private:
    void loadTelescope(const SettingsFile &file, const QString &section);
    void loadSensor(const SettingsFile &file, const QString &section);
    void loadObject(const SettingsFile &file, const QString &section);
    void storeTelescope(SettingsFile &file, const QString &section) const;
    void storeSensor(SettingsFile &file, const QString &section) const;
    void storeObject(SettingsFile &file, const QString &section) const;

    PresetWindow &m_window;
    std::function<SettingsLocation()> m_locate;
};

} // namespace presets
