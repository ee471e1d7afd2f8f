// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>

// A label that wears a second font while the mouse pointer is over it, and
// reports a click; the About window's web link is one.
class TURLLink : public QLabel {
    Q_OBJECT
public:
    explicit TURLLink(QWidget *parent = nullptr);

    QFont FocusFont() const { return m_focusFont; }
    // Copies the attributes of the given font into the label's focus font.
    void setFocusFont(const QFont &font) { m_focusFont = font; }

Q_SIGNALS:
    void clicked();
    void mouseEntered();
    void mouseLeft();

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QFont m_focusFont;
    QFont m_savedFont; // the font worn before the pointer came in
    bool m_pressed = false;
};
