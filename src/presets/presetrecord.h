// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/settingsfile.h"
#include "presets/kindtable.h"
#include "presets/presetwindow.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

namespace presets {

// The values of a section's keys, one per key in the order of its key list, as loading
// would set the window: a key missing from the file has its fallback, a flag reads "1"
// or "0" and the object mode its integer. So two lists are equal exactly when loading
// either gives the same fields and modes.
//
// Every move of values goes through these four functions, which read the kind table
// in one place: the save button takes the window's values and writes them, an import
// reads a file's and writes them, loading reads a section's and sets the window.
QStringList readValues(const SettingsFile &file, const QString &section,
                       std::span<const SettingsKey> keys);
// Writes each key's value after the section's existing keys (a kept figure only when
// known). Throws SettingsError, as the file's writes do, for a text it cannot hold, and
// for a value of a first version's key longer than it reads back.
void writeValues(SettingsFile &file, const QString &section, std::span<const SettingsKey> keys,
                 const QStringList &values);
// The values the window shows: each switch as a flag, each pair's input field.
QStringList windowValues(const PresetWindow &window, std::span<const SettingsKey> keys);
// Sets the window through its own setters, so that its handlers run as for the user:
// a switch before the value that lands in the field it makes the input, the object
// mode brought into -1 .. 1, and key lists holding the object mode end with its click.
void setWindowValues(PresetWindow &window, std::span<const SettingsKey> keys,
                     const QStringList &values);

// One preset: its kind, its name and its values in the kind table's order.
struct PresetRecord {
    Kind kind = Kind::Telescope;
    QString name;
    QStringList values;

    bool operator==(const PresetRecord &) const = default;
};

// The preset the save button stores under the name: the window's values, and the
// figures no field shows as the file's preset of that name holds them (none for a new
// name), so that saving what was loaded loses nothing.
PresetRecord windowPreset(const PresetWindow &window, const SettingsFile &file, Kind kind,
                          const QString &name);

// The section that holds a preset: its kind's prefix and its name.
QString sectionName(Kind kind, const QString &name);

// The names of the kind's presets, in file order.
QStringList presetNames(const SettingsFile &file, Kind kind);
// The same, as a list decoded when read (for a preset list), and for every kind in
// one pass over the sections.
NameList listedNames(const SettingsFile &file, Kind kind);
std::array<NameList, kindCount> listedNamesOfEveryKind(const SettingsFile &file);

// Whether the preset's section holds at least one key of its kind.
bool hasKnownKey(const SettingsFile &file, Kind kind, const QString &name);

// The preset as loading reads it from the file.
PresetRecord readPreset(const SettingsFile &file, Kind kind, const QString &name);

// Every preset of the kind, in file order.
std::vector<PresetRecord> readPresets(const SettingsFile &file, Kind kind);

// A preset from values by key (clean texts: a flag "1" or "0"), the keys not given
// taking their fallbacks; values under keys the kind does not have are left out.
PresetRecord presetFromValues(Kind kind, const QString &name,
                              const QHash<QString, QString> &values);

// Replaces the preset's section with its values, in the kind table's order. Throws
// SettingsError, as the file's writes do, for a text it cannot hold.
void writePreset(SettingsFile &file, const PresetRecord &preset);
// The same, the section rewritten where it stands in the file (a new one at the end).
void rewritePreset(SettingsFile &file, const PresetRecord &preset);

} // namespace presets
