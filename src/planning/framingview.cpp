// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/framingview.h"

#include "calculations/planning/planningtext.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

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

} // namespace

FramingView::FramingView(QWidget *parent)
    : QFrame(parent) {
    setFrameStyle(QFrame::Panel | QFrame::Sunken);
    setLineWidth(1);
}

void FramingView::setPicture(const calc::planning::FramingSizes &sizes, const QString &description,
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

calc::planning::FramingGeometry FramingView::layout() const {
    return calc::planning::framingGeometry(m_sizes, QRectF(contentsRect()));
}

void FramingView::paintEvent(QPaintEvent *event) {
    QFrame::paintEvent(event);
    QPainter painter(this);
    const QRect area = contentsRect();
    painter.fillRect(area, skyColour);
    painter.setClipRect(area);
    painter.setRenderHint(QPainter::Antialiasing);

    const calc::planning::FramingGeometry geometry = layout();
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
        const QString text =
            calc::planning::scaleBarText(geometry.scaleBarArcminutes, m_separators);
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

void FramingView::mouseReleaseEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Q_EMIT activated();
        return;
    }
    QFrame::mouseReleaseEvent(event);
}

void FramingView::keyPressEvent(QKeyEvent *event) {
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
