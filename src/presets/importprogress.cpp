// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/importprogress.h"

namespace presets {

namespace {
// Items between two reports: a few milliseconds of work at most, however many there are.
constexpr std::size_t chunk = 64;
} // namespace

void StageProgress::item(std::size_t done) const {
    if (m_progress && done % chunk == 0 && !m_progress->advance(m_stage, done, m_total))
        throw ImportCancelled();
}

} // namespace presets
