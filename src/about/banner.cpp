// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/banner.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace about {
namespace {

// A fixed sequence, so the stars keep their places from one run to the next.
class StarSequence {
public:
    quint32 next(quint32 bound) {
        m_state = m_state * 1664525u + 1013904223u;
        return (m_state >> 8) % bound;
    }

private:
    quint32 m_state = 20241u;
};

void paintSky(QPainter &painter) {
    QLinearGradient sky(0, 0, 0, bannerHeight);
    sky.setColorAt(0.0, QColor(6, 10, 32));
    sky.setColorAt(0.65, QColor(16, 30, 74));
    sky.setColorAt(1.0, QColor(44, 62, 118));
    painter.fillRect(0, 0, bannerWidth, bannerHeight, sky);
    // A faint glow of the Milky Way across the right half.
    QRadialGradient glow(QPointF(300, 30), 140);
    glow.setColorAt(0.0, QColor(120, 130, 190, 60));
    glow.setColorAt(1.0, QColor(120, 130, 190, 0));
    painter.fillRect(0, 0, bannerWidth, bannerHeight, glow);
}

void paintStars(QPainter &painter) {
    StarSequence random;
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF centre(random.next(bannerWidth) + 0.5, random.next(bannerHeight) + 0.5);
        const int brightness = 110 + int(random.next(146));
        const bool large = random.next(9) == 0;
        painter.setBrush(QColor(brightness, brightness, qMin(255, brightness + 30)));
        painter.drawEllipse(centre, large ? 1.3 : 0.6, large ? 1.3 : 0.6);
    }
}

} // namespace

QImage paintBanner() {
    QImage image(bannerWidth, bannerHeight, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paintSky(painter);
    paintStars(painter);
    painter.end();
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace about
