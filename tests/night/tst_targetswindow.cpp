// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Tonight's targets in the real window, on the catalogue of the source tree: the list
// opened from the page "Nuit" holds what the criteria ask for, in the order asked; a
// criterion changed restarts it; Enter on a row loads the object into the object page
// and the night page; a site that does not read, an unknown frame and a stopped run are
// said in words.
#include "night/altitudechart.h"
#include "night/datefield.h"
#include "night/nightfigures.h"
#include "night/nightpage.h"
#include "night/observinglist.h"
#include "night/observinglistwindow.h"
#include "night/targetlistmodel.h"
#include "night/targetswindow.h"
#include "sky/skydata.h"
#include "windowfixture.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

using namespace Qt::StringLiterals;

namespace {

// A 200 mm f/5 Newtonian and a small sensor: a frame of about 13′ × 9′.
const QByteArray equipment = "[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n"
                             "[C_Webcam]\nCCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=659\n"
                             "CCDNumberV=494\nFormatH=640\nFormatV=480\n"
                             "[Vistaplan]\nTelescope=Newton\nCapteur=Webcam\n";

// Under the sanitizers a run over the whole catalogue takes seconds.
constexpr int runTimeoutMs = 60000;

} // namespace

class TestTargetsWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    std::unique_ptr<TForm1> makeForm() {
        m_fixture.writeSettings(equipment);
        return m_fixture.makeVistaplanForm();
    }
    static NightPage &page(const TForm1 &form) {
        return *WindowFixture::find<NightPage>(form, u"TabSheet6");
    }
    // The page "Nuit" in front for an autumn night at 45° N, and its targets window
    // opened by its button, its first list shown.
    std::unique_ptr<TForm1> openTargets() {
        auto form = makeForm();
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the window did not become active");
        WindowFixture::find<QTabWidget>(*form, u"PageControl2")->setCurrentWidget(&page(*form));
        NightPage &night = page(*form);
        WindowFixture::edit(*form, calc::site::timeZone)->setText(u"Europe/Paris"_s);
        night.dateEdit()->setDate(QDate(2026, 10, 15));
        night.refresh();
        QTest::mouseClick(night.targetsButton(), Qt::LeftButton);
        if (!night.targetsWindow() || !waitForList(*night.targetsWindow()))
            qFatal("the targets window did not show a list");
        return form;
    }
    // Waits for the run that a change scheduled (or the one running) to end.
    static bool waitForList(TargetsWindow &window) {
        QSignalSpy ended(&window, &TargetsWindow::finished);
        return ended.wait(runTimeoutMs) || (!ended.isEmpty());
    }
    static const sky::DeepSkyObject &objectOf(const TargetsWindow &window, int row) {
        return skyData().catalogue().object(window.model()->objectAt(row));
    }

private Q_SLOTS:
    void init() {
        m_fixture.reset();
        setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    }

    void listHoldsWhatTheCriteriaAsk();
    void criteriaRestartTheList_data();
    void criteriaRestartTheList();
    void enterLoadsTheObject();
    void whatStopsTheListIsSaid();
    void columnsAgreeWithTheNightOfEachObject();
    void targetsGoOnANamedListThatComesBack();
};

// The defaults: at least 2 h up in the dark, a fifth of the short side, one frame, most
// hours first.
void TestTargetsWindow::listHoldsWhatTheCriteriaAsk() {
    auto form = openTargets();
    TargetsWindow &window = *page(*form).targetsWindow();
    QVERIFY(window.isVisible());
    const auto &targets = window.model()->targets();
    QVERIFY2(targets.size() > 20, qPrintable(window.status()->text()));
    QVERIFY(window.status()->text().contains(QString::number(targets.size())));
    QVERIFY(!window.progress()->isVisible());
    const double shortSide =
        std::min(*page(*form).frame().frameWidth, *page(*form).frame().frameHeight);
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const sky::TonightTarget &t = targets[i];
        QVERIFY(t.hours >= 2 && t.hours < 11);
        QVERIFY(t.fill >= 0.2);
        QCOMPARE(t.fill, skyData().catalogue().object(t.object).majorAxis / shortSide);
        QVERIFY(t.fit.kind != sky::FrameFit::Kind::Mosaic);
        if (i > 0)
            QVERIFY(targets[i - 1].hours >= t.hours);
    }
    // Each row says its object, its framing and its hours.
    const QModelIndex first = window.model()->index(0, TargetListModel::Name);
    QCOMPARE(first.data().toString(), objectOf(window, 0).label());
    QCOMPARE(window.model()->index(0, TargetListModel::Hours).data().toString(),
             TargetListModel::hoursText(targets.front().hours));
}

void TestTargetsWindow::criteriaRestartTheList_data() {
    QTest::addColumn<QString>("criterion");
    QTest::newRow("planetary nebulae only") << u"type"_s;
    QTest::newRow("to magnitude 9") << u"magnitude"_s;
    QTest::newRow("by size in the frame") << u"order"_s;
    QTest::newRow("mosaics of up to 4 panels") << u"panels"_s;
    QTest::newRow("at least 8 hours") << u"hours"_s;
    QTest::newRow("at least 120 degrees from the Moon") << u"moon"_s;
}

void TestTargetsWindow::criteriaRestartTheList() {
    QFETCH(QString, criterion);
    auto form = openTargets();
    TargetsWindow &window = *page(*form).targetsWindow();
    const std::size_t before = window.model()->targets().size();
    QSignalSpy ended(&window, &TargetsWindow::finished);
    if (criterion == u"type")
        window.typeList()->setCurrentIndex(window.typeList()->findText(
            TargetListModel::familyName(sky::TargetFamily::PlanetaryNebula)));
    else if (criterion == u"magnitude")
        window.magnitudeBox()->setValue(9);
    else if (criterion == u"order")
        window.orderList()->setCurrentIndex(1);
    else if (criterion == u"panels")
        window.panelsBox()->setValue(4);
    else if (criterion == u"moon")
        window.moonDistanceBox()->setValue(120);
    else
        window.hoursBox()->setValue(8);
    QVERIFY(ended.wait(runTimeoutMs));
    const auto &targets = window.model()->targets();
    QVERIFY(!targets.empty());
    bool mosaic = false;
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const sky::TonightTarget &t = targets[i];
        const sky::DeepSkyObject &object = skyData().catalogue().object(t.object);
        if (criterion == u"type")
            QVERIFY(sky::familyOf(object.type) == sky::TargetFamily::PlanetaryNebula);
        if (criterion == u"magnitude")
            QVERIFY(object.magnitude <= 9);
        if (criterion == u"order" && i > 0)
            QVERIFY(targets[i - 1].fill >= t.fill);
        if (criterion == u"panels") {
            QVERIFY(t.fit.across * t.fit.down <= 4);
            mosaic = mosaic || t.fit.kind == sky::FrameFit::Kind::Mosaic;
        }
        if (criterion == u"hours")
            QVERIFY(t.hours >= 8);
        if (criterion == u"moon")
            QVERIFY(t.moonDistance >= 120);
    }
    if (criterion == u"panels") {
        QVERIFY(mosaic);
        QVERIFY(targets.size() > before);
    } else if (criterion != u"order") {
        QVERIFY(targets.size() < before);
    } else {
        QCOMPARE(targets.size(), before);
    }
}

// Enter on a row: the object page takes the object (its name, place and size, as the
// field "Catalogue :" would give them), and the night page follows it.
void TestTargetsWindow::enterLoadsTheObject() {
    auto form = openTargets();
    NightPage &night = page(*form);
    night.targetList()->setCurrentIndex(night.targetList()->findText(u"Coordonnées"_s));
    TargetsWindow &window = *night.targetsWindow();
    QTableView *list = window.list();
    list->setFocus();
    list->setCurrentIndex(window.model()->index(2, 0));
    const sky::DeepSkyObject &object = objectOf(window, 2);
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(form->fields().text(calc::in::catalogueName), object.label());
    QVERIFY(!form->fields().text(calc::in::rightAscension).isEmpty());
    QVERIFY(!form->fields().text(calc::io::apparentSize).isEmpty());
    QCOMPARE(night.targetList()->currentIndex(), 0);
    QCOMPARE(night.catalogueEdit()->text(), object.label());
    // The button does the same for another row.
    list->setCurrentIndex(window.model()->index(0, 0));
    QTest::mouseClick(window.chooseButton(), Qt::LeftButton);
    QCOMPARE(form->fields().text(calc::in::catalogueName), objectOf(window, 0).label());
}

void TestTargetsWindow::whatStopsTheListIsSaid() {
    auto form = openTargets();
    NightPage &night = page(*form);
    TargetsWindow &window = *night.targetsWindow();
    // A latitude that does not read.
    QLineEdit *latitude = WindowFixture::edit(*form, calc::site::latitude);
    latitude->setText(u"95"_s);
    night.refresh();
    QVERIFY(waitForList(window));
    QVERIFY(window.model()->targets().empty());
    QVERIFY2(window.status()->text().contains(u"marqués en rouge"_s),
             qPrintable(window.status()->text()));
    latitude->setText(u"45"_s);
    night.refresh();
    QVERIFY(waitForList(window));
    QVERIFY(!window.model()->targets().empty());
    // No focal length: no frame.
    form->fields().edit(calc::io::focalLength)->setText(QString());
    QVERIFY(waitForList(window));
    QVERIFY2(window.status()->text().contains(u"champ du capteur"_s),
             qPrintable(window.status()->text()));
    form->fields().edit(calc::io::focalLength)->setText(u"1000"_s);
    QVERIFY(waitForList(window));
    // Stopped at once: said so, and the next change starts it again.
    window.restart();
    QVERIFY(window.isRunning());
    QVERIFY(window.stopButton()->isEnabled());
    QTest::mouseClick(window.stopButton(), Qt::LeftButton);
    QVERIFY(!window.isRunning());
    QTRY_VERIFY(window.status()->text().contains(u"arrêtée"_s));
    window.fillBox()->setValue(30);
    QVERIFY(waitForList(window));
    QVERIFY(!window.model()->targets().empty());
}

// The highest altitude in the darkness, the meridian and the Moon's distance of a row
// are the night page's own figures for that object (within a minute, half a degree, and
// the Moon's parallax); each column's header shows whole at the window's size.
void TestTargetsWindow::columnsAgreeWithTheNightOfEachObject() {
    auto form = openTargets();
    TargetsWindow &window = *page(*form).targetsWindow();
    const auto &targets = window.model()->targets();
    QVERIFY(targets.size() > 10);
    sky::NightRequest request = *page(*form).siteNight();
    for (const std::size_t row : {std::size_t(0), std::size_t(5), targets.size() - 1}) {
        const sky::TonightTarget &t = targets[row];
        const sky::DeepSkyObject &object = skyData().catalogue().object(t.object);
        request.target = sky::Target::fixed(object.position.ra, object.position.dec);
        const sky::NightEvents n = sky::nightEvents(request);
        QVERIFY(n.highestInDarkness);
        QVERIFY2(std::abs(t.highestAltitude - n.highestInDarkness->altitude) < 0.5,
                 qPrintable(object.label()));
        const bool inDarkness = n.transit && n.transit >= n.darkness.front().begin &&
                                n.transit <= n.darkness.back().end;
        QCOMPARE(t.transit.has_value(), inDarkness);
        if (t.transit)
            QVERIFY(std::abs(*t.transit - *n.transit) < 1.0 / 1440);
        QVERIFY2(std::abs(t.moonDistance - n.moonSeparation) < 1.5, qPrintable(object.label()));
        const QString transitText =
            window.model()->index(int(row), TargetListModel::Transit).data().toString();
        QCOMPARE(transitText, t.transit ? night::timeText(*t.transit, request.zone) : u"de jour"_s);
    }
    QTableView *list = window.list();
    const QFontMetrics metrics(list->horizontalHeader()->font());
    for (int column = 0; column < TargetListModel::ColumnCount; ++column) {
        const QString header =
            window.model()->headerData(column, Qt::Horizontal, Qt::DisplayRole).toString();
        QVERIFY2(list->columnWidth(column) >= metrics.horizontalAdvance(header),
                 qPrintable(header));
        QVERIFY2(list->columnViewportPosition(column) + metrics.horizontalAdvance(header) <=
                     list->viewport()->width(),
                 qPrintable(header));
    }
}

// Rows of tonight's targets go on the observing list in the list's order, once each; the
// list, saved under a name with its list's button, comes back at the next start, and the
// page Nuit draws its objects on one chart with each one's highest point said.
void TestTargetsWindow::targetsGoOnANamedListThatComesBack() {
    QStringList names;
    {
        auto form = openTargets();
        NightPage &night = page(*form);
        TargetsWindow &window = *night.targetsWindow();
        QTableView *list = window.list();
        list->selectionModel()->clearSelection();
        for (const int row : {4, 0, 2}) {
            list->selectionModel()->select(window.model()->index(row, 0),
                                           QItemSelectionModel::Select | QItemSelectionModel::Rows);
        }
        list->selectionModel()->setCurrentIndex(window.model()->index(2, 0),
                                                QItemSelectionModel::NoUpdate);
        QVERIFY(window.addToListButton()->isEnabled());
        QTest::mouseClick(window.addToListButton(), Qt::LeftButton);
        for (const int row : {0, 2, 4})
            names << objectOf(window, row).label();
        QVERIFY2(window.status()->text().contains(u"3 objets ajoutés"_s),
                 qPrintable(window.status()->text()));
        QTest::mouseClick(window.addToListButton(), Qt::LeftButton);
        QVERIFY(window.status()->text().contains(u"déjà"_s));

        night.openListWindow();
        ObservingListWindow *listWindow = night.listWindow();
        QVERIFY(listWindow && listWindow->isVisible());
        QCOMPARE(listWindow->table()->rowCount(), 3);
        for (int row = 0; row < 3; ++row)
            QCOMPARE(listWindow->table()->item(row, 0)->text(), names[row]);
        const PresetControls &controls =
            WindowFixture::presetControls(*form, presets::Kind::ObservingList);
        QCOMPARE(controls.list->window(), listWindow);
        QTest::keyClicks(controls.list, u"Automne"_s);
        QTest::mouseClick(controls.save, Qt::LeftButton);
        QVERIFY(m_fixture.readSettings().contains("[L_Automne]\nObjets="));

        // The list on the chart: its first object drawn as the night's, the others beside.
        listWindow->chartButton()->click();
        QCOMPARE(night.targetList()->currentData().toInt(), night::observingListItem);
        night.refresh();
        const AltitudeChartData &chart = night.chart()->data();
        QVERIFY(chart.valid);
        QCOMPARE(int(chart.others.size()), 2);
        for (const AltitudeChartData::Other &other : chart.others)
            QCOMPARE(other.altitudes.size(), chart.curves.times.size());
        for (const QString &name : std::as_const(names))
            QVERIFY2(night.figures().highest.contains(name.section(u" · "_s, 0, 0)),
                     qPrintable(night.figures().highest));
        form->close();
    }
    auto form = m_fixture.makeVistaplanForm();
    const PresetControls &controls =
        WindowFixture::presetControls(*form, presets::Kind::ObservingList);
    QCOMPARE(controls.list->currentText(), u"Automne"_s);
    const QList<night::ListedObject> listed =
        night::parseList(form->fields().text(calc::list::objects));
    QCOMPARE(listed.size(), 3);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(listed[i].name, names[i]);
}

QTEST_MAIN(TestTargetsWindow)
#include "tst_targetswindow.moc"
