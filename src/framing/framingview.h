// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "calculations/separators.h"
#include "framing/skyscene.h"

#include <QFrame>

#include <optional>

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
    void setPicture(const calc::framing::FramingSizes &sizes, const QString &description,
                    const calc::Separators &separators);
    const calc::framing::FramingSizes &sizes() const { return m_sizes; }
    // The picture laid out in the view as it is sized now.
    calc::framing::FramingGeometry layout() const;
    // A key to the three parts, drawn in the scale bar's band when there is room.
    void setLegendShown(bool shown);

    // The sky behind the frame, when the object's place is known; without it the
    // picture shows the frame and the object alone.
    void setSky(const std::optional<SkyScene> &scene);
    const std::optional<SkyScene> &sky() const { return m_sky; }
    // The wheel and + / - zoom, a drag and the arrow keys move the sky; over the sky, a
    // drag inside the frame (or Shift and the arrows) moves the frame, and its handle
    // turns it (the large window).
    void setNavigable(bool navigable) { m_navigable = navigable; }
    // Where the handle that turns the frame stands, on the screen; null without a sky.
    std::optional<QPointF> turnHandle() const;

Q_SIGNALS:
    void activated();
    // The user moved the frame off the object (degrees of the tangent plane at it).
    void frameMoved(const sky::PlanePoint &offset);
    // The user turned the frame with its handle: the camera's angle, in degrees.
    void turned(double cameraAngle);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;

private:
    enum class Drag { None, Sky, Frame, Turn };

    void zoomBy(double factor);
    void panBy(const QPointF &pixels);
    SkyScene viewedScene() const;
    SkyLayout skyLayoutNow() const;
    void moveFrameBy(const QPointF &pixels);
    void turnTowards(const QPointF &screen);

    void drawLegend(QPainter &painter, const QRectF &band) const;

    calc::framing::FramingSizes m_sizes;
    calc::Separators m_separators;
    bool m_legendShown = false;
    std::optional<SkyScene> m_sky;
    bool m_navigable = false;
    double m_zoom = 1.0;
    sky::PlanePoint m_pan;
    QPointF m_dragFrom;
    bool m_dragged = false;
    Drag m_drag = Drag::None;
};
