// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "widgets/tabsheet.h"

QFont windowFont() {
    QFont font(QStringLiteral("Liberation Sans Narrow"));
    font.setPixelSize(12);
    return font;
}

TTabSheet::TTabSheet(QWidget *parent)
    : QWidget(parent) {
    setFont(windowFont());
}
