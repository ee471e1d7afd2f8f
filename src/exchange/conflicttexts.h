// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetrecord.h"

#include <QString>
#include <QStringList>

// What the conflict dialog says: its question, and each value that differs under the
// caption and unit the window gives it, in the interface's language.
namespace exchangetexts {

// "Vous avez déjà un télescope « C8 » avec d'autres valeurs. Que faire du télescope
// importé ?", one whole sentence per kind.
QString conflictQuestion(presets::Kind kind, const QString &name);

// One line per value that differs: "Diamètre (D) : 203 mm → 203,2 mm". A value whose
// meaning follows a mode of its preset (the focal length or ratio, the object's
// diameter or distance) takes the caption of that mode on each side.
QStringList differenceLines(const presets::PresetRecord &existing,
                            const presets::PresetRecord &imported);

} // namespace exchangetexts
