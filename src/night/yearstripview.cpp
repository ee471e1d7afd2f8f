// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/yearstripview.h"

#include <QKeyEvent>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The bars' full height: twelve hours of dark sky with the object up.
constexpr double fullHeightHours = 12.0;
} // namespace

YearStripView::YearStripView(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Heures utiles de chaque nuit de l'année"));
}

void YearStripView::setStrip(const QDate &first, const std::vector<double> &hours,
                             const QDate &chosen) {
    m_first = first;
    m_hours = hours;
    m_chosen = chosen;
    describe();
    update();
}

int YearStripView::bestMonth() const {
    double months[13] = {};
    for (std::size_t i = 0; i < m_hours.size(); ++i)
        months[m_first.addDays(qint64(i)).month()] += m_hours[i];
    int best = 0;
    for (int m = 1; m <= 12; ++m) {
        if (months[m] > 0 && (best == 0 || months[m] > months[best]))
            best = m;
    }
    return best;
}

QDate YearStripView::nightAt(int x) const {
    if (m_hours.empty() || width() <= 0)
        return {};
    const int index =
        std::clamp(int(double(x) / width() * double(m_hours.size())), 0, int(m_hours.size()) - 1);
    return m_first.addDays(index);
}

void YearStripView::describe() {
    const int best = bestMonth();
    const QString text = best == 0
                             ? tr("L'objet n'est jamais haut dans la nuit noire cette année.")
                             : tr("Meilleur mois : %1.").arg(QLocale().standaloneMonthName(best));
    setAccessibleDescription(text);
    setToolTip(text);
}

void YearStripView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x1a, 0x2e));
    const int n = int(m_hours.size());
    if (n == 0)
        return;
    const double w = double(width()) / n;
    for (int i = 0; i < n; ++i) {
        const double h = std::min(m_hours[std::size_t(i)], fullHeightHours) / fullHeightHours;
        const double barHeight = h * (height() - 2);
        p.fillRect(QRectF(i * w, height() - barHeight, std::max(w, 1.0), barHeight),
                   QColor(0x7c, 0xfc, 0x5c));
    }
    // Month starts, and the chosen night.
    p.setPen(QColor(255, 255, 255, 90));
    for (int i = 0; i < n; ++i) {
        if (m_first.addDays(i).day() == 1)
            p.drawLine(QPointF(i * w, 0), QPointF(i * w, 4));
    }
    if (m_chosen.isValid()) {
        const qint64 index = m_first.daysTo(m_chosen);
        if (index >= 0 && index < n) {
            p.setPen(QPen(QColor(0xff, 0x55, 0x55), 2));
            p.drawLine(QPointF((double(index) + 0.5) * w, 0),
                       QPointF((double(index) + 0.5) * w, height()));
        }
    }
}

void YearStripView::mousePressEvent(QMouseEvent *event) {
    const QDate night = nightAt(int(event->position().x()));
    if (night.isValid())
        Q_EMIT nightChosen(night);
}

void YearStripView::keyPressEvent(QKeyEvent *event) {
    if (m_chosen.isValid() && (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)) {
        Q_EMIT nightChosen(m_chosen.addDays(event->key() == Qt::Key_Left ? -1 : 1));
        return;
    }
    QWidget::keyPressEvent(event);
}
