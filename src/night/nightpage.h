// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "calculations/framing/framinggeometry.h"
#include "night/nightfigures.h"
#include "night/nightinputs.h"
#include "night/nightlayout.h"
#include "sky/ephemeris.h"
#include "widgets/tabsheet.h"

#include <QTimer>

class AltitudeChart;
class QAction;
class CatalogueField;
class NightWindow;
class ObservingListWindow;
class QComboBox;
class DateField;
class QLabel;
class QLineEdit;
class QPushButton;
class TargetsSource;
class TargetsWindow;
class YearStripView;

// The page "Nuit": an observing site (its preset list comes from the window), the
// night's date, the object (the page Cadrage's, typed J2000 coordinates, the Moon or a
// planet), the object's altitude chart with the twilight and the Moon, the night's
// figures in words and the year strip. Its controls are built when it is first shown
// (night/nightlayout.h), its inputs read by their meaning (night/nightinputs.h) and the
// night computed from them (night/nightcomputation.h) only while it shows: start-up
// pays nothing for it.
class NightPage : public TTabSheet {
    Q_OBJECT

public:
    explicit NightPage(QWidget *parent = nullptr);
    ~NightPage() override;

    bool isBuilt() const { return m_controls.chart != nullptr; }
    void build();
    // The edit box of a site field; null before build().
    QLineEdit *edit(calc::Field field) const { return m_controls.field(field); }

    // The page Cadrage's object and frame, after every recalculation; the page only
    // computes again when it shows and they changed.
    void followFramedObject(const night::FramedObject &object,
                            const calc::framing::FramingSizes &frame);
    // The night as the site's fields and the date give it (its target aside); empty
    // while a site field is marked.
    const std::optional<sky::NightRequest> &siteNight() const;
    // The frame tonight's targets must fit, the page Cadrage's.
    const calc::framing::FramingSizes &frame() const;

    DateField *dateEdit() const { return m_controls.date; }
    QLineEdit *catalogueEdit() const { return m_controls.catalogue; }
    CatalogueField *catalogueField() const { return m_catalogueField; }
    QPushButton *targetsButton() const { return m_controls.targetsButton; }
    TargetsWindow *targetsWindow() const { return m_targetsWindow; }
    QComboBox *targetList() const { return m_controls.target; }
    QLineEdit *rightAscensionEdit() const { return m_controls.rightAscension; }
    QLineEdit *declinationEdit() const { return m_controls.declination; }
    AltitudeChart *chart() const { return m_controls.chart; }
    YearStripView *yearStrip() const { return m_controls.strip; }
    QLabel *figuresLabel() const { return m_controls.figures; }
    NightWindow *nightWindow() const { return m_window; }
    // The last figures computed (empty before the page was first shown).
    const night::FigureTexts &figures() const { return m_texts; }
    // The reason a field is marked, or empty.
    QString problem(QLineEdit *edit) const { return night::problem(edit); }

    // Computes now what a change has scheduled (the tests and the benchmark call it):
    // the night at once, the year strip once the typing pauses.
    void refresh();
    // Whether the year strip waits to be computed again.
    bool yearStripPending() const { return m_stripTimer.isActive(); }
    // The year strip counts the hours with the Moon down too.
    void setCountMoonDown(bool moonDown);
    bool countsMoonDown() const { return m_moonDown; }
    void openNightWindow();
    void openTargetsWindow();
    void openListWindow();
    ObservingListWindow *listWindow() const { return m_listWindow; }
    // Puts the objects on the observing list (those not on it yet); gives how many.
    int addToList(const QList<night::ListedObject> &objects);
    // Reads another program's horizon file into the field Horizon; empty, or the reason
    // it could not (the field then stays as it was).
    QString importHorizon(const QString &path);

Q_SIGNALS:
    void built();
    // An object chosen in this page's "Catalogue :" or among tonight's targets, by its
    // catalogue index: the window fills the object's fields with it.
    void catalogueObjectChosen(int index);
    // The Sun, the Moon or a planet chosen in the page's "Catalogue :", placed for the
    // night: the page Cadrage takes it.
    void catalogueBodyChosen(sky::Body body, const sky::Place &place);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void connectControls();
    void schedule();
    void showYearStrip(const night::Inputs &in);
    void computeYearStrip();
    void showStrip(const QDate &first, const std::vector<double> &hours);
    void chooseNight(const QDate &night);
    void showObjectChoice();
    void chooseCatalogueObject(int index);
    void showFramedName();
    void addTargetsToList(const QList<int> &objects);
    void showHorizonMenu(const QPoint &at);

    night::Controls m_controls;
    CatalogueField *m_catalogueField = nullptr;
    TargetsSource *m_targets;
    TargetsWindow *m_targetsWindow = nullptr;
    ObservingListWindow *m_listWindow = nullptr;
    night::FramedObject m_framed;
    NightWindow *m_window = nullptr;
    QTimer m_refresh;
    night::FigureTexts m_texts;
    QString m_stripKey; // what the shown strip was computed for
    QTimer m_stripTimer;
    std::optional<night::Inputs> m_stripInputs; // what it waits to be computed for
    bool m_moonDown = false;
    QAction *m_moonDownAction = nullptr;
};
