// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/yearstripview.h"

#include "calculations/separators.h"
#include "night/nightfigures.h"
#include "sky/nightevents.h"
#include "window/language.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace {
// The bars' full height: twelve hours of dark sky with the object up.
constexpr double fullHeightHours = 12.0;
// The best nights said: three, a week apart at least, so that they name different
// stretches of the year.
constexpr int bestNightsSaid = 3;
constexpr int bestNightsApart = 7;
// Where there is room for them: the months' names and an hours scale, in pixels.
constexpr int namesBand = 10;
constexpr int scaleBand = 22;
constexpr int roomForScale = 36;
const QColor barColour(0x7c, 0xfc, 0x5c);
const QColor moonDownColour(0xf0, 0xd0, 0x60);
} // namespace

YearStripView::YearStripView(QWidget *parent)
    : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAccessibleName(tr("Heures utiles de chaque nuit de l'année"));
}

void YearStripView::setStrip(const QDate &first, const std::vector<double> &hours,
                             const QDate &chosen, bool moonDown) {
    m_first = first;
    m_hours = hours;
    m_chosen = chosen;
    m_moonDown = moonDown;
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

QList<QDate> YearStripView::bestNights() const {
    QList<QDate> nights;
    for (const int index : sky::bestNights(m_hours, bestNightsSaid, bestNightsApart))
        nights << m_first.addDays(index);
    return nights;
}

QString YearStripView::bestNightsText(QChar decimal) const {
    const QLocale words = language::locale();
    QStringList said;
    for (const QDate &night : bestNights()) {
        said << tr("%1 (%2 h)")
                    .arg(words.toString(night, QStringLiteral("d MMM")),
                         night::decimalText(m_hours[std::size_t(m_first.daysTo(night))], 1,
                                            decimal));
    }
    if (said.isEmpty())
        return {};
    return (m_moonDown ? tr("Meilleures nuits sans Lune : %1.") : tr("Meilleures nuits : %1."))
        .arg(said.join(QStringLiteral(", ")));
}

QDate YearStripView::nightAt(int x) const {
    const QRectF bars = barArea();
    if (m_hours.empty() || bars.width() <= 0)
        return {};
    const int index = std::clamp(int((x - bars.left()) / bars.width() * double(m_hours.size())), 0,
                                 int(m_hours.size()) - 1);
    return m_first.addDays(index);
}

void YearStripView::describe() {
    const int best = bestMonth();
    QString text =
        best == 0 ? tr("L'objet n'est jamais haut dans la nuit noire cette année.")
                  : tr("Meilleur mois : %1.").arg(language::locale().standaloneMonthName(best));
    const QString nights = bestNightsText(calc::localeSeparators().decimal);
    if (!nights.isEmpty())
        text += QLatin1Char(' ') + nights;
    setAccessibleDescription(text);
    setToolTip(text);
}

// The bars leave room for the months' names above and, where the strip is tall enough,
// for an hours scale at the left.
QRectF YearStripView::barArea() const {
    const bool scale = height() >= roomForScale;
    return QRectF(scale ? scaleBand : 0, namesBand, width() - (scale ? scaleBand : 0),
                  height() - namesBand);
}

void YearStripView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.fillRect(rect(), QColor(0x10, 0x1a, 0x2e));
    const int n = int(m_hours.size());
    const QRectF bars = barArea();
    if (n == 0 || bars.width() <= 0)
        return;
    const double w = bars.width() / n;
    for (int i = 0; i < n; ++i) {
        const double h = std::min(m_hours[std::size_t(i)], fullHeightHours) / fullHeightHours;
        const double barHeight = h * (bars.height() - 1);
        p.fillRect(
            QRectF(bars.left() + i * w, bars.bottom() - barHeight, std::max(w, 1.0), barHeight),
            m_moonDown ? moonDownColour : barColour);
    }
    paintMonths(p, bars);
    if (height() >= roomForScale)
        paintScale(p, bars);
    if (m_chosen.isValid()) {
        const qint64 index = m_first.daysTo(m_chosen);
        if (index >= 0 && index < n) {
            const double x = bars.left() + (double(index) + 0.5) * w;
            p.setPen(QPen(QColor(0xff, 0x55, 0x55), 2));
            p.drawLine(QPointF(x, bars.top()), QPointF(x, bars.bottom()));
        }
    }
}

// Each month's start as a tick, its name (or its initial where a month is narrow)
// above its stretch.
void YearStripView::paintMonths(QPainter &p, const QRectF &bars) const {
    const int n = int(m_hours.size());
    const double w = bars.width() / n;
    QFont small = font();
    small.setPixelSize(8);
    p.setFont(small);
    const QFontMetricsF metrics(small);
    const QLocale words = language::locale();
    const bool roomForNames =
        bars.width() / 12 >= metrics.horizontalAdvance(QStringLiteral("sept.")) + 4;
    for (int i = 0; i < n; ++i) {
        const QDate night = m_first.addDays(i);
        if (night.day() != 1)
            continue;
        const double x = bars.left() + i * w;
        p.setPen(QColor(255, 255, 255, 90));
        p.drawLine(QPointF(x, 0), QPointF(x, bars.top() + 3));
        const QString name = words.standaloneMonthName(night.month(), QLocale::ShortFormat);
        p.setPen(QColor(220, 220, 220));
        p.drawText(QRectF(x + 1, 0, w * night.daysInMonth(), namesBand),
                   Qt::AlignLeft | Qt::AlignVCenter, roomForNames ? name : name.left(1).toUpper());
    }
}

// Faint lines every four hours, labelled at the left.
void YearStripView::paintScale(QPainter &p, const QRectF &bars) const {
    for (const double hours : {4.0, 8.0, 12.0}) {
        const double y = bars.bottom() - hours / fullHeightHours * (bars.height() - 1);
        p.setPen(QPen(QColor(255, 255, 255, 50), 1, Qt::DotLine));
        p.drawLine(QPointF(bars.left(), y), QPointF(bars.right(), y));
        p.setPen(QColor(220, 220, 220));
        p.drawText(QRectF(0, y - 5, scaleBand - 3, 10), Qt::AlignRight | Qt::AlignVCenter,
                   hours == fullHeightHours ? tr("%1 h").arg(hours) : QString::number(hours));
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
