// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/datefield.h"

#include <QKeyEvent>
#include <QLocale>
#include <QRegularExpression>
#include <QWheelEvent>

#include <algorithm>
#include <array>

namespace {

// A two-digit year is of this century: the dates the night covers run to 2100.
constexpr int centuryOfTwoDigitYears = 2000;

// The order of day, month and year in a format: "dMy", "Mdy", "ydM" ...
QString fieldOrder(const QString &format) {
    QString order;
    for (const QChar c : format) {
        if ((c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
            order += c;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

// Bare digits: two for the day and the month, two or four for the year.
QStringList splitDigits(const QString &digits, const QString &order) {
    const int yearLength = digits.size() == 8 ? 4 : digits.size() == 6 ? 2 : 0;
    if (yearLength == 0)
        return {};
    QStringList parts;
    int at = 0;
    for (const QChar field : order) {
        const int length = field == u'y' ? yearLength : 2;
        parts << digits.mid(at, length);
        at += length;
    }
    return parts;
}

} // namespace

DateField::DateField(QWidget *parent)
    : QLineEdit(parent) {
    connect(this, &QLineEdit::textEdited, this, &DateField::readTyped);
}

QString DateField::writtenFormat() {
    QString format = QLocale().dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy")))
        format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return format;
}

QDate DateField::readDate(const QString &text, const QString &format) {
    static const QRegularExpression separators(QStringLiteral("[^0-9]+"));
    const QString trimmed = text.trimmed();
    QStringList parts = trimmed.split(separators, Qt::SkipEmptyParts);
    QString order = fieldOrder(format);
    if (parts.size() == 1)
        parts = splitDigits(parts.front(), order);
    if (parts.size() != 3 || trimmed.contains(QRegularExpression(QStringLiteral("[^0-9\\s./-]"))))
        return {};
    // A four-digit first number is a year: ISO's order.
    if (parts.front().size() == 4)
        order = QStringLiteral("yMd");
    std::array<int, 3> values{}; // day, month, year
    for (int i = 0; i < 3; ++i) {
        const QString &part = parts[i];
        const int value = part.toInt();
        const QChar field = order[i];
        if (field == u'y') {
            if (part.size() != 2 && part.size() != 4)
                return {};
            values[2] = part.size() == 2 ? centuryOfTwoDigitYears + value : value;
        } else if (part.size() > 2) {
            return {};
        } else {
            values[field == u'd' ? 0 : 1] = value;
        }
    }
    return QDate(values[2], values[1], values[0]);
}

void DateField::setDate(const QDate &date) {
    if (!date.isValid())
        return;
    const QDate bounded = std::clamp(date, m_first, m_last);
    mark(QString());
    setText(QLocale().toString(bounded, writtenFormat()));
    if (bounded == m_date)
        return;
    m_date = bounded;
    Q_EMIT dateChanged(m_date);
}

void DateField::setDateRange(const QDate &first, const QDate &last) {
    m_first = first;
    m_last = last;
    if (m_date.isValid())
        setDate(m_date);
}

void DateField::readTyped(const QString &text) {
    const QDate date = readDate(text, writtenFormat());
    if (!date.isValid()) {
        mark(tr("« %1 » ne se lit pas comme une date (par exemple %2).")
                 .arg(text.trimmed(),
                      QLocale().toString(m_date.isValid() ? m_date : m_first, writtenFormat())));
        return;
    }
    if (date < m_first || date > m_last) {
        mark(tr("Les nuits se calculent du %1 au %2.")
                 .arg(QLocale().toString(m_first, writtenFormat()),
                      QLocale().toString(m_last, writtenFormat())));
        return;
    }
    mark(QString());
    if (date != m_date) {
        m_date = date;
        Q_EMIT dateChanged(m_date);
    }
}

void DateField::mark(const QString &problem) {
    m_problem = problem;
    QPalette shown = palette();
    shown.setColor(QPalette::Base,
                   problem.isEmpty() ? QPalette().color(QPalette::Base) : QColor(0xff, 0xd6, 0xd6));
    setPalette(shown);
    setToolTip(problem);
    setAccessibleDescription(problem);
}

void DateField::step(int days, int months) {
    if (m_date.isValid())
        setDate(m_date.addMonths(months).addDays(days));
}

void DateField::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Up:
        return step(1, 0);
    case Qt::Key_Down:
        return step(-1, 0);
    case Qt::Key_PageUp:
        return step(0, 1);
    case Qt::Key_PageDown:
        return step(0, -1);
    default:
        QLineEdit::keyPressEvent(event);
    }
}

void DateField::wheelEvent(QWheelEvent *event) {
    const int notches = event->angleDelta().y() / 120;
    if (notches != 0 && hasFocus())
        step(notches, 0);
    event->accept();
}

// The date, once typed, is written back whole: "15/3/27" becomes "15/03/2027".
void DateField::focusOutEvent(QFocusEvent *event) {
    QLineEdit::focusOutEvent(event);
    if (m_date.isValid())
        setDate(m_date);
}
