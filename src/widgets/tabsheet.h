// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QWidget>

// The font of the main window and of every control in it. No "MS Sans Serif" here:
// the narrow Liberation face keeps every caption of the 96-dpi layout clear of the
// field beside it.
QFont windowFont();

// A page of the main window's tabs. A window description makes each page before it
// has a parent, so a page wears the window's font from the start: its controls are laid
// out once, in that font, instead of once in the application's font and again when the
// tabs take the page.
class TTabSheet : public QWidget {
    Q_OBJECT

public:
    explicit TTabSheet(QWidget *parent = nullptr);
};
