// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/nightpage.h"

#include "calculations/separators.h"
#include "framing/cataloguefield.h"
#include "night/altitudechart.h"
#include "night/nightwindow.h"
#include "night/siteinput.h"
#include "night/targetswindow.h"
#include "night/yearstripview.h"
#include "sky/bodynames.h"
#include "sky/coordinatetext.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>

#include <algorithm>

namespace {

using calc::Field;

// The object list's first two items; the bodies follow with their own values.
constexpr int pageObjectItem = -1;
constexpr int typedCoordinatesItem = -2;

// What the object list offers after "Coordonnées (J2000)": the bodies that move.
constexpr sky::Body listedBodies[] = {sky::Body::Moon,   sky::Body::Mercury, sky::Body::Venus,
                                      sky::Body::Mars,   sky::Body::Jupiter, sky::Body::Saturn,
                                      sky::Body::Uranus, sky::Body::Neptune};

// One caption, field and unit, with the labels as the field's buddies (they name it to
// assistive tools).
QLineEdit *addField(QWidget *page, const QString &caption, const QString &unit, int x, int y,
                    int width, const char *name) {
    auto *label = new QLabel(caption, page);
    label->setGeometry(x, y + 2, 64, 14);
    auto *edit = new QLineEdit(page);
    edit->setObjectName(QLatin1String(name));
    edit->setGeometry(x + 64, y, width, 21);
    label->setBuddy(edit);
    if (!unit.isEmpty()) {
        auto *unitLabel = new QLabel(unit, page);
        unitLabel->setGeometry(x + 64 + width + 2, y + 2, 14, 14);
        unitLabel->setBuddy(edit);
    }
    return edit;
}

} // namespace

struct NightPage::Inputs {
    sky::NightRequest request;
    QString stripKey;
    bool withoutTarget = false; // the object page's object has no place on the sky
    bool complete = false;
};

NightPage::NightPage(QWidget *parent)
    : TTabSheet(parent) {
    m_refresh.setSingleShot(true);
    m_refresh.setInterval(0);
    connect(&m_refresh, &QTimer::timeout, this, &NightPage::refresh);
}

NightPage::~NightPage() = default;

void NightPage::build() {
    if (m_chart)
        return;
    // Left: the site's fields, the date and the object; right: the chart and figures.
    m_edits[0] = addField(this, tr("Latitude :"), QStringLiteral("°"), 5, 40, 60, "Edit401");
    m_edits[1] = addField(this, tr("Longitude :"), QStringLiteral("°"), 145, 40, 60, "Edit402");
    m_edits[2] = addField(this, tr("Élévation :"), tr("m"), 5, 63, 60, "Edit403");
    m_edits[3] = addField(this, tr("Fuseau :"), QString(), 145, 63, 74, "Edit404");
    m_edits[4] = addField(this, tr("Haut. min. :"), QStringLiteral("°"), 5, 86, 60, "Edit405");
    m_edits[5] = addField(this, tr("Horizon :"), QString(), 145, 86, 74, "Edit406");
    m_edits[3]->setPlaceholderText(zoneTextOfSystem());
    m_edits[5]->setPlaceholderText(tr("az/haut ; …"));
    m_edits[5]->setWhatsThis(tr("Horizon : paires azimut/hauteur en degrés, par exemple "
                                "« 0/5 ; 90/12 ; 180/8 ; 270/20 »."));

    auto *dateLabel = new QLabel(tr("Date :"), this);
    dateLabel->setGeometry(5, 111, 64, 14);
    m_date = new QDateEdit(this);
    m_date->setGeometry(69, 109, 74, 21);
    m_date->setDateRange(QDate(1900, 1, 1), QDate(2100, 12, 30));
    m_date->setDate(QDate::currentDate());
    dateLabel->setBuddy(m_date);
    auto *targetLabel = new QLabel(tr("Objet :"), this);
    targetLabel->setGeometry(145, 111, 36, 14);
    m_target = new QComboBox(this);
    m_target->setGeometry(182, 109, 101, 21);
    m_target->addItem(tr("Cadrage"), pageObjectItem);
    m_target->addItem(tr("Coordonnées"), typedCoordinatesItem);
    for (const sky::Body body : listedBodies)
        m_target->addItem(sky::bodyName(body), int(body));
    m_target->setToolTip(tr("L'objet de la page Cadrage, des coordonnées tapées, la Lune ou "
                            "une planète"));
    targetLabel->setBuddy(m_target);
    // One row holds the object page's catalogue field, or the typed coordinates.
    m_catalogueRow = new QWidget(this);
    m_catalogueRow->setGeometry(0, 130, 288, 25);
    auto *catalogueLabel = new QLabel(tr("Catalogue :"), m_catalogueRow);
    catalogueLabel->setGeometry(5, 4, 64, 14);
    m_catalogue = new QLineEdit(m_catalogueRow);
    m_catalogue->setObjectName(QStringLiteral("nightCatalogue"));
    m_catalogue->setGeometry(69, 2, 214, 21);
    m_catalogue->setText(m_pageObject.name);
    m_catalogue->setCursorPosition(0);
    catalogueLabel->setBuddy(m_catalogue);
    m_catalogueField = new CatalogueField(m_catalogue);
    m_coordinatesRow = new QWidget(this);
    m_coordinatesRow->setGeometry(0, 130, 288, 25);
    // Andromeda's galaxy until the user types another object.
    m_rightAscension = addField(m_coordinatesRow, tr("AD J2000 :"), QString(), 5, 2, 74, "Edit407");
    m_rightAscension->setText(QStringLiteral("0h42m44s"));
    m_declination =
        addField(m_coordinatesRow, tr("Déc. J2000 :"), QString(), 145, 2, 74, "Edit408");
    m_declination->setText(QStringLiteral("41°16′09″"));

    // Names for assistive tools where no field table row gives one.
    m_target->setAccessibleName(tr("Objet de la nuit"));
    m_date->setAccessibleName(tr("Date de la nuit"));
    if (auto *dateText = m_date->findChild<QLineEdit *>())
        dateText->setAccessibleName(tr("Date de la nuit"));
    m_catalogue->setAccessibleName(tr("Catalogue de l'objet de la nuit"));
    m_rightAscension->setAccessibleName(tr("Ascension droite J2000"));
    m_declination->setAccessibleName(tr("Déclinaison J2000"));

    m_strip = new YearStripView(this);
    m_strip->setGeometry(5, 158, 180, 30);
    m_targetsButton = new QPushButton(tr("Cibles de la nuit…"), this);
    m_targetsButton->setGeometry(189, 158, 94, 30);
    m_targetsButton->setAccessibleName(tr("Cibles de la nuit"));
    m_targetsButton->setToolTip(tr("Les objets du catalogue levés cette nuit dans le noir, qui "
                                   "tiennent dans le champ"));
    m_chart = new AltitudeChart(this);
    m_chart->setGeometry(290, 38, 274, 88);
    m_figures = new QLabel(this);
    m_figures->setGeometry(290, 128, 274, 66);
    m_figures->setWordWrap(true);
    m_figures->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QFont small = m_figures->font();
    small.setPixelSize(10);
    m_figures->setContentsMargins(0, 0, 0, 0);
    m_figures->setFont(small);

    for (QLineEdit *edit : m_edits)
        connect(edit, &QLineEdit::textChanged, this, &NightPage::schedule);
    for (QLineEdit *edit : {m_rightAscension, m_declination})
        connect(edit, &QLineEdit::textChanged, this, &NightPage::schedule);
    connect(m_date, &QDateEdit::dateChanged, this, &NightPage::schedule);
    connect(m_target, &QComboBox::currentIndexChanged, this, &NightPage::showObjectChoice);
    connect(m_target, &QComboBox::currentIndexChanged, this, &NightPage::schedule);
    connect(m_catalogueField, &CatalogueField::chosen, this, &NightPage::chooseCatalogueObject);
    // The bodies it offers are placed for the evening of the night shown.
    const auto placeBodiesForTheNight = [this] {
        m_catalogueField->setInstant(QDateTime(m_date->date(), QTime(22, 0)));
    };
    placeBodiesForTheNight();
    connect(m_date, &QDateEdit::dateChanged, this, placeBodiesForTheNight);
    connect(m_catalogueField, &CatalogueField::bodyChosen, this,
            [this](sky::Body body, const sky::Place &place) {
                m_target->setCurrentIndex(m_target->findData(pageObjectItem));
                Q_EMIT catalogueBodyChosen(body, place);
            });
    // A search left without a choice gives the field back to the object's name.
    connect(m_catalogue, &QLineEdit::editingFinished, this, [this] {
        if (m_catalogue->text() != m_pageObject.name) {
            m_catalogue->setText(m_pageObject.name);
            m_catalogue->setCursorPosition(0);
        }
    });
    connect(m_targetsButton, &QPushButton::clicked, this, &NightPage::openTargetsWindow);
    connect(m_strip, &YearStripView::nightChosen, this, &NightPage::chooseNight);
    connect(m_chart, &AltitudeChart::activated, this, &NightPage::openNightWindow);
    if (isVisible()) {
        for (QWidget *child : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            child->show();
    }
    showObjectChoice();
    Q_EMIT built();
    schedule();
}

QString NightPage::zoneTextOfSystem() {
    return night::zoneText(QTimeZone::systemTimeZone());
}

QLineEdit *NightPage::edit(calc::Field field) const {
    if (!calc::onNightPage(field))
        return nullptr;
    return m_edits[std::size_t(int(field) - calc::windowFieldCount - calc::framingFieldCount)];
}

QString NightPage::problem(QLineEdit *edit) const {
    return edit->property("nightProblem").toString();
}

void NightPage::mark(QLineEdit *edit, const QString &problem) {
    edit->setProperty("nightProblem", problem);
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Base, problem.isEmpty() ? QPalette().color(QPalette::Base)
                                                       : QColor(0xff, 0xd6, 0xd6));
    edit->setPalette(palette);
    edit->setToolTip(problem);
    edit->setAccessibleDescription(problem);
}

void NightPage::schedule() {
    if (isVisible() || m_window || m_targetsWindow)
        m_refresh.start();
}

NightPage::Inputs NightPage::readInputs() {
    Inputs in;
    bool ok = true;
    const auto angle = [&](QLineEdit *edit, double limit) {
        const night::AngleRead read = night::readAngle(edit->text(), limit);
        mark(edit, read.problem);
        ok = ok && read.value.has_value();
        return read.value.value_or(0);
    };
    sky::NightRequest &r = in.request;
    r.site.latitude = angle(m_edits[0], 90);
    r.site.longitude = angle(m_edits[1], 180);
    r.site.elevation = angle(m_edits[2], 9000);
    r.minimumAltitude = angle(m_edits[4], 90);
    const night::ZoneRead zone = night::readZone(m_edits[3]->text());
    mark(m_edits[3], zone.problem);
    ok = ok && zone.problem.isEmpty();
    r.zone = zone.zone;
    const night::ProfileRead profile = night::readProfile(m_edits[5]->text());
    mark(m_edits[5], profile.problem);
    ok = ok && profile.problem.isEmpty();
    r.horizon = profile.profile;
    r.date = m_date->date();

    // The site and the date alone, for tonight's targets.
    const QString siteKey =
        QStringList{m_edits[0]->text(),          m_edits[1]->text(), m_edits[2]->text(),
                    m_edits[3]->text(),          m_edits[4]->text(), m_edits[5]->text(),
                    r.date.toString(Qt::ISODate)}
            .join(QChar(0x1f));
    if (siteKey != m_siteKey) {
        m_siteKey = siteKey;
        m_siteNight = ok ? std::optional<sky::NightRequest>(r) : std::nullopt;
        Q_EMIT nightChanged();
    }

    const int choice = m_target->currentData().toInt();
    const bool typed = choice == typedCoordinatesItem;
    m_rightAscension->setEnabled(typed);
    m_declination->setEnabled(typed);
    mark(m_rightAscension, QString());
    mark(m_declination, QString());
    if (typed) {
        const night::AngleRead ra = night::readRightAscension(m_rightAscension->text());
        const night::AngleRead dec = night::readAngle(m_declination->text(), 90);
        mark(m_rightAscension, ra.problem);
        mark(m_declination, dec.problem);
        ok = ok && ra.value && dec.value;
        r.target = sky::Target::fixed(ra.value.value_or(0), dec.value.value_or(0));
    } else if (choice == pageObjectItem) {
        const std::optional<double> ra = sky::parseRightAscension(m_pageObject.rightAscension);
        const std::optional<double> dec = sky::parseDeclination(m_pageObject.declination);
        // Without a place the Sun's and the Moon's figures still stand.
        in.withoutTarget = !ra || !dec;
        r.target = sky::Target::fixed(ra.value_or(0), dec.value_or(0));
    } else {
        r.target = sky::Target::of(sky::Body(choice));
    }
    in.complete = ok;
    if (!ok)
        return in;
    in.stripKey = QStringList{m_edits[0]->text(),       m_edits[1]->text(),
                              m_edits[2]->text(),       m_edits[3]->text(),
                              m_edits[4]->text(),       m_edits[5]->text(),
                              m_target->currentText(),  m_rightAscension->text(),
                              m_declination->text(),    m_pageObject.rightAscension,
                              m_pageObject.declination, QString::number(r.date.year())}
                      .join(QChar(0x1f));
    return in;
}

void NightPage::refresh() {
    if (!m_chart)
        return;
    m_refresh.stop();
    const Inputs read = readInputs();
    const std::optional<Inputs> in = read.complete ? std::optional<Inputs>(read) : std::nullopt;
    const QChar decimal = calc::localeSeparators().decimal;
    AltitudeChartData chart;
    if (!in) {
        m_texts = {};
        m_texts.sun = tr("Les figures attendent les champs marqués en rouge.");
    } else {
        const sky::NightRequest &r = in->request;
        const sky::NightEvents events = sky::nightEvents(r);
        m_texts =
            night::figureTexts(events, r.zone, r.minimumAltitude, !r.horizon.isEmpty(), decimal);
        if (events.valid) {
            // From an hour before sunset to an hour after sunrise, or the whole span
            // from noon to noon when the Sun does not set or rise.
            double begin = events.begin, end = events.end;
            if (events.sun.down && events.sun.up) {
                begin = std::max(events.begin, *events.sun.down - 1.0 / 24);
                end = std::min(events.end, *events.sun.up + 1.0 / 24);
            }
            chart.valid = true;
            chart.curves = sky::nightCurves(r, begin, end, 200);
            chart.transit = events.transit;
            chart.minimumAltitude = r.minimumAltitude;
            chart.horizon = r.horizon;
            chart.zone = r.zone;
        }
        if (in->withoutTarget) {
            m_texts.object = tr("L'objet de la page Cadrage n'a pas de place sur le ciel : "
                                "choisissez-le dans « Catalogue : » ou tapez son ascension "
                                "droite et sa déclinaison.");
            m_texts.hours.clear();
            m_texts.moon.clear(); // it says the Moon's distance from the object
            chart.curves.target.clear();
            chart.curves.targetAzimuth.clear();
            chart.transit.reset();
            m_strip->setStrip(QDate(r.date.year(), 1, 1), {}, r.date);
            m_stripKey.clear();
        } else if (in->stripKey != m_stripKey) {
            const QDate first(r.date.year(), 1, 1);
            m_strip->setStrip(first, sky::yearStrip(r, first, first.daysInYear()), r.date);
            m_stripKey = in->stripKey;
        } else {
            m_strip->setStrip(m_strip->firstNight(), m_strip->hours(), r.date);
        }
    }
    const QStringList lines = m_texts.lines().filter(QRegularExpression(QStringLiteral(".")));
    const QString description = lines.join(QLatin1Char(' '));
    m_figures->setText(lines.join(QLatin1Char('\n')));
    m_chart->setData(chart, description);
    if (m_window) {
        m_window->chart()->setData(chart, description);
        m_window->yearStrip()->setStrip(m_strip->firstNight(), m_strip->hours(), m_date->date());
        m_window->figures()->setText(lines.join(QLatin1Char('\n')));
    }
}

void NightPage::chooseNight(const QDate &night) {
    m_date->setDate(night);
}

// The object page's catalogue field, or the typed coordinates, in the same row.
void NightPage::showObjectChoice() {
    const bool page = m_target->currentData().toInt() == pageObjectItem;
    m_catalogueRow->setVisible(page);
    m_coordinatesRow->setVisible(!page);
}

// Chosen here or among tonight's targets: the object page takes it, and the night
// follows the object page.
void NightPage::chooseCatalogueObject(int index) {
    if (m_target)
        m_target->setCurrentIndex(m_target->findData(pageObjectItem));
    Q_EMIT catalogueObjectChosen(index);
}

void NightPage::followObjectPage(const PageObject &object,
                                 const calc::framing::FramingSizes &frame) {
    if (!(object == m_pageObject)) {
        const bool renamed = object.name != m_pageObject.name;
        m_pageObject = object;
        if (m_catalogue && renamed) {
            m_catalogue->setText(object.name);
            m_catalogue->setCursorPosition(0);
        }
        if (m_catalogue)
            m_catalogue->setToolTip(
                QStringList{object.rightAscension, object.declination}.join(QLatin1Char(' ')));
        if (m_target && m_target->currentData().toInt() == pageObjectItem)
            schedule();
    }
    const auto same = [](const std::optional<qreal> &a, const std::optional<qreal> &b) {
        return a.has_value() == b.has_value() && (!a || *a == *b);
    };
    if (!same(frame.frameWidth, m_frame.frameWidth) ||
        !same(frame.frameHeight, m_frame.frameHeight) || !same(frame.rotation, m_frame.rotation) ||
        frame.overlapPercent != m_frame.overlapPercent) {
        m_frame = frame;
        Q_EMIT nightChanged();
    }
}

void NightPage::openTargetsWindow() {
    if (!m_targetsWindow) {
        m_targetsWindow = new TargetsWindow(this);
        connect(m_targetsWindow, &TargetsWindow::chosen, this, &NightPage::chooseCatalogueObject);
    }
    refresh(); // the site's night as it reads now
    m_targetsWindow->show();
    m_targetsWindow->raise();
    m_targetsWindow->activateWindow();
}

void NightPage::openNightWindow() {
    if (!m_window) {
        m_window = new NightWindow(this);
        connect(m_window->yearStrip(), &YearStripView::nightChosen, this, &NightPage::chooseNight);
        connect(m_window->chart(), &AltitudeChart::activated, m_window, &QWidget::raise);
    }
    m_window->show();
    m_window->raise();
    m_window->activateWindow();
    refresh();
}

void NightPage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    build();
    schedule();
}
