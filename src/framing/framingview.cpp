// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/framingview.h"

#include "calculations/framing/framingtext.h"
#include "framing/skypainter.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A night sky, and parts told apart by colour and line as well as by shape.
const QColor skyColour(14, 18, 32);
const QColor frameColour(235, 235, 235);
const QColor objectEdge(240, 200, 130);
const QColor objectFill(240, 200, 130, 70);
const QColor trueFieldColour(120, 200, 255);
const QColor scaleColour(200, 200, 200);

constexpr qreal scaleTick = 3.0;     // pixels above and below the bar's ends
constexpr qreal legendSample = 18.0; // pixels of each part's sample in the key
constexpr double zoomStep = 1.25;
constexpr double smallestZoom = 0.05, largestZoom = 200.0;
constexpr qreal panStep = 40.0; // pixels an arrow key moves the sky
constexpr qreal dragThreshold = 4.0;
constexpr qreal handleGap = 16.0;   // pixels from the frame's top edge to its handle
constexpr qreal handleRadius = 5.0; // pixels; the mouse takes it a little wider

} // namespace

FramingView::FramingView(QWidget *parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void FramingView::setPicture(const calc::framing::FramingSizes &sizes, const QString &description,
                             const calc::Separators &separators) {
    m_sizes = sizes;
    m_separators = separators;
    setAccessibleDescription(description);
    update();
}

void FramingView::setLegendShown(bool shown) {
    m_legendShown = shown;
    update();
}

calc::framing::FramingGeometry FramingView::layout() const {
    return calc::framing::framingGeometry(m_sizes, QRectF(contentsRect()));
}

void FramingView::setSky(const std::optional<SkyScene> &scene) {
    const bool moved = !scene || !m_sky || scene->centre.ra != m_sky->centre.ra ||
                       scene->centre.dec != m_sky->centre.dec;
    m_sky = scene;
    if (moved) { // another object: the view starts again from the whole scene
        m_zoom = 1.0;
        m_pan = {};
    }
    update();
}

void FramingView::zoomBy(double factor) {
    m_zoom = std::clamp(m_zoom * factor, smallestZoom, largestZoom);
    update();
}

// The scene as the user has zoomed and moved it here.
SkyScene FramingView::viewedScene() const {
    SkyScene scene = *m_sky;
    scene.zoom = m_zoom;
    scene.pan = m_pan;
    return scene;
}

SkyLayout FramingView::skyLayoutNow() const {
    return skyLayout(viewedScene(), m_sizes, QRectF(contentsRect()));
}

void FramingView::panBy(const QPointF &pixels) {
    if (!m_sky)
        return;
    const SkyLayout layout = skyLayoutNow();
    if (!(layout.pixelsPerDegree > 0))
        return;
    m_pan.xi += pixels.x() / layout.pixelsPerDegree;
    m_pan.eta += pixels.y() / layout.pixelsPerDegree;
    update();
}

// Screen right is west and screen up is north: a move on the screen moves the frame
// the other way in xi.
void FramingView::moveFrameBy(const QPointF &pixels) {
    const SkyLayout layout = skyLayoutNow();
    if (!m_sky || !(layout.pixelsPerDegree > 0))
        return;
    m_sky->frameOffset.xi -= pixels.x() / layout.pixelsPerDegree;
    m_sky->frameOffset.eta -= pixels.y() / layout.pixelsPerDegree;
    update();
    Q_EMIT frameMoved(m_sky->frameOffset);
}

// The handle stands beyond the frame's top edge, on the side its image's up points to.
std::optional<QPointF> FramingView::turnHandle() const {
    if (!m_sky || !m_sizes.frameWidth || !m_sizes.frameHeight)
        return std::nullopt;
    const SkyLayout layout = skyLayoutNow();
    if (!(layout.pixelsPerDegree > 0))
        return std::nullopt;
    const sky::SkyPosition centre = frameCentre(*m_sky);
    const double halfHeight = *m_sizes.frameHeight / 60 / 2;
    const std::optional<QPointF> middle = placeOnScreen(layout, *m_sky, centre);
    const std::optional<QPointF> top = placeOnScreen(
        layout, *m_sky, sky::offsetAlong(centre, m_sizes.cameraAngle.value_or(0), halfHeight));
    if (!middle || !top)
        return std::nullopt;
    const QPointF up = *top - *middle;
    const qreal length = std::hypot(up.x(), up.y());
    if (!(length > 0))
        return *middle - QPointF(0, handleGap);
    return *top + up / length * handleGap;
}

// The frame's up turns towards the mouse: the camera's angle is the position angle, at the
// frame's centre, of the place under the mouse.
void FramingView::turnTowards(const QPointF &screen) {
    const SkyLayout layout = skyLayoutNow();
    if (!m_sky || !(layout.pixelsPerDegree > 0))
        return;
    const sky::SkyPosition centre = frameCentre(*m_sky);
    const sky::SkyPosition towards = sky::unprojectGnomonic(m_sky->centre, layout.toPlane(screen));
    if (sky::angularDistance(centre, towards) <= 0)
        return;
    const double angle = std::round(sky::positionAngle(centre, towards) * 10) / 10;
    Q_EMIT turned(angle >= 360 ? 0 : angle);
}

void FramingView::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    if (m_sky && m_sizes.frameWidth && m_sizes.frameHeight) {
        painter.setClipRect(area);
        painter.setRenderHint(QPainter::Antialiasing);
        paintSky(painter, QRectF(area), viewedScene(), m_sizes, m_separators);
        if (m_navigable) {
            if (const std::optional<QPointF> handle = turnHandle()) {
                painter.setPen(QPen(frameColour, 1.2));
                painter.setBrush(skyColour);
                painter.drawEllipse(*handle, handleRadius, handleRadius);
            }
        }
        return;
    }
    painter.fillRect(area, skyColour);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);

    const calc::framing::FramingGeometry geometry = layout();
    if (geometry.isEmpty()) {
        painter.setPen(scaleColour);
        painter.drawText(area.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap,
                         accessibleDescription());
        return;
    }
    // The object under the frame's outline, the true field's dashes over both.
    if (geometry.objectDisc) {
        painter.setPen(QPen(objectEdge, 1.0));
        painter.setBrush(objectFill);
        painter.drawEllipse(*geometry.objectDisc);
    }
    painter.setBrush(Qt::NoBrush);
    if (geometry.frame) {
        painter.setPen(QPen(frameColour, 1.5));
        painter.drawRect(*geometry.frame);
    }
    if (geometry.trueFieldCircle) {
        painter.setPen(QPen(trueFieldColour, 1.2, Qt::DashLine));
        painter.drawEllipse(*geometry.trueFieldCircle);
    }
    if (geometry.scaleBarLength > 0.0) {
        const QPointF start = geometry.scaleBarStart;
        const QPointF end = start + QPointF(geometry.scaleBarLength, 0.0);
        painter.setPen(QPen(scaleColour, 1.0));
        painter.drawLine(start, end);
        painter.drawLine(start - QPointF(0, scaleTick), start + QPointF(0, scaleTick));
        painter.drawLine(end - QPointF(0, scaleTick), end + QPointF(0, scaleTick));
        const QString text = calc::framing::scaleBarText(geometry.scaleBarArcminutes, m_separators);
        const qreal height = painter.fontMetrics().height();
        const QRectF label(end.x() + 2 * scaleTick, start.y() - height / 2, area.right() - end.x(),
                           height);
        painter.drawText(label, Qt::AlignLeft | Qt::AlignVCenter, text);
        if (m_legendShown) {
            const qreal left = label.left() + painter.fontMetrics().horizontalAdvance(text);
            drawLegend(painter, QRectF(left, label.top(), area.right() - left, height));
        }
    }
}

// Right-aligned in the band: a sample of the frame, the object and the eyepiece's
// field, each before its word; left out when it does not fit.
void FramingView::drawLegend(QPainter &painter, const QRectF &band) const {
    const QString words[] = {tr("capteur"), tr("objet"), tr("champ de l'oculaire")};
    const QFontMetricsF metrics(painter.font());
    const qreal gap = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;
    qreal width = 0;
    for (const QString &word : words)
        width += legendSample + gap / 2 + metrics.horizontalAdvance(word) + gap;
    if (width > band.width())
        return;
    qreal x = band.right() - width;
    const qreal y = band.center().y();
    for (int part = 0; part < 3; ++part) {
        const QRectF sample(x, y - legendSample / 4, legendSample, legendSample / 2);
        painter.setBrush(Qt::NoBrush);
        if (part == 0) {
            painter.setPen(QPen(frameColour, 1.5));
            painter.drawRect(sample);
        } else if (part == 1) {
            painter.setPen(QPen(objectEdge, 1.0));
            painter.setBrush(objectFill);
            painter.drawEllipse(sample.center(), sample.height(), sample.height());
        } else {
            painter.setPen(QPen(trueFieldColour, 1.2, Qt::DashLine));
            painter.drawLine(QPointF(sample.left(), y), QPointF(sample.right(), y));
        }
        x += legendSample + gap / 2;
        painter.setPen(scaleColour);
        const qreal advance = metrics.horizontalAdvance(words[part]);
        painter.drawText(QRectF(x, band.top(), advance + 1, band.height()),
                         Qt::AlignLeft | Qt::AlignVCenter, words[part]);
        x += advance + gap;
    }
}

// Over the sky, a press on the handle turns the frame, one inside the frame moves it,
// one elsewhere moves the sky.
void FramingView::mousePressEvent(QMouseEvent *event) {
    m_dragFrom = event->position();
    m_dragged = false;
    m_drag = Drag::Sky;
    if (m_navigable && m_sky && m_sizes.frameWidth && m_sizes.frameHeight) {
        const std::optional<QPointF> handle = turnHandle();
        const QPointF fromHandle = handle ? event->position() - *handle : QPointF();
        const SkyLayout layout = skyLayoutNow();
        if (handle && std::hypot(fromHandle.x(), fromHandle.y()) <= handleRadius + 3) {
            m_drag = Drag::Turn;
        } else if (layout.pixelsPerDegree > 0 &&
                   frameOnScreen(layout, *m_sky, m_sizes)
                       .containsPoint(event->position(), Qt::OddEvenFill)) {
            m_drag = Drag::Frame;
        }
    }
    QFrame::mousePressEvent(event);
}

void FramingView::mouseMoveEvent(QMouseEvent *event) {
    if (m_navigable && (event->buttons() & Qt::LeftButton)) {
        const QPointF step = event->position() - m_dragFrom;
        if (m_dragged || step.manhattanLength() > dragThreshold) {
            m_dragged = true;
            m_dragFrom = event->position();
            if (m_drag == Drag::Turn)
                turnTowards(event->position());
            else if (m_drag == Drag::Frame)
                moveFrameBy(step);
            else
                panBy(step);
        }
        return;
    }
    QFrame::mouseMoveEvent(event);
}

void FramingView::wheelEvent(QWheelEvent *event) {
    if (!m_navigable) {
        QFrame::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y() / 120;
    if (steps != 0)
        zoomBy(std::pow(zoomStep, steps));
    event->accept();
}

void FramingView::mouseReleaseEvent(QMouseEvent *event) {
    if (m_dragged) {
        m_dragged = false;
        return;
    }
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT activated();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void FramingView::keyPressEvent(QKeyEvent *event) {
    if (m_navigable && (event->modifiers() & Qt::ShiftModifier)) {
        switch (event->key()) {
        case Qt::Key_Left:
            moveFrameBy({-panStep / 4, 0});
            return;
        case Qt::Key_Right:
            moveFrameBy({panStep / 4, 0});
            return;
        case Qt::Key_Up:
            moveFrameBy({0, -panStep / 4});
            return;
        case Qt::Key_Down:
            moveFrameBy({0, panStep / 4});
            return;
        default:
            break;
        }
    }
    if (m_navigable) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(zoomStep);
            return;
        case Qt::Key_Minus:
            zoomBy(1 / zoomStep);
            return;
        case Qt::Key_Left:
            panBy({panStep, 0});
            return;
        case Qt::Key_Right:
            panBy({-panStep, 0});
            return;
        case Qt::Key_Up:
            panBy({0, panStep});
            return;
        case Qt::Key_Down:
            panBy({0, -panStep});
            return;
        default:
            break;
        }
    }
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space:
        Q_EMIT activated();
        return;
    default:
        QFrame::keyPressEvent(event);
    }
}
