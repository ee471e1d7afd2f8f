// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/settingsfile.h"
#include "presets/kindtable.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <array>
#include <vector>

namespace presets {

// One preset as loading it would set the window: one value per key of its kind, in the
// kind table's order. A key missing from the file has its fallback; a flag reads "1" or
// "0" and the object mode its integer, so two records are equal exactly when loading
// either gives the same fields and modes.
struct PresetRecord {
    Kind kind = Kind::Telescope;
    QString name;
    QStringList values;

    bool operator==(const PresetRecord &) const = default;
};

// The section that holds a preset: its kind's prefix and its name.
QString sectionName(Kind kind, const QString &name);

// The names of the kind's presets, in file order.
QStringList presetNames(const SettingsFile &file, Kind kind);
// The same for every kind, in one pass over the sections.
std::array<QStringList, kindCount> presetNamesOfEveryKind(const SettingsFile &file);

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

// Replaces the preset's section with its values, in the kind table's order, as saving
// does. Throws SettingsError, as the file's writes do, for a text it cannot hold.
void writePreset(SettingsFile &file, const PresetRecord &preset);
// The same, the section rewritten where it stands in the file (a new one at the end).
void rewritePreset(SettingsFile &file, const PresetRecord &preset);

} // namespace presets
