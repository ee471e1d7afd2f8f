// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"

#include <QCoreApplication>

#include <array>

class AltitudeChart;
class QComboBox;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;
class YearStripView;

namespace night {

// The object list's first two items' values; the bodies follow with their own.
inline constexpr int framedObjectItem = -1; // the object of the page Cadrage
inline constexpr int typedCoordinatesItem = -2;
inline constexpr int observingListItem = -3; // the objects of the observing list

// The page Nuit's controls, where NightLayout::build places them.
struct Controls {
    // The page's fields, by the field table's rows: the site's, and the observing list's
    // objects (a field that shows in the list's window); null for another page's.
    QLineEdit *field(calc::Field field) const;
    std::array<QLineEdit *, calc::nightFieldCount> fields{};

    DateField *date = nullptr;
    QComboBox *target = nullptr;
    // One row holds the framed object's catalogue field, or the typed coordinates.
    QWidget *catalogueRow = nullptr;
    QLineEdit *catalogue = nullptr;
    QWidget *coordinatesRow = nullptr;
    QLineEdit *rightAscension = nullptr;
    QLineEdit *declination = nullptr;
    // Or the observing list: what it holds, and the button that opens its window.
    QWidget *listRow = nullptr;
    QLabel *listSummary = nullptr;
    QPushButton *listButton = nullptr;
    YearStripView *strip = nullptr;
    QPushButton *targetsButton = nullptr;
    AltitudeChart *chart = nullptr;
    QLabel *figures = nullptr;
};

// Whether a field of the table is one of the site's.
bool isSiteField(calc::Field field);

// The page's layout: left, the site's fields, the date and the object; right, the chart
// and the figures.
class NightLayout {
    Q_DECLARE_TR_FUNCTIONS(NightPage)

public:
    // Makes the controls on the page; they show with it.
    static Controls build(QWidget *page);

private:
    static void buildSiteFields(QWidget *page, Controls &controls);
    static void buildObjectChoice(QWidget *page, Controls &controls);
    static void buildViews(QWidget *page, Controls &controls);
};

} // namespace night
