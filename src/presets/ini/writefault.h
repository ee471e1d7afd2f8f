// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace presets {

// Why a write failed, as far as the system says: a full disk, the user's disk quota, a
// disk or file system that is read-only (mounted so, write-protected); Other for any
// other cause (a permission, a size limit). The system's side of the storage tells it
// (native::lastWriteFault); a failed save says it (writeFailure).
enum class WriteFault { Other, DiskFull, QuotaExceeded, ReadOnlyFileSystem };

} // namespace presets
