// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPixmap>

// The program's own pictures, compiled in: read at start without image plugins.
namespace art {

QPixmap programIcon(); // 32 × 32, transparent around the half-disc
QPixmap saveGlyph();   // 16 × 16 floppy disk, silver shown as the button face
QPixmap deleteGlyph(); // 16 × 16 cross

} // namespace art
