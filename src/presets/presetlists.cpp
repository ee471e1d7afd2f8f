// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetlists.h"
#include "presets/presetrecord.h"

namespace presets {

void FillPresetList(PresetWindow &window, Kind kind, const SettingsFile &file) {
    window.setListEntries(kind, presetNames(file, kind));
}

bool IsListedPreset(const PresetWindow &window, Kind kind) {
    return window.listHolds(kind, window.listText(kind));
}

PresetLists::PresetLists(PresetWindow &window, SettingsLocator locate)
    : m_window(window)
    , m_locate(std::move(locate)) {}

void PresetLists::listChanged(Kind kind) {
    if (!showListedName(kind))
        return;
    const SettingsLocation location = m_locate();
    if (!isProtected(location.path))
        loadListed(kind, SettingsFile(location.path));
}

// The buttons follow the list's text; true when that text names a listed preset.
bool PresetLists::showListedName(Kind kind) {
    const QString name = m_window.listText(kind);
    m_window.setSaveEnabled(kind, !name.isEmpty());
    m_window.setDeleteEnabled(kind, !name.isEmpty());
    return !name.isEmpty() && IsListedPreset(m_window, kind);
}

void PresetLists::loadListed(Kind kind, const SettingsFile &file) {
    setWindowValues(m_window, kindInfo(kind).keys,
                    readPreset(file, kind, m_window.listText(kind)).values);
}

void PresetLists::save(Kind kind) {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    // The whole preset is rewritten in memory and committed at once: a failure
    // leaves the old preset in place.
    writePreset(file, {kind, m_window.listText(kind), windowValues(m_window, kindInfo(kind).keys)});
    file.commit();
    FillPresetList(m_window, kind, file);
}

void PresetLists::remove(Kind kind) {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    file.eraseSection(sectionName(kind, m_window.listText(kind)));
    file.commit();
    FillPresetList(m_window, kind, file);
    m_window.setListText(kind, QString());
}

void PresetLists::loadSelections() {
    const SettingsLocation location = m_locate();
    const SettingsFile file(location.path);
    const bool loadable = !isProtected(location.path);
    const auto names = presetNamesOfEveryKind(file);
    // The list handler's work, with the file read once for the three lists.
    for (Kind kind : allKinds()) {
        m_window.setListEntries(kind, names[std::size_t(kind)]);
        m_window.setListText(kind,
                             file.readText(location.selectionSection, selectionKey(kind), {}));
        if (showListedName(kind) && loadable)
            loadListed(kind, file);
    }
    setWindowValues(m_window, selectionSettings,
                    readValues(file, location.selectionSection, selectionSettings));
}

void PresetLists::saveSelections() {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    for (Kind kind : allKinds())
        file.writeText(location.selectionSection, selectionKey(kind), m_window.listText(kind));
    writeValues(file, location.selectionSection, selectionSettings,
                windowValues(m_window, selectionSettings));
    file.commit();
}

} // namespace presets
