// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>

// A settings file holding count presets, a third of each kind, named with accents and
// in no particular order, as years of saving leave one, with a selection section that
// names a preset of each kind. Files of two variants differ in one value.
QByteArray settingsWithPresets(int count, int variant = 0);

// The name of the index-th preset of such a file (its kind is index % 3).
QByteArray presetSection(int count, int index);
