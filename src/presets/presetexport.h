// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetrecord.h"

#include <QByteArray>
#include <QString>

#include <vector>

namespace presets {

// Writes the presets to the file at targetPath in the settings file's own format (one
// section per preset, named by its kind's prefix and its name, with its kind's keys in
// order), replacing whatever the file held. The file is written as the settings file
// is (writeWholeFile): whole, under another name beside it, then renamed over it, so
// that a failure leaves the old file as it was; a symbolic link is written through to
// the file it names, and stays. Throws SettingsError, with a message naming
// targetPath, for a file that cannot be written, and, changing nothing, for a target
// that is read-only (its owner may not write it) or that is the settings file itself
// (settingsPath), which an export must never replace.
void exportPresets(const std::vector<PresetRecord> &presets, const QString &targetPath,
                   const QString &settingsPath);

// Writes any exported file the same way, with the same refusals and messages.
void writeExportedFile(const QByteArray &contents, const QString &targetPath,
                       const QString &settingsPath);

} // namespace presets
