// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetrecord.h"

#include <QString>

#include <vector>

namespace presets {

// Writes the presets to the file at targetPath in the settings file's own format (one
// section per preset, named by its kind's prefix and its name, with its kind's keys in
// order), replacing whatever the file held. The file is written whole under another
// name beside it and then renamed over it, so that a failure leaves the old file as it
// was. Throws SettingsError for a file that cannot be written, and, changing nothing,
// when targetPath is the settings file itself (settingsPath), which an export must
// never replace.
void exportPresets(const std::vector<PresetRecord> &presets, const QString &targetPath,
                   const QString &settingsPath);

} // namespace presets
