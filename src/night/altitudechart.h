// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/nightevents.h"

#include <QRectF>
#include <QTimeZone>
#include <QWidget>

#include <optional>

class QPainter;

// What the altitude chart draws: the object's, the Moon's and the Sun's observed
// altitude over the shown span, the minimum altitude, the horizon profile and the
// transit.
struct AltitudeChartData {
    bool valid = false;
    sky::NightCurves curves; // from the span's start to its end
    std::optional<double> transit;
    double minimumAltitude = 0;
    sky::HorizonProfile horizon;
    QTimeZone zone;
};

// The object's altitude against local time, on the twilight bands (day, civil,
// nautical, astronomical twilight and night, from the Sun's altitude at each instant),
// with the Moon's curve, the minimum altitude, the horizon profile at the object's
// azimuth and a marker at transit. Resizable; says itself in words through its
// accessible description. A double click (or Return) asks for the large window.
class AltitudeChart : public QWidget {
    Q_OBJECT

public:
    explicit AltitudeChart(QWidget *parent = nullptr);

    void setData(const AltitudeChartData &data, const QString &description);
    const AltitudeChartData &data() const { return m_data; }
    QSize sizeHint() const override { return {300, 150}; }
    QSize minimumSizeHint() const override { return {120, 60}; }

    // The band the Sun's altitude puts an instant in: 0 day, 1 civil, 2 nautical,
    // 3 astronomical twilight, 4 night.
    static int bandOf(double sunAltitude);

Q_SIGNALS:
    void activated();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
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
    void paintBands(QPainter &p, const ChartScale &scale) const;
    void paintGuides(QPainter &p, const ChartScale &scale) const;
    void paintCurves(QPainter &p, const ChartScale &scale) const;
    void paintAxes(QPainter &p, const ChartScale &scale) const;

    AltitudeChartData m_data;
};
