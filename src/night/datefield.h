// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDate>
#include <QLineEdit>

// A date typed as users write it, in the order of their locale's short dates and with
// any separators ("15/03/2027", "15.3.27", "15 03 2027", bare "15032027", or ISO's
// "2027-03-15"); Up and Down, or the wheel, move it by a day, Page Up and Page Down by
// a month. A text that does not read as a date in range is marked with the reason and
// leaves the date as it was; leaving the field writes the date back in full.
class DateField : public QLineEdit {
    Q_OBJECT

public:
    explicit DateField(QWidget *parent = nullptr);

    QDate date() const { return m_date; }
    // Announces dateChanged when the date is another, and writes it in full.
    void setDate(const QDate &date);
    void setDateRange(const QDate &first, const QDate &last);
    // Why the text does not read, or empty.
    QString problem() const { return m_problem; }

    // The date a text means in a short-date format's order ("dd/MM/yyyy", "M/d/yy"):
    // invalid when it means none.
    static QDate readDate(const QString &text, const QString &format);
    // The format written: the locale's short one, with a four-digit year.
    static QString writtenFormat();

Q_SIGNALS:
    void dateChanged(const QDate &date);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    void readTyped(const QString &text);
    void mark(const QString &problem);
    void step(int days, int months);

    QDate m_date;
    QDate m_first{1900, 1, 1};
    QDate m_last{2100, 12, 31};
    QString m_problem;
};
