// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importbatch.h"
#include "presets/importprogress.h"

#include <QString>
#include <QStringList>

#include <cstddef>
#include <functional>
#include <vector>

namespace presets {

// An imported preset whose name the settings file already holds with other values.
struct Conflict {
    PresetRecord existing;
    PresetRecord imported;
    QString renamed; // the name the imported one would take beside the existing one
};

struct ConflictAnswer {
    enum class Choice { Replace, KeepBoth, Skip, Cancel };
    Choice choice = Choice::Skip;
    bool forAllOthers = false; // the same answer for every later conflict of this import
};

// Asks the user what to do at a conflict (in the window, a dialog).
class ConflictQuestion {
public:
    virtual ~ConflictQuestion() = default;
    virtual ConflictAnswer ask(const Conflict &conflict) = 0;
};

struct PresetName {
    Kind kind = Kind::Telescope;
    QString name;
};

// The most presets one import adds: a file that offers more (a list multiplied by
// another) adds the first ones and says how many it left out.
inline constexpr std::size_t maxImportedPresets = 100000;

// What an import did, in the order of the imported file.
struct ImportSummary {
    std::vector<PresetName> added;   // under new names
    std::vector<PresetName> renamed; // of those, the ones kept beside another as "Nom (2)"
    std::vector<PresetName> replaced;
    std::vector<SkippedItem> skipped;
    bool cancelled = false;
    std::size_t beyondLimit = 0; // new presets left out past maxImportedPresets

    bool changedFile() const { return !added.empty() || !replaced.empty(); }
};

// The name "name (n)" with the smallest n from 2 that none of taken holds.
QString freeName(const QString &name, const QStringList &taken);
QString freeName(const QString &name, const std::function<bool(const QString &)> &isTaken);

// Adds the batch's presets to the settings file. A preset under a new name is added;
// one equal to the preset of its name is skipped without a question; one that differs
// is replaced, kept beside it under a free name, or skipped, as question answers (an
// answer for all the others stands for the rest of the import). A Cancel changes
// nothing. A preset that the file cannot hold (a character outside its Windows-1252
// encoding) is skipped with the file's message, the others go on. The file is written
// once, atomically, and only when a preset was added or replaced. A replaced preset
// is rewritten where its section stands. At most maxImportedPresets are added.
// progress, when given, hears of the comparing and the writing, and its stop is a
// Cancel: nothing is written.
//
// Throws SettingsError, changing nothing, when the file is read-only (its owner may not
// write it) or cannot be written.
ImportSummary importPresets(const QString &settingsPath, const ImportBatch &batch,
                            ConflictQuestion &question, ImportProgress *progress = nullptr);

} // namespace presets
