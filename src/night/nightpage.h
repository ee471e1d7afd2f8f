// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "calculations/framing/framinggeometry.h"
#include "night/nightfigures.h"
#include "sky/nightevents.h"
#include "widgets/tabsheet.h"

#include <QTimer>

#include <array>
#include <optional>

class AltitudeChart;
class CatalogueField;
class QPushButton;
class TargetsWindow;
class NightWindow;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class YearStripView;

// What the night page reads of the object page: the catalogue name and the J2000 place
// as their fields hold them.
struct PageObject {
    QString name;
    QString rightAscension;
    QString declination;
    bool operator==(const PageObject &) const = default;
};

// The page "Nuit": an observing site (its preset list comes from the window), the
// night's date, the object (the object page's, typed J2000 coordinates, the Moon or a
// planet), the
// object's altitude chart with the twilight and the Moon, the night's figures in words
// and the year strip. Its controls are built when it is first shown and nothing is
// computed before: start-up pays nothing for it.
class NightPage : public TTabSheet {
    Q_OBJECT

public:
    explicit NightPage(QWidget *parent = nullptr);
    ~NightPage() override;

    bool isBuilt() const { return m_chart != nullptr; }
    void build();
    // The edit box of a site field; null before build().
    QLineEdit *edit(calc::Field field) const;

    // The object page's object and the frame, after every recalculation; the page only
    // computes again when it shows and they changed.
    void followObjectPage(const PageObject &object, const calc::framing::FramingSizes &frame);
    const PageObject &pageObject() const { return m_pageObject; }
    const calc::framing::FramingSizes &frame() const { return m_frame; }
    // The night as the site's fields and the date give it (its target aside); empty
    // while a site field is marked.
    const std::optional<sky::NightRequest> &siteNight() const { return m_siteNight; }

    QDateEdit *dateEdit() const { return m_date; }
    QLineEdit *catalogueEdit() const { return m_catalogue; }
    CatalogueField *catalogueField() const { return m_catalogueField; }
    QPushButton *targetsButton() const { return m_targetsButton; }
    TargetsWindow *targetsWindow() const { return m_targetsWindow; }
    QComboBox *targetList() const { return m_target; }
    QLineEdit *rightAscensionEdit() const { return m_rightAscension; }
    QLineEdit *declinationEdit() const { return m_declination; }
    AltitudeChart *chart() const { return m_chart; }
    YearStripView *yearStrip() const { return m_strip; }
    QLabel *figuresLabel() const { return m_figures; }
    NightWindow *nightWindow() const { return m_window; }
    // The last figures computed (empty before the page was first shown).
    const night::FigureTexts &figures() const { return m_texts; }
    // The reason a field is marked, or empty.
    QString problem(QLineEdit *edit) const;

    // Computes now what a change has scheduled (the tests and the benchmark call it).
    void refresh();
    void openNightWindow();
    void openTargetsWindow();

Q_SIGNALS:
    void built();
    // An object chosen in this page's "Catalogue :" or among tonight's targets, by its
    // catalogue index: the window fills the object's fields with it.
    void catalogueObjectChosen(int index);
    // The Sun, the Moon or a planet chosen in the page's "Catalogue :", placed for the
    // night: the object page takes it.
    void catalogueBodyChosen(sky::Body body, const sky::Place &place);
    // The site, the date or the frame changed (tonight's targets follow).
    void nightChanged();

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct Inputs;
    static QString zoneTextOfSystem();
    Inputs readInputs();
    void mark(QLineEdit *edit, const QString &problem);
    void schedule();
    void chooseNight(const QDate &night);
    void showObjectChoice();
    void chooseCatalogueObject(int index);

    std::array<QLineEdit *, calc::nightFieldCount> m_edits{};
    QDateEdit *m_date = nullptr;
    QComboBox *m_target = nullptr;
    QLineEdit *m_rightAscension = nullptr;
    QLineEdit *m_declination = nullptr;
    QWidget *m_coordinatesRow = nullptr;
    QWidget *m_catalogueRow = nullptr;
    QLineEdit *m_catalogue = nullptr;
    CatalogueField *m_catalogueField = nullptr;
    QPushButton *m_targetsButton = nullptr;
    TargetsWindow *m_targetsWindow = nullptr;
    PageObject m_pageObject;
    std::optional<sky::NightRequest> m_siteNight;
    QString m_siteKey; // what m_siteNight was read from
    calc::framing::FramingSizes m_frame;
    AltitudeChart *m_chart = nullptr;
    YearStripView *m_strip = nullptr;
    QLabel *m_figures = nullptr;
    NightWindow *m_window = nullptr;
    QTimer m_refresh;
    night::FigureTexts m_texts;
    QString m_stripKey; // what the shown strip was computed for
};
