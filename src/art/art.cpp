// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/art.h"

#include "delete.xpm"
#include "error-16.xpm"
#include "error-32.xpm"
#include "information-32.xpm"
#include "question-32.xpm"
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

QIcon errorMark() {
    QIcon icon{QPixmap(xpm_error_16)};
    icon.addPixmap(QPixmap(xpm_error_32));
    return icon;
}

QPixmap informationMark() {
    return QPixmap(xpm_information_32);
}

QPixmap questionMark() {
    return QPixmap(xpm_question_32);
}

} // namespace art
