// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/altitudechart.h"

#include "calculations/separators.h"
#include "night/nightfigures.h"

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
// The present time's mark moves with the clock, a pixel at a time at most.
constexpr int clockTickMs = 30 * 1000;
// A legend needs this much room.
constexpr qreal legendHeight = 160;

// Day to night, light to dark: readable under both the curves and the labels.
const std::array<QColor, 5> bandColours = {QColor(0xcf, 0xe3, 0xf5), QColor(0x8f, 0xb3, 0xd9),
                                           QColor(0x4f, 0x6f, 0x99), QColor(0x2b, 0x3f, 0x63),
                                           QColor(0x10, 0x1a, 0x2e)};
const QColor moonColour(0xe0, 0xe0, 0xe0);
const QColor minimumColour(0xff, 0x99, 0x33);
const QColor horizonColour(0xc8, 0x9f, 0x6a);
const QColor nowColour(0xff, 0x55, 0x55);
// The first object green, the others in colours apart from it and from the bands.
const std::array<QColor, 6> objectColours = {QColor(0x7c, 0xfc, 0x5c), QColor(0xff, 0xd0, 0x4a),
                                             QColor(0xff, 0x7a, 0xd9), QColor(0x5c, 0xe1, 0xff),
                                             QColor(0xff, 0x8c, 0x5a), QColor(0xc8, 0x9c, 0xff)};

QPainterPath curvePath(const std::vector<double> &times, const std::vector<double> &values,
                       const std::function<QPointF(double, double)> &point) {
    QPainterPath path;
    if (values.size() != times.size())
        return path; // a curve not computed (no object)
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i == 0)
            path.moveTo(point(times[i], values[i]));
        else
            path.lineTo(point(times[i], values[i]));
    }
    return path;
}

void drawHighest(QPainter &p, const QPointF &at, const QColor &colour) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(colour);
    const QPolygonF triangle({at + QPointF(0, -6), at + QPointF(-4, 1), at + QPointF(4, 1)});
    p.drawPolygon(triangle);
    p.setBrush(Qt::NoBrush);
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
    setMouseTracking(true);
    setAccessibleName(tr("Hauteur de l'objet pendant la nuit"));
    m_clock.setInterval(clockTickMs);
    connect(&m_clock, &QTimer::timeout, this, [this] { update(); });
}

QColor AltitudeChart::objectColour(int n) {
    return objectColours[std::size_t(n) % objectColours.size()];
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
    // The clock runs only while the night shown holds the present.
    if (nowShown())
        m_clock.start();
    else
        m_clock.stop();
    update();
}

void AltitudeChart::setNow(const QDateTime &now) {
    m_now = now;
    setData(m_data, accessibleDescription());
}

double AltitudeChart::now() const {
    return sky::julianDate(m_now.isValid() ? m_now : QDateTime::currentDateTimeUtc());
}

std::optional<double> AltitudeChart::nowShown() const {
    const sky::NightCurves &c = m_data.curves;
    if (!m_data.valid || c.times.size() < 2)
        return std::nullopt;
    const double t = now();
    if (t < c.times.front() || t > c.times.back())
        return std::nullopt;
    return t;
}

std::optional<AltitudeChart::ChartScale> AltitudeChart::scale() const {
    const QRectF plot(leftMargin, 2, width() - leftMargin - 2, height() - bottomMargin - 4);
    if (!m_data.valid || m_data.curves.times.size() < 2 || plot.width() < 10 || plot.height() < 10)
        return std::nullopt;
    return ChartScale{plot, m_data.curves.times.front(), m_data.curves.times.back()};
}

double AltitudeChart::timeAt(double x) const {
    const std::optional<ChartScale> s = scale();
    return s ? s->timeOf(x) : 0;
}

double AltitudeChart::xAt(double julianDate) const {
    const std::optional<ChartScale> s = scale();
    return s ? s->xOf(julianDate) : 0;
}

QString AltitudeChart::readoutText() const {
    const std::optional<ChartScale> s = scale();
    if (!s || !m_pointerX || *m_pointerX < s->plot.left() || *m_pointerX > s->plot.right())
        return {};
    return ChartReadout::text(ChartReadout::at(m_data, s->timeOf(*m_pointerX)), m_data.zone,
                              calc::localeSeparators().decimal);
}

void AltitudeChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    const std::optional<ChartScale> s = scale();
    if (!s) {
        p.setPen(palette().color(QPalette::WindowText));
        p.drawRect(QRectF(leftMargin, 2, width() - leftMargin - 2, height() - bottomMargin - 4));
        return;
    }
    paintBands(p, *s);
    p.setRenderHint(QPainter::Antialiasing);
    p.setClipRect(s->plot);
    paintGuides(p, *s);
    paintCurves(p, *s);
    paintOthers(p, *s);
    paintNow(p, *s);
    p.setClipping(false);
    p.setBrush(Qt::NoBrush);
    paintAxes(p, *s);
    paintOffsetChanges(p, *s);
    paintLegend(p, *s);
    paintReadout(p, *s);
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
    p.setPen(QPen(minimumColour, 1.5, Qt::DashLine));
    p.drawLine(QPointF(plot.left(), scale.yOf(m_data.minimumAltitude)),
               QPointF(plot.right(), scale.yOf(m_data.minimumAltitude)));
}

// The horizon profile where the object stands, the Moon, the object, its transit and
// its highest point in the darkness.
void AltitudeChart::paintCurves(QPainter &p, const ChartScale &scale) const {
    const sky::NightCurves &c = m_data.curves;
    const auto point = [&scale](double t, double altitude) {
        return QPointF(scale.xOf(t), scale.yOf(altitude));
    };
    if (!m_data.horizon.isEmpty()) {
        std::vector<double> horizon;
        for (const double az : c.targetAzimuth)
            horizon.push_back(m_data.horizon.altitudeAt(az));
        p.setPen(QPen(horizonColour, 1.5, Qt::DashDotLine));
        p.drawPath(curvePath(c.times, horizon, point));
    }
    p.setPen(QPen(moonColour, 1.5, Qt::DotLine));
    p.drawPath(curvePath(c.times, c.moon, point));
    p.setPen(QPen(objectColour(0), 2.5));
    p.drawPath(curvePath(c.times, c.target, point));
    if (m_data.transit && *m_data.transit >= scale.begin && *m_data.transit <= scale.end &&
        c.target.size() == c.times.size()) {
        const double x = scale.xOf(*m_data.transit);
        const double y = scale.yOf(valueAt(c.times, c.target, *m_data.transit));
        p.setPen(QPen(Qt::white, 1));
        p.drawLine(QPointF(x, y - 8), QPointF(x, y + 8));
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(x, y), 2.5, 2.5);
        p.setBrush(Qt::NoBrush);
    }
    if (m_data.highest && c.target.size() == c.times.size())
        drawHighest(p, point(m_data.highest->time, m_data.highest->altitude), objectColour(0));
}

// The other objects, each in its colour with its name near its highest point.
void AltitudeChart::paintOthers(QPainter &p, const ChartScale &scale) const {
    const sky::NightCurves &c = m_data.curves;
    const auto point = [&scale](double t, double altitude) {
        return QPointF(scale.xOf(t), scale.yOf(altitude));
    };
    QFont small = font();
    small.setPixelSize(9);
    p.setFont(small);
    for (std::size_t i = 0; i < m_data.others.size(); ++i) {
        const AltitudeChartData::Other &other = m_data.others[i];
        const QColor colour = objectColour(int(i) + 1);
        p.setPen(QPen(colour, 1.8));
        p.drawPath(curvePath(c.times, other.altitudes, point));
        if (!other.highest)
            continue;
        const QPointF top = point(other.highest->time, other.highest->altitude);
        drawHighest(p, top, colour);
        p.setPen(colour);
        p.drawText(top + QPointF(5, -3), other.name);
    }
}

void AltitudeChart::paintNow(QPainter &p, const ChartScale &scale) const {
    const std::optional<double> t = nowShown();
    if (!t)
        return;
    const double x = scale.xOf(*t);
    p.setPen(QPen(nowColour, 1.5));
    p.drawLine(QPointF(x, scale.plot.top()), QPointF(x, scale.plot.bottom()));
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

// Where the clocks change during the night, the new offset stands above the hours.
void AltitudeChart::paintOffsetChanges(QPainter &p, const ChartScale &scale) const {
    const QTimeZone::OffsetDataList changes =
        m_data.zone.transitions(sky::dateTime(scale.begin), sky::dateTime(scale.end));
    for (const QTimeZone::OffsetData &change : changes) {
        const double x = scale.xOf(sky::julianDate(change.atUtc));
        p.setPen(QPen(nowColour, 1, Qt::DashLine));
        p.drawLine(QPointF(x, scale.plot.top()), QPointF(x, scale.plot.bottom()));
        p.setPen(Qt::white);
        p.drawText(QRectF(x + 2, scale.plot.bottom() - 12, 60, 11), Qt::AlignLeft,
                   night::offsetText(change.offsetFromUtc));
    }
}

// The curves named, at the top right, where the chart is large enough for them.
void AltitudeChart::paintLegend(QPainter &p, const ChartScale &scale) const {
    if (height() < legendHeight)
        return;
    struct Entry {
        QString name;
        QPen pen;
    };
    std::vector<Entry> entries{
        {m_data.objectName.isEmpty() ? tr("Objet") : m_data.objectName, QPen(objectColour(0), 2.5)},
        {tr("Lune"), QPen(moonColour, 1.5, Qt::DotLine)},
        {tr("Hauteur minimale"), QPen(minimumColour, 1.5, Qt::DashLine)}};
    if (!m_data.horizon.isEmpty())
        entries.push_back({tr("Horizon"), QPen(horizonColour, 1.5, Qt::DashDotLine)});
    if (nowShown())
        entries.push_back({tr("Maintenant"), QPen(nowColour, 1.5)});
    const QFontMetricsF metrics(p.font());
    qreal widest = 0;
    for (const Entry &e : entries)
        widest = std::max(widest, metrics.horizontalAdvance(e.name));
    const qreal line = metrics.height() + 1;
    const QRectF box(scale.plot.right() - widest - 34, scale.plot.top() + 4, widest + 30,
                     line * qreal(entries.size()) + 4);
    p.fillRect(box, QColor(0, 0, 0, 150));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        const qreal y = box.top() + 2 + line * qreal(i) + line / 2;
        p.setPen(entries[i].pen);
        p.drawLine(QPointF(box.left() + 4, y), QPointF(box.left() + 20, y));
        p.setPen(Qt::white);
        p.drawText(QRectF(box.left() + 24, y - line / 2, widest + 4, line), Qt::AlignVCenter,
                   entries[i].name);
    }
}

// Under the pointer: a line at its instant and the readout at the plot's top.
void AltitudeChart::paintReadout(QPainter &p, const ChartScale &scale) const {
    const QString text = readoutText();
    if (text.isEmpty())
        return;
    p.setPen(QPen(Qt::white, 1, Qt::DotLine));
    p.drawLine(QPointF(*m_pointerX, scale.plot.top()), QPointF(*m_pointerX, scale.plot.bottom()));
    const QFontMetricsF metrics(p.font());
    const QRectF box(scale.plot.left() + 2, scale.plot.top() + 2,
                     std::min(scale.plot.width() - 4, metrics.horizontalAdvance(text) + 6),
                     metrics.height() + 2);
    p.fillRect(box, QColor(0, 0, 0, 170));
    p.setPen(Qt::white);
    p.drawText(box.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
               metrics.elidedText(text, Qt::ElideRight, box.width() - 6));
}

void AltitudeChart::mouseMoveEvent(QMouseEvent *event) {
    m_pointerX = event->position().x();
    update();
    QWidget::mouseMoveEvent(event);
}

void AltitudeChart::leaveEvent(QEvent *event) {
    m_pointerX.reset();
    update();
    QWidget::leaveEvent(event);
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
