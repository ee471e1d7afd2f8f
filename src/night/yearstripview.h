// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QWidget>

#include <vector>

// A year at a glance: for each night, a bar as tall as the dark hours with the object
// up, so that the best months show; the chosen night marked. Clicking a night (or
// Left and Right) chooses it.
class YearStripView : public QWidget {
    Q_OBJECT

public:
    explicit YearStripView(QWidget *parent = nullptr);

    void setStrip(const QDate &first, const std::vector<double> &hours, const QDate &chosen);
    const std::vector<double> &hours() const { return m_hours; }
    QDate firstNight() const { return m_first; }
    // The month (1 to 12) with the most dark hours with the object up; 0 without any.
    int bestMonth() const;
    QDate nightAt(int x) const;
    QSize sizeHint() const override { return {300, 26}; }
    QSize minimumSizeHint() const override { return {100, 16}; }

Q_SIGNALS:
    void nightChosen(const QDate &night);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void describe();

    QDate m_first;
    QDate m_chosen;
    std::vector<double> m_hours;
};
