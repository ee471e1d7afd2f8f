// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/presetimport.h"

#include <QString>

#include <optional>

// The words the preset exchange shows: kind names, reasons and the import's summary.
namespace exchangetexts {

// "télescope" / "télescopes", and so on; count 0 and 1 take the singular, as in French.
QString kindName(presets::Kind kind, int count = 1);

// The file name an export suggests: vistaplan-telescopes.ini for telescopes alone,
// vistaplan-prereglages.ini for presets of several kinds.
QString exportFileName(std::optional<presets::Kind> kind);

// The kind and the name as the user knows them: télescope « Newton 200 ».
QString presetLabel(presets::Kind kind, const QString &name);

// Why something was not imported, in a few words, agreeing with the count of things
// it is said of.
QString reasonText(const presets::SkippedItem &item, int count = 1);

// The summary's first line for an import of the file named fileName.
QString importHeading(const QString &fileName);

// What an import did, under heading: how many presets were added (and which under a
// new name), replaced and skipped, the skipped ones grouped by reason.
QString summaryText(const presets::ImportSummary &summary, const QString &heading);

} // namespace exchangetexts
