// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/altitudechart.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

constexpr int leftMargin = 24;
constexpr int bottomMargin = 14;
constexpr double topAltitude = 90;

// Day to night, light to dark: readable under both the curves and the labels.
const std::array<QColor, 5> bandColours = {QColor(0xcf, 0xe3, 0xf5), QColor(0x8f, 0xb3, 0xd9),
                                           QColor(0x4f, 0x6f, 0x99), QColor(0x2b, 0x3f, 0x63),
                                           QColor(0x10, 0x1a, 0x2e)};

double valueAt(const std::vector<double> &times, const std::vector<double> &values, double t) {
    if (times.empty())
        return 0;
    const auto after = std::lower_bound(times.begin(), times.end(), t);
    if (after == times.begin())
        return values.front();
    if (after == times.end())
        return values.back();
    const auto i = std::size_t(after - times.begin());
    const double s = (t - times[i - 1]) / (times[i] - times[i - 1]);
    return values[i - 1] + s * (values[i] - values[i - 1]);
}

} // namespace

double AltitudeChart::ChartScale::xOf(double t) const {
    return plot.left() + (t - begin) / (end - begin) * plot.width();
}

double AltitudeChart::ChartScale::yOf(double altitude) const {
    return plot.bottom() - std::clamp(altitude, -2.0, topAltitude) / topAltitude * plot.height();
}

double AltitudeChart::ChartScale::timeOf(double x) const {
    return begin + (x - plot.left()) / plot.width() * (end - begin);
}

AltitudeChart::AltitudeChart(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Hauteur de l'objet pendant la nuit"));
}

int AltitudeChart::bandOf(double sunAltitude) {
    if (sunAltitude > sky::sunsetAltitude)
        return 0;
    if (sunAltitude > sky::civilTwilight)
        return 1;
    if (sunAltitude > sky::nauticalTwilight)
        return 2;
    if (sunAltitude > sky::astronomicalTwilight)
        return 3;
    return 4;
}

void AltitudeChart::setData(const AltitudeChartData &data, const QString &description) {
    m_data = data;
    setAccessibleDescription(description);
    setToolTip(description);
    update();
}

void AltitudeChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const QRectF plot(leftMargin, 2, width() - leftMargin - 2, height() - bottomMargin - 4);
    if (!m_data.valid || m_data.curves.times.size() < 2 || plot.width() < 10 ||
        plot.height() < 10) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(plot);
        return;
    }
    const ChartScale scale{plot, m_data.curves.times.front(), m_data.curves.times.back()};
    paintBands(p, scale);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(plot);
    paintGuides(p, scale);
    paintCurves(p, scale);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    paintAxes(p, scale);
}

// The twilight bands, one column at a time.
void AltitudeChart::paintBands(QPainter &p, const ChartScale &scale) const {
    const sky::NightCurves &c = m_data.curves;
    for (int x = int(scale.plot.left()); x < int(scale.plot.right()); ++x) {
        const int band = bandOf(valueAt(c.times, c.sun, scale.timeOf(x + 0.5)));
        p.fillRect(QRectF(x, scale.plot.top(), 1, scale.plot.height()),
                   bandColours[std::size_t(band)]);
    }
}

// The altitude grid and the minimum altitude.
void AltitudeChart::paintGuides(QPainter &p, const ChartScale &scale) const {
    const QRectF &plot = scale.plot;
    p.setPen(QPen(QColor(255, 255, 255, 70), 1, Qt::DotLine));
    for (const double a : {30.0, 60.0})
        p.drawLine(QPointF(plot.left(), scale.yOf(a)), QPointF(plot.right(), scale.yOf(a)));
    p.setPen(QPen(QColor(0xff, 0x99, 0x33), 1.5, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), scale.yOf(m_data.minimumAltitude)),
               QPointF(plot.right(), scale.yOf(m_data.minimumAltitude)));
}

// The horizon profile where the object stands, the Moon, the object and its transit.
void AltitudeChart::paintCurves(QPainter &p, const ChartScale &scale) const {
    const sky::NightCurves &c = m_data.curves;
    const auto curve = [&](const std::vector<double> &values) {
        QPainterPath path;
        if (values.size() != c.times.size())
            return path; // a curve not computed (no object)
        for (std::size_t i = 0; i < c.times.size(); ++i) {
            const QPointF point(scale.xOf(c.times[i]), scale.yOf(values[i]));
            if (i == 0)
                path.moveTo(point);
            else
                path.lineTo(point);
        }
        return path;
    };
    if (!m_data.horizon.isEmpty()) {
        std::vector<double> horizon;
        for (const double az : c.targetAzimuth)
            horizon.push_back(m_data.horizon.altitudeAt(az));
        p.setPen(QPen(QColor(0xc8, 0x9f, 0x6a), 1.5, Qt::DashDotLine));
        p.drawPath(curve(horizon));
    }
    p.setPen(QPen(QColor(0xe0, 0xe0, 0xe0), 1.5, Qt::DotLine));
    p.drawPath(curve(c.moon));
    p.setPen(QPen(QColor(0x7c, 0xfc, 0x5c), 2.5));
    p.drawPath(curve(c.target));
    if (m_data.transit && *m_data.transit >= scale.begin && *m_data.transit <= scale.end &&
        c.target.size() == c.times.size()) {
        const double x = scale.xOf(*m_data.transit);
        const double y = scale.yOf(valueAt(c.times, c.target, *m_data.transit));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(x, y - 8), QPointF(x, y + 8));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, y), 2.5, 2.5);
    }
}

// Altitudes at the left, local hours below.
void AltitudeChart::paintAxes(QPainter &p, const ChartScale &scale) const {
    const QRectF &plot = scale.plot;
    p.setPen(palette().color(QPalette::WindowText));
    p.drawRect(plot);
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    for (const double a : {0.0, 30.0, 60.0, 90.0})
        p.drawText(QRectF(0, scale.yOf(a) - 6, leftMargin - 3, 12),
                   Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("%1°").arg(a));
    const double hours = (scale.end - scale.begin) * 24;
    const int every = hours / std::max(1.0, plot.width() / 28.0) > 1 ? 2 : 1;
    QDateTime local = sky::dateTime(scale.begin).toTimeZone(m_data.zone);
    local = local.addSecs(3600 - local.time().minute() * 60 - local.time().second());
    for (; sky::julianDate(local) < scale.end; local = local.addSecs(3600)) {
        if (local.time().hour() % every != 0)
            continue;
        const double x = scale.xOf(sky::julianDate(local));
        p.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + 3));
        p.drawText(QRectF(x - 12, plot.bottom() + 2, 24, bottomMargin), Qt::AlignCenter,
                   local.toString(QStringLiteral("HH")));
    }
}

void AltitudeChart::mouseDoubleClickEvent(QMouseEvent *event) {
    Q_EMIT activated();
    QWidget::mouseDoubleClickEvent(event);
}

void AltitudeChart::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        Q_EMIT activated();
        return;
    }
    QWidget::keyPressEvent(event);
}
