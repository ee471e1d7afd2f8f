// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importbatch.h"
#include "presets/importprogress.h"

#include <QChar>
#include <QString>
#include <QStringList>

namespace presets {

// The starter set: common telescopes, camera sensors and well-known targets, in a file
// of the settings file's own format shipped with the program. Its numbers are written
// with a decimal comma, like the program's own start texts.
inline constexpr char starterSetFolder[] = "vistaplan";
inline constexpr char starterSetFileName[] = "vistaplan-examples.ini";

// Where the starter set is: share/vistaplan/ beside the executable's folder (an
// installed program, <prefix>/bin and <prefix>/share; the build tree, whose executable
// is in src/), else in the system's data folders. Empty when it is nowhere.
QString findStarterSet(const QString &applicationFolder);

// The folders looked in, in that order, each with the file's name: what a user is told
// when the starter set is nowhere.
QStringList starterSetPlaces(const QString &applicationFolder);

// The starter set's presets, each decimal comma of a number replaced by decimal so that
// the figures read as numbers under the user's locale. Its names are French; with
// another interface language ("en"), a preset whose section gives a name in it
// (Name[en]) takes that name. Throws SettingsError and ImportCancelled as
// readImportFile does.
ImportBatch readStarterSet(const QString &path, QChar decimal,
                           const QString &languageCode = QString(),
                           ImportProgress *progress = nullptr);

} // namespace presets
