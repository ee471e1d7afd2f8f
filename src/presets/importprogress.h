// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

namespace presets {

// The three stages of an import, in their order.
enum class ImportStage { Reading, Comparing, Writing };
inline constexpr int importStageCount = 3;

// Hears how far a long import has come, between chunks of its work, and may stop it:
// in the window, a progress dialog that keeps the window painting and offers Cancel.
class ImportProgress {
public:
    virtual ~ImportProgress() = default;
    // done of the stage's total items; false stops the import, which then writes nothing.
    virtual bool advance(ImportStage stage, std::size_t done, std::size_t total) = 0;
};

// Thrown through the import's work when its progress says stop.
struct ImportCancelled {};

// One stage of an import as its progress sees it: told every item, it passes on every
// chunk of them, so that a check costs nothing beside the work.
class StageProgress {
public:
    StageProgress(ImportProgress *progress, ImportStage stage, std::size_t total)
        : m_progress(progress)
        , m_stage(stage)
        , m_total(total) {}

    // Before the item at index done; throws ImportCancelled when the progress says stop.
    void item(std::size_t done) const;

private:
    ImportProgress *m_progress;
    ImportStage m_stage;
    std::size_t m_total;
};

} // namespace presets
