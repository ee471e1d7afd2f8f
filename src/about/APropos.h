// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"

#include <QLocale>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QWidget>

class TAbout;

// The About component: owns the About window, hands it the name of the file to
// describe, fills it from that file and shows it modally.
class TAPropos : public QObject {
    Q_OBJECT
public:
    explicit TAPropos(QWidget *owner);
    ~TAPropos() override;

    QString Filename() const { return m_filename; }
    void setFilename(const QString &filename);

    // Fills the window from the file named by Filename and shows it modally.
    // Returns true when the window was shown (and has been closed again);
    // false, with the window left hidden, when the file does not exist, the
    // owner is not a window, or its version information lacks its root block
    // or translation list.
    bool OpenDlg();

    // The window this component fills.
    TAbout *window() const;

private:
    bool fill();

    QPointer<QWidget> m_owner;
    QPointer<TAbout> m_window;
    QString m_filename;
};

// Size of a file as text: a power-of-1024 unit chosen by the number of decimal
// digits, "0,98 Ko" for 1000 bytes, "    o" for sizes below 1000.
QString FormatFileSize(qint32 size, const calc::Separators &separators);
QString FormatFileSize(qint32 size);

// Size of a file in bytes, its low 32 bits read as a signed number; -1 on failure.
qint32 GetFileSizeOf(const QString &fileName);

// Last-write time of a file in local time, cut to two-second resolution, as
// days since 30 December 1899 with the time of day as the fraction; 0 on failure.
double GetFileDateOf(const QString &fileName);

namespace about {

// A date value as text: the short date, then a blank and the time in the long
// time format, the time left out when it is exactly midnight.
QString dateTimeText(double value, const QLocale &locale = QLocale());

} // namespace about
