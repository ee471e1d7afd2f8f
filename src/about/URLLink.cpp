// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/URLLink.h"

#include <QMouseEvent>

// The label swaps in its focus font while the pointer is over it and turns a left-button press and
// release into clicked(). Both stored fonts start as the label's own font.
TURLLink::TURLLink(QWidget *parent)
    : QLabel(parent)
    , m_focusFont(font())
    , m_savedFont(font()) {}

void TURLLink::enterEvent(QEnterEvent *event) {
    m_savedFont = font();
    setFont(m_focusFont);
    QLabel::enterEvent(event);
    Q_EMIT mouseEntered();
}

void TURLLink::leaveEvent(QEvent *event) {
    setFont(m_savedFont);
    QLabel::leaveEvent(event);
    Q_EMIT mouseLeft();
}

void TURLLink::mousePressEvent(QMouseEvent *event) {
    m_pressed = event->button() == Qt::LeftButton;
    // Accepting the press makes the label the mouse grabber, so a release outside it still arrives
    // here and needs the rectangle test.
    event->accept();
}

// A click is a left-button press and release both on the label.
void TURLLink::mouseReleaseEvent(QMouseEvent *event) {
    const bool click = m_pressed && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    m_pressed = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}
