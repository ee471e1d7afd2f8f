// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/planning/framing.h"
#include "calculations/separators.h"

#include <QFrame>

// The framing picture: the sensor frame to scale, the object as a disc of its apparent
// size and the eyepiece's true field as a dashed circle, all centred, with a scale bar
// below. Its accessible description tells the same in words. A click, or Enter or
// Space while it has the focus, activates it.
class FramingView : public QFrame {
    Q_OBJECT

public:
    explicit FramingView(QWidget *parent = nullptr);

    // What to draw (arcminutes), the words for it, and the separators of the scale's
    // text. Repaints if the picture shows.
    void setPicture(const calc::planning::FramingSizes &sizes, const QString &description,
                    const calc::Separators &separators);
    const calc::planning::FramingSizes &sizes() const { return m_sizes; }
    // The picture laid out in the view as it is sized now.
    calc::planning::FramingGeometry layout() const;
    // A key to the three parts, drawn in the scale bar's band when there is room.
    void setLegendShown(bool shown);

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void drawLegend(QPainter &painter, const QRectF &band) const;

    calc::planning::FramingSizes m_sizes;
    calc::Separators m_separators;
    bool m_legendShown = false;
};
