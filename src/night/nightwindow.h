// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QWidget>

class AltitudeChart;
class QCheckBox;
class QLabel;
class YearStripView;

// The night's chart at any size, with the year strip, the choice of its hours (dark
// hours, or dark hours with the Moon down too), the best nights and the figures.
class NightWindow : public QWidget {
    Q_OBJECT

public:
    explicit NightWindow(QWidget *parent = nullptr);

    AltitudeChart *chart() const { return m_chart; }
    YearStripView *yearStrip() const { return m_strip; }
    QCheckBox *moonDownBox() const { return m_moonDown; }
    QLabel *bestNights() const { return m_bestNights; }
    QLabel *figures() const { return m_figures; }

private:
    AltitudeChart *m_chart;
    YearStripView *m_strip;
    QCheckBox *m_moonDown;
    QLabel *m_bestNights;
    QLabel *m_figures;
};
