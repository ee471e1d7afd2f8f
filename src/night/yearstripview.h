// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QWidget>

#include <vector>

// A year at a glance: for each night, a bar as tall as the dark hours with the object
// up (or with the Moon down too), under the months' names and beside an hours scale,
// so that the best months show; the chosen night marked. Clicking a night (or Left
// and Right) chooses it. Its description names the best month and the best nights in
// the interface's language.
class YearStripView : public QWidget {
    Q_OBJECT

public:
    explicit YearStripView(QWidget *parent = nullptr);

    // `moonDown`: the hours count the Moon below the horizon as well.
    void setStrip(const QDate &first, const std::vector<double> &hours, const QDate &chosen,
                  bool moonDown = false);
    const std::vector<double> &hours() const { return m_hours; }
    QDate firstNight() const { return m_first; }
    bool countsMoonDown() const { return m_moonDown; }
    // The month (1 to 12) with the most dark hours with the object up; 0 without any.
    int bestMonth() const;
    // The best nights, at least a week apart, best first; none without an hour.
    QList<QDate> bestNights() const;
    // "Meilleures nuits : 14 oct. (6,2 h), 2 nov. (6,0 h), 23 sept. (5,8 h)." in the
    // interface's language; empty without any.
    QString bestNightsText(QChar decimal) const;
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
    QRectF barArea() const;
    void paintMonths(QPainter &p, const QRectF &bars) const;
    void paintScale(QPainter &p, const QRectF &bars) const;

    QDate m_first;
    QDate m_chosen;
    std::vector<double> m_hours;
    bool m_moonDown = false;
};
