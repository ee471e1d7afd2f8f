// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "night/chartreadout.h"

#include <QDateTime>
#include <QRectF>
#include <QTimer>
#include <QWidget>

#include <optional>

class QPainter;

// The object's altitude against local time, on the twilight bands (day, civil,
// nautical, astronomical twilight and night, from the Sun's altitude at each instant),
// with the Moon's curve, the minimum altitude, the horizon profile at the object's
// azimuth, marks at transit and at the highest point in the darkness, other objects in
// their colours with their names, the present time when the night shown holds it, and
// under the pointer the time, altitude, azimuth, air mass and the Moon's altitude.
// Resizable; a legend where there is room; says itself in words through its accessible
// description. A double click (or Return) asks for the large window.
class AltitudeChart : public QWidget {
    Q_OBJECT

public:
    explicit AltitudeChart(QWidget *parent = nullptr);

    void setData(const AltitudeChartData &data, const QString &description);
    const AltitudeChartData &data() const { return m_data; }
    // The clock the present time's mark follows; the system's when invalid (tests).
    void setNow(const QDateTime &now);
    // The present time, when the night shown holds it.
    std::optional<double> nowShown() const;
    // What the readout says at the pointer; empty when the pointer is not on the plot.
    QString readoutText() const;
    // The instant a horizontal position stands for, and back.
    double timeAt(double x) const;
    double xAt(double julianDate) const;

    QSize sizeHint() const override { return {300, 150}; }
    QSize minimumSizeHint() const override { return {120, 60}; }

    // The band the Sun's altitude puts an instant in: 0 day, 1 civil, 2 nautical,
    // 3 astronomical twilight, 4 night.
    static int bandOf(double sunAltitude);
    // The colour of the n-th object of a chart (0 the first).
    static QColor objectColour(int n);

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // Where the plot lies and the span it shows (Julian dates), from time and altitude to
    // the widget's pixels and back.
    struct ChartScale {
        QRectF plot;
        double begin;
        double end;
        double xOf(double t) const;
        double yOf(double altitude) const;
        double timeOf(double x) const;
    };
    std::optional<ChartScale> scale() const;
    void paintBands(QPainter &p, const ChartScale &scale) const;
    void paintGuides(QPainter &p, const ChartScale &scale) const;
    void paintCurves(QPainter &p, const ChartScale &scale) const;
    void paintOthers(QPainter &p, const ChartScale &scale) const;
    void paintNow(QPainter &p, const ChartScale &scale) const;
    void paintAxes(QPainter &p, const ChartScale &scale) const;
    void paintOffsetChanges(QPainter &p, const ChartScale &scale) const;
    void paintLegend(QPainter &p, const ChartScale &scale) const;
    void paintReadout(QPainter &p, const ChartScale &scale) const;
    double now() const;

    AltitudeChartData m_data;
    QDateTime m_now;
    std::optional<double> m_pointerX;
    QTimer m_clock;
};
