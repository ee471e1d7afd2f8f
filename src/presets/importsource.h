// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importbatch.h"
#include "presets/importprogress.h"
#include "presets/ini/settingsfile.h"

#include <QChar>
#include <QString>

namespace presets {

// The largest file taken for import: far above any settings file, small enough that
// a file picked by mistake is refused at once instead of read.
inline constexpr qint64 maxImportBytes = 16 * 1024 * 1024;

// What a file holds to import, read with the settings file's own reader: the presets
// of a file in the settings file's format (an export, or a whole settings file of
// another copy, whatever its selection section is named), or else the telescopes and
// cameras of an Oculars plugin file, whose figures are written with decimal.
// Presets that cannot be imported are listed with the reason. Throws SettingsError,
// with a message for the user, for a file that is missing, too large, not text, in
// UTF-16, unreadable, or that holds nothing to import. Tells progress, when given,
// of the presets read, and throws ImportCancelled when it says stop.
ImportBatch readImportFile(const QString &path, QChar decimal, ImportProgress *progress = nullptr);

// Whether a name or value holds a control character (a tab excepted), as a binary
// file or a broken line end leaves.
bool hasControlCharacter(const QString &text);

} // namespace presets
