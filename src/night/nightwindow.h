// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class AltitudeChart;
class QLabel;
class YearStripView;

// The night's chart at any size, with the year strip and the figures under it.
class NightWindow : public QWidget {
    Q_OBJECT

public:
    explicit NightWindow(QWidget *parent = nullptr);

    AltitudeChart *chart() const { return m_chart; }
    YearStripView *yearStrip() const { return m_strip; }
    QLabel *figures() const { return m_figures; }

private:
    AltitudeChart *m_chart;
    YearStripView *m_strip;
    QLabel *m_figures;
};
