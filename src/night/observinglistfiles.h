// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "night/observinglist.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QString>

// The files an observing list goes to and comes from, each format as its reader takes
// it. Every place is J2000.
namespace night {

// An object of the list with what the night and the catalogue say of it, as written.
struct ListRow {
    ListedObject object;
    QString type;      // in words
    QString size;      // "19,9′ × 10,1′"
    QString magnitude; // "8,4"
    QString hours;     // up in the darkness of the night shown: "5 h 07"
    QString transit;   // on the meridian in the darkness: "01:22", or empty
};

enum class ListFormat {
    // name,ra_hours,dec_degrees,type,size,magnitude,hours,transit: RFC 4180, UTF-8, the
    // places in decimal hours and degrees (a point for the decimals), a text cell that
    // a spreadsheet would take for a formula led by an apostrophe.
    Csv,
    // Cartes du Ciel's observing list (its documentation, "Observing list", the file
    // format): the title on the first line, then per object the name in columns 1-32,
    // RA and Dec in decimal degrees in 33-42 and 43-52, the catalogue's name in 53-84,
    // a description after; columns counted in bytes of UTF-8.
    CartesDuCiel,
    // Stellarium's observing list (.sol): JSON, version 2.0, one list of "objects",
    // each with its "designation", "ra" ("0h42m44.00s") and "dec" ("+41°16'09.0\"").
    Stellarium,
};

class ListFiles {
    Q_DECLARE_TR_FUNCTIONS(ObservingListWindow)

public:
    // The file's contents for the list named `title`.
    static QByteArray write(ListFormat format, const QString &title, const QList<ListRow> &rows);
    // The objects of a CSV file of the first format (its header names the columns; the
    // places read in decimal or sexagesimal form); the reason in `problem` when the
    // file is not such a one. Rows that do not read are counted in `unread`.
    static QList<ListedObject> readCsv(const QByteArray &bytes, QString *problem,
                                       int *unread = nullptr);
    // A text cell as a spreadsheet must keep it: quoted where it holds a comma, a quote
    // or a line break, and led by an apostrophe where it would start a formula.
    static QString csvCell(const QString &text);
};

} // namespace night
