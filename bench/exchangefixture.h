// SPDX-FileCopyrightText: 2026 The Vistaplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/importbatch.h"
#include "presets/presetimport.h"

#include <QString>

#include <vector>

// What the exchange benchmarks import and export: the presets of a settings file of
// count presets (bench/settingsfixture.h), under new names or under the same names
// with other values.
enum class ImportShape { NewNames, SameNamesOtherValues };
presets::ImportBatch importBatch(int count, ImportShape shape);

// Answers every conflict with one choice, for all the others at once.
class StandingAnswer : public presets::ConflictQuestion {
public:
    explicit StandingAnswer(presets::ConflictAnswer::Choice choice)
        : m_choice(choice) {}
    presets::ConflictAnswer ask(const presets::Conflict &) override { return {m_choice, true}; }

private:
    presets::ConflictAnswer::Choice m_choice;
};
