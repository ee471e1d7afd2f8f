// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/art.h"

#include "delete.xpm"
#include "save.xpm"
#include "vistaplan-32.xpm"

namespace art {

QPixmap programIcon() {
    return QPixmap(xpm_vistaplan_32);
}

QPixmap saveGlyph() {
    return QPixmap(xpm_save);
}

QPixmap deleteGlyph() {
    return QPixmap(xpm_delete);
}

} // namespace art
