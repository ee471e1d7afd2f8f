// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QIcon>
#include <QPixmap>

// The program's own pictures, compiled in: read at start without image plugins.
namespace art {

QPixmap programIcon(); // 32 × 32, transparent around the half-disc
QPixmap saveGlyph();   // 16 × 16 floppy disk, silver shown as the button face
QPixmap deleteGlyph(); // 16 × 16 cross
// A white cross on a red disc, 16 × 16 and 32 × 32: the input mark beside a field and
// the error messages' icon.
QIcon errorMark();
QPixmap informationMark(); // 32 × 32 white "i" on a blue disc
QPixmap questionMark();    // 32 × 32 white "?" on a blue disc

} // namespace art
