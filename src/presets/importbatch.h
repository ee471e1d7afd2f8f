// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetrecord.h"

#include <QString>

#include <vector>

namespace presets {

// Why something of a file was not imported.
enum class SkipReason {
    Identical,        // the same name already holds the same values
    Declined,         // the user chose to skip it at a conflict
    NoKnownValue,     // its section holds no key of its kind
    ControlCharacter, // its name or a value holds a control character
    ValueTooLong,     // its name, or a value of a first version's key, fills 1023 characters
    Unstorable,       // the user's settings file cannot hold one of its texts
    NotANumber,       // equipment of another program whose figures do not read as numbers
    Lens,             // a Barlow or reducer of another program, which no list here holds
    Binoculars,       // binoculars, which are no eyepiece here
};

// Something of a file that was not imported: the preset's kind and name as the file
// gives them (a lens counts under the telescopes, binoculars under the eyepieces), and for
// Unstorable the settings file's own message.
struct SkippedItem {
    Kind kind = Kind::Telescope;
    QString name;
    SkipReason reason = SkipReason::Identical;
    QString detail;
};

// What a file offers to import: its presets, in file order, and what it holds that
// cannot be imported.
struct ImportBatch {
    std::vector<PresetRecord> presets;
    std::vector<SkippedItem> skipped;
};

} // namespace presets
