// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightlayout.h"

#include "night/altitudechart.h"
#include "night/datefield.h"
#include "night/siteinput.h"
#include "night/yearstripview.h"
#include "sky/bodynames.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimeZone>

#include <limits>

namespace night {

namespace {

using calc::Field;

// Where each site field stands, with its caption; its name and unit are its table row's.
struct SiteRow {
    Field field;
    const char *caption;
    int x;
    int y;
    int width;
};
constexpr SiteRow siteRows[] = {
    {calc::site::latitude, QT_TRANSLATE_NOOP("NightPage", "Latitude :"), 5, 40, 60},
    {calc::site::longitude, QT_TRANSLATE_NOOP("NightPage", "Longitude :"), 145, 40, 60},
    {calc::site::elevation, QT_TRANSLATE_NOOP("NightPage", "Élévation :"), 5, 63, 60},
    {calc::site::timeZone, QT_TRANSLATE_NOOP("NightPage", "Fuseau :"), 145, 63, 74},
    {calc::site::minimumAltitude, QT_TRANSLATE_NOOP("NightPage", "Haut. min. :"), 5, 86, 60},
    {calc::site::horizonProfile, QT_TRANSLATE_NOOP("NightPage", "Horizon :"), 145, 86, 74},
};

constexpr std::size_t nightIndex(Field field) {
    return std::size_t(int(field) - calc::windowFieldCount - calc::framingFieldCount);
}

constexpr bool isSite(Field field) {
    return calc::onNightPage(field) && calc::fieldInfo(field).meaning.starts_with("site::");
}

// Every site field of the table has its one row here.
constexpr bool everySiteFieldPlacedOnce() {
    std::array<int, calc::nightFieldCount> placed{};
    for (const SiteRow &row : siteRows) {
        if (!isSite(row.field))
            return false;
        ++placed[nightIndex(row.field)];
    }
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (isSite(row.field) && placed[nightIndex(row.field)] != 1)
            return false;
    }
    return true;
}
static_assert(everySiteFieldPlacedOnce());

// The object list offers, after "Coordonnées (J2000)", the bodies that move.
constexpr sky::Body listedBodies[] = {sky::Body::Moon,   sky::Body::Mercury, sky::Body::Venus,
                                      sky::Body::Mars,   sky::Body::Jupiter, sky::Body::Saturn,
                                      sky::Body::Uranus, sky::Body::Neptune};

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// One caption, field and unit, with the labels as the field's buddies (they name it to
// assistive tools).
QLineEdit *addField(QWidget *parent, const QString &caption, const QString &unit, int x, int y,
                    int width, const QString &name) {
    auto *label = new QLabel(caption, parent);
    label->setGeometry(x, y + 2, 64, 14);
    auto *edit = new QLineEdit(parent);
    edit->setObjectName(name);
    edit->setGeometry(x + 64, y, width, 21);
    label->setBuddy(edit);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit, parent);
        unitLabel->setGeometry(x + 64 + width + 2, y + 2, 14, 14);
        unitLabel->setBuddy(edit);
    }
    return edit;
}

} // namespace

QLineEdit *Controls::field(Field field) const {
    return calc::onNightPage(field) ? fields[nightIndex(field)] : nullptr;
}

bool isSiteField(Field field) {
    return isSite(field);
}

Controls NightLayout::build(QWidget *page) {
    Controls controls;
    buildSiteFields(page, controls);
    buildObjectChoice(page, controls);
    buildViews(page, controls);
    return controls;
}

void NightLayout::buildSiteFields(QWidget *page, Controls &controls) {
    for (const SiteRow &row : siteRows) {
        const calc::FieldInfo &info = calc::fieldInfo(row.field);
        controls.fields[nightIndex(row.field)] =
            addField(page, tr(row.caption), utf8(info.unit), row.x, row.y, row.width,
                     calc::fieldName(row.field));
    }
    // The observing list's objects as the settings file keeps them; its window shows them.
    auto *objects = new QLineEdit(page);
    objects->setObjectName(calc::fieldName(calc::list::objects));
    objects->hide();
    auto *objectsCaption = new QLabel(tr("Objets de la liste :"), page);
    objectsCaption->setBuddy(objects); // its name to assistive tools
    objectsCaption->hide();
    controls.fields[nightIndex(calc::list::objects)] = objects;
    QLineEdit *horizon = controls.field(calc::site::horizonProfile);
    horizon->setPlaceholderText(tr("az/haut ; …"));
    horizon->setWhatsThis(tr("Horizon : paires azimut/hauteur en degrés, par exemple "
                             "« 0/5 ; 90/12 ; 180/8 ; 270/20 »."));
}

void NightLayout::buildObjectChoice(QWidget *page, Controls &controls) {
    auto *dateLabel = new QLabel(tr("Date :"), page);
    dateLabel->setGeometry(5, 111, 64, 14);
    controls.date = new DateField(page);
    controls.date->setObjectName(QStringLiteral("nightDate"));
    controls.date->setGeometry(69, 109, 74, 21);
    controls.date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 30));
    controls.date->setDate(QDate::currentDate());
    dateLabel->setBuddy(controls.date);
    auto *targetLabel = new QLabel(tr("Objet :"), page);
    targetLabel->setGeometry(145, 111, 36, 14);
    QComboBox *target = controls.target = new QComboBox(page);
    target->setGeometry(182, 109, 101, 21);
    target->addItem(tr("Cadrage"), framedObjectItem);
    target->addItem(tr("Coordonnées"), typedCoordinatesItem);
    target->addItem(tr("Liste d'observation"), observingListItem);
    for (const sky::Body body : listedBodies)
        target->addItem(sky::bodyName(body), int(body));
    target->setToolTip(tr("L'objet de la page Cadrage, des coordonnées tapées, la Lune ou "
                          "une planète"));
    targetLabel->setBuddy(target);

    controls.catalogueRow = new QWidget(page);
    controls.catalogueRow->setGeometry(0, 130, 288, 25);
    auto *catalogueLabel = new QLabel(tr("Catalogue :"), controls.catalogueRow);
    catalogueLabel->setGeometry(5, 4, 64, 14);
    controls.catalogue = new QLineEdit(controls.catalogueRow);
    controls.catalogue->setObjectName(QStringLiteral("nightCatalogue"));
    controls.catalogue->setGeometry(69, 2, 214, 21);
    catalogueLabel->setBuddy(controls.catalogue);
    controls.coordinatesRow = new QWidget(page);
    controls.coordinatesRow->setGeometry(0, 130, 288, 25);
    // Andromeda's galaxy until the user types another object.
    controls.rightAscension = addField(controls.coordinatesRow, tr("AD J2000 :"), QString(), 5, 2,
                                       74, QStringLiteral("Edit407"));
    controls.rightAscension->setText(QStringLiteral("0h42m44s"));
    controls.declination = addField(controls.coordinatesRow, tr("Déc. J2000 :"), QString(), 145, 2,
                                    74, QStringLiteral("Edit408"));
    controls.declination->setText(QStringLiteral("41°16′09″"));
    controls.listRow = new QWidget(page);
    controls.listRow->setGeometry(0, 130, 288, 25);
    controls.listSummary = new QLabel(controls.listRow);
    controls.listSummary->setGeometry(5, 4, 200, 14);
    controls.listButton = new QPushButton(tr("Liste…"), controls.listRow);
    controls.listButton->setGeometry(209, 1, 74, 23);
    controls.listButton->setAccessibleName(tr("Ouvrir la liste d'observation"));

    // Names for assistive tools where no field table row gives one.
    target->setAccessibleName(tr("Objet de la nuit"));
    controls.date->setAccessibleName(tr("Date de la nuit"));
    controls.catalogue->setAccessibleName(tr("Catalogue de l'objet de la nuit"));
    controls.rightAscension->setAccessibleName(tr("Ascension droite J2000"));
    controls.declination->setAccessibleName(tr("Déclinaison J2000"));
}

void NightLayout::buildViews(QWidget *page, Controls &controls) {
    controls.strip = new YearStripView(page);
    controls.strip->setGeometry(5, 158, 180, 30);
    QPushButton *targets = controls.targetsButton = new QPushButton(tr("Cibles de la nuit…"), page);
    targets->setGeometry(189, 158, 94, 30);
    targets->setAccessibleName(tr("Cibles de la nuit"));
    targets->setToolTip(tr("Les objets du catalogue levés cette nuit dans le noir, qui "
                           "tiennent dans le champ"));
    controls.chart = new AltitudeChart(page);
    controls.chart->setGeometry(290, 38, 274, 76);
    QLabel *figures = controls.figures = new QLabel(page);
    figures->setGeometry(290, 116, 274, 78);
    figures->setWordWrap(true);
    figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = figures->font();
    small.setPixelSize(10);
    figures->setContentsMargins(0, 0, 0, 0);
    figures->setFont(small);
}

} // namespace night
