// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Nuit" in the real window: built and computed only when first shown, the
// site preset saved, loaded and remembered through the window's lists, old files
// without sites, marks on bad input with the other figures standing, the chart's words
// and the year strip choosing the night.
#include "framing/framingpage.h"
#include "night/altitudechart.h"
#include "night/nightfigures.h"
#include "night/nightpage.h"
#include "night/yearstripview.h"
#include "observerreferences.h"
#include "sky/coordinatetext.h"
#include "sky/skydata.h"
#include "widgets/combobox.h"
#include "window/language.h"
#include "windowfixture.h"

#include "night/datefield.h"
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using presets::Kind;

namespace site = calc::site;

namespace {

const QByteArray onePresetEach = "[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n"
                                 "[C_Webcam]\nCCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=659\n"
                                 "CCDNumberV=494\nFormatH=320\nFormatV=480\n"
                                 "[O_Lune]\nVisuel=1\nDimension=1865\nMode=0\nObjet=3476\n"
                                 "[Vistaplan]\nTelescope=Newton\nCapteur=Webcam\nObjet=Lune\n";

} // namespace

class TestNightPage : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    std::unique_ptr<TForm1> makeForm() { return m_fixture.makeVistaplanForm(); }
    static NightPage &page(const TForm1 &form) {
        return *WindowFixture::find<NightPage>(form, u"TabSheet6");
    }
    // The window shown and active, with the page "Nuit" in front and computed, on the
    // typed coordinates (Andromeda's galaxy) unless `followObjectPage`.
    std::unique_ptr<TForm1> showPage(bool followObjectPage = false) {
        auto form = makeForm();
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qFatal("the window did not become active");
        WindowFixture::find<QTabWidget>(*form, u"PageControl2")->setCurrentWidget(&page(*form));
        if (!followObjectPage)
            page(*form).targetList()->setCurrentIndex(
                page(*form).targetList()->findText(u"Coordonnées"_s));
        page(*form).refresh();
        return form;
    }
    // The user types a search in a catalogue field and takes the first object offered.
    static void chooseFromCatalogue(QLineEdit *field, const QString &keys) {
        WindowFixture::type(field, keys);
        const auto completers = field->findChildren<QCompleter *>();
        QAbstractItemView *popup = completers.value(0) ? completers.value(0)->popup() : nullptr;
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    }
    static QLineEdit *edit(const TForm1 &form, calc::Field field) {
        return WindowFixture::edit(form, field);
    }
    static QString figures(const TForm1 &form) { return page(form).figuresLabel()->text(); }

private Q_SLOTS:
    void init() {
        m_fixture.reset();
        setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    }

    void nothingIsBuiltOrComputedBeforeThePageShows();
    void sitePresetRoundTrip();
    void oldFileWithoutSitesLoadsAsBefore();
    void badInputIsMarkedWithItsReason_data();
    void badInputIsMarkedWithItsReason();
    void chartSaysTheFiguresInWords();
    void yearStripClickChoosesTheNight();
    void nightFollowsTheObjectPage();
    void aPlanetChosenOnTheNightPageIsPlacedForTheNight();
    void objectWithoutPlaceLeavesTheSunsFigures();
    void theMoonChosenInTheCatalogueRisesAndSetsAsTheListsMoon_data();
    void theMoonChosenInTheCatalogueRisesAndSetsAsTheListsMoon();
    void yearStripSaysItsBestNightsInTheInterfacesLanguage();
    void chartMarksNowAndReadsUnderThePointer();
    void aLongHorizonFileIsReadAndDrawnWhole();
};

void TestNightPage::nothingIsBuiltOrComputedBeforeThePageShows() {
    m_fixture.writeSettings(onePresetEach);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QVERIFY(!page(*form).isBuilt());
    QVERIFY(!edit(*form, site::latitude));
    // The site's texts are held until then, as the list would load them.
    QCOMPARE(form->fields().text(site::minimumAltitude), u"30"_s);
}

void TestNightPage::sitePresetRoundTrip() {
    m_fixture.writeSettings(onePresetEach);
    {
        auto form = showPage();
        WindowFixture::type(edit(*form, site::latitude), u"48°51′N"_s);
        WindowFixture::type(edit(*form, site::longitude), u"2,35"_s);
        WindowFixture::type(edit(*form, site::elevation), u"35"_s);
        WindowFixture::type(edit(*form, site::timeZone), u"Europe/Paris"_s);
        WindowFixture::type(edit(*form, site::minimumAltitude), u"25"_s);
        WindowFixture::type(edit(*form, site::horizonProfile), u"0/5; 90/12; 180/8; 270/20"_s);
        const PresetControls &controls = WindowFixture::presetControls(*form, Kind::Site);
        controls.list->setFocus();
        QTest::keyClicks(controls.list, u"Paris"_s);
        QTest::mouseClick(controls.save, Qt::LeftButton);
        QVERIFY(controls.list->findText(u"Paris"_s) >= 0);
        form->close();
    }
    const QByteArray saved = m_fixture.readSettings();
    QVERIFY2(saved.contains("[S_Paris]"), saved.constData());
    QVERIFY(saved.contains(QStringLiteral("Latitude=48°51′N").toUtf8()));
    QVERIFY(saved.contains("FuseauHoraire=Europe/Paris"));
    QVERIFY(saved.contains("Horizon=0/5; 90/12; 180/8; 270/20"));
    QVERIFY(saved.contains("Site=Paris"));
    // The next start names the site again and loads it into the page.
    auto form = showPage();
    QCOMPARE(WindowFixture::presetControls(*form, Kind::Site).list->currentText(), u"Paris"_s);
    QCOMPARE(edit(*form, site::latitude)->text(), u"48°51′N"_s);
    QCOMPARE(edit(*form, site::longitude)->text(), u"2,35"_s);
    QCOMPARE(edit(*form, site::minimumAltitude)->text(), u"25"_s);
    QCOMPARE(edit(*form, site::timeZone)->text(), u"Europe/Paris"_s);
    QVERIFY(figures(*form).contains(u"au-dessus de 25°"_s));
}

void TestNightPage::oldFileWithoutSitesLoadsAsBefore() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    const PresetControls &controls = WindowFixture::presetControls(*form, Kind::Site);
    QCOMPARE(controls.list->count(), 0);
    QVERIFY(controls.list->currentText().isEmpty());
    QVERIFY(!controls.save->isEnabled());
    QCOMPARE(edit(*form, site::latitude)->text(), u"45"_s);
    QCOMPARE(form->fields().text(calc::in::aperture), u"200"_s);
    QVERIFY(m_fixture.errors.isEmpty());
    // Closing stores an empty site name beside the others, and leaves them whole.
    form->close();
    const QByteArray saved = m_fixture.readSettings();
    QVERIFY(saved.contains("Telescope=Newton"));
    QVERIFY(saved.contains("[O_Lune]"));
}

void TestNightPage::badInputIsMarkedWithItsReason_data() {
    QTest::addColumn<int>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason");
    QTest::newRow("latitude beyond 90") << int(site::latitude) << u"95"_s << u"hors des limites"_s;
    QTest::newRow("longitude beyond 180")
        << int(site::longitude) << u"200"_s << u"hors des limites"_s;
    QTest::newRow("unknown time zone")
        << int(site::timeZone) << u"Mars/Olympus"_s << u"Fuseau horaire inconnu"_s;
    QTest::newRow("malformed horizon profile")
        << int(site::horizonProfile) << u"90-12"_s << u"azimut/hauteur"_s;
}

// The field says why; the figures wait and say so; fixing the text brings them back;
// nothing of the wrong text reaches a saved preset unless the user saves it.
void TestNightPage::badInputIsMarkedWithItsReason() {
    QFETCH(int, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    QLineEdit *marked = edit(*form, calc::Field(field));
    const QString good = marked->text();
    WindowFixture::type(marked, text);
    night.refresh();
    QVERIFY2(night.problem(marked).contains(reason), qPrintable(night.problem(marked)));
    QCOMPARE(marked->accessibleDescription(), night.problem(marked));
    for (QLineEdit *other : {edit(*form, site::latitude), edit(*form, site::minimumAltitude)}) {
        if (other != marked)
            QVERIFY(night.problem(other).isEmpty());
    }
    QVERIFY(figures(*form).contains(u"marqués"_s));
    QVERIFY(!night.chart()->data().valid);
    WindowFixture::type(marked, good);
    night.refresh();
    QVERIFY(night.problem(marked).isEmpty());
    QVERIFY(night.chart()->data().valid);
    QVERIFY(!m_fixture.readSettings().contains("[S_"));
}

void TestNightPage::chartSaysTheFiguresInWords() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    WindowFixture::type(edit(*form, site::latitude), u"69,65"_s);
    WindowFixture::type(edit(*form, site::longitude), u"18,96"_s);
    WindowFixture::type(edit(*form, site::timeZone), u"Europe/Oslo"_s);
    night.dateEdit()->setDate(QDate(2026, 6, 21));
    night.refresh();
    const QString description = night.chart()->accessibleDescription();
    QVERIFY2(description.contains(u"Soleil de minuit"_s), qPrintable(description));
    QVERIFY(description.contains(u"Lune"_s));
    // The Sun never sets: the chart covers noon to noon, all of it in daylight.
    const AltitudeChartData &data = night.chart()->data();
    QVERIFY(data.valid);
    QVERIFY(std::abs((data.curves.times.back() - data.curves.times.front()) * 24 - 24) < 0.01);
    for (const double sun : data.curves.sun)
        QCOMPARE(AltitudeChart::bandOf(sun), 0);
    // Jupiter as the object: its figures, no coordinates asked for.
    night.targetList()->setCurrentIndex(night.targetList()->findText(u"Jupiter"_s));
    night.refresh();
    QVERIFY(!night.rightAscensionEdit()->isEnabled());
    QVERIFY(night.chart()->data().valid);
}

void TestNightPage::yearStripClickChoosesTheNight() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    night.dateEdit()->setDate(QDate(2026, 3, 1));
    night.refresh();
    QTRY_VERIFY(!night.yearStripPending());
    YearStripView *strip = night.yearStrip();
    QCOMPARE(int(strip->hours().size()), 365);
    // M31 from 45° N is an autumn object.
    QVERIFY2(QList<int>({9, 10, 11}).contains(strip->bestMonth()),
             qPrintable(QString::number(strip->bestMonth())));
    const QPoint point(strip->width() * 3 / 4, strip->height() / 2);
    const QDate expected = strip->nightAt(point.x());
    QVERIFY(expected.month() >= 9);
    QTest::mouseClick(strip, Qt::LeftButton, {}, point);
    QCOMPARE(night.dateEdit()->date(), expected);
}

// The object page's object is the night's by default: chosen in the night page's own
// "Catalogue :" it fills the object page's fields, and chosen on the page Cadrage it
// comes to the night page; its figures are those of its coordinates typed.
// Saturn chosen in the night page's own "Catalogue :" is placed for the night shown, not
// for today: the object page takes its place and size on that date, planetary mode.
void TestNightPage::aPlanetChosenOnTheNightPageIsPlacedForTheNight() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage(true);
    NightPage &night = page(*form);
    night.dateEdit()->setDate(QDate(2027, 9, 1));
    night.refresh();
    chooseFromCatalogue(night.catalogueEdit(), u"saturn"_s);
    QCOMPARE(form->fields().text(calc::in::catalogueName), u"Saturne"_s);
    // The night follows the planet itself, and the page Cadrage takes its place at the
    // middle of the site's night (45° N on the meridian of Greenwich: its zone is UTC).
    QCOMPARE(night.targetList()->currentText(), u"Saturne"_s);
    sky::NightRequest request;
    request.site = {45, 0, 0};
    request.zone = QTimeZone::utc();
    request.date = QDate(2027, 9, 1);
    const std::optional<sky::Place> place =
        sky::place(sky::Body::Saturn, sky::nightEvents(request).referenceInstant);
    QVERIFY(place);
    QCOMPARE(form->fields().text(calc::in::rightAscension),
             sky::rightAscensionText(place->rightAscensionJ2000));
    QCOMPARE(form->fields().text(calc::in::objectDiameterOrDistance), u"120536"_s);
    const double arcseconds =
        QLocale(QLocale::French).toDouble(form->fields().text(calc::io::apparentSize));
    QVERIFY(qAbs(arcseconds - place->angularDiameterArcsec) <= 0.05);
    night.refresh();
    QVERIFY(night.chart()->data().valid);
}

void TestNightPage::nightFollowsTheObjectPage() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage(true);
    NightPage &night = page(*form);
    QCOMPARE(night.targetList()->currentIndex(), 0);
    QVERIFY(night.catalogueEdit()->isVisible());
    QVERIFY(!night.rightAscensionEdit()->isVisible());
    chooseFromCatalogue(night.catalogueEdit(), u"M31"_s);
    const QString m31 = u"M 31 · NGC 224 · Andromeda Galaxy"_s;
    QCOMPARE(form->fields().text(calc::in::catalogueName), m31);
    QCOMPARE(form->fields().text(calc::in::rightAscension), u"00h42m44s"_s);
    QCOMPARE(form->fields().text(calc::in::declination), u"+41°16′09″"_s);
    QCOMPARE(form->fields().text(calc::io::apparentSize), u"10669,8"_s);
    QCOMPARE(night.catalogueEdit()->text(), m31);
    // A search left without a choice changes nothing and gives the name back.
    WindowFixture::type(night.catalogueEdit(), u"M3"_s);
    QAbstractItemView *popup = night.catalogueEdit()->findChild<QCompleter *>()->popup();
    QTRY_VERIFY(popup->isVisible());
    QTest::keyClick(popup, Qt::Key_Escape);
    QVERIFY(!popup->isVisible());
    night.dateEdit()->setFocus();
    QTRY_COMPARE(night.catalogueEdit()->text(), m31);
    QCOMPARE(form->fields().text(calc::in::catalogueName), m31);
    night.refresh();
    QVERIFY(night.chart()->data().valid);
    const QString followed = figures(*form);
    // The same place typed gives the same figures.
    night.targetList()->setCurrentIndex(night.targetList()->findText(u"Coordonnées"_s));
    WindowFixture::type(night.rightAscensionEdit(), u"00h42m44s"_s);
    WindowFixture::type(night.declinationEdit(), u"+41°16′09″"_s);
    night.refresh();
    QCOMPARE(figures(*form), followed);

    // Chosen on the page Cadrage: the night page shows it once it is its object again.
    night.targetList()->setCurrentIndex(0);
    WindowFixture::find<QTabWidget>(*form, u"PageControl2")
        ->setCurrentWidget(&WindowFixture::framingPage(*form));
    chooseFromCatalogue(edit(*form, calc::in::catalogueName), u"M42"_s);
    QVERIFY(form->fields().text(calc::in::catalogueName).startsWith(u"M 42"_s));
    QCOMPARE(night.catalogueEdit()->text(), form->fields().text(calc::in::catalogueName));
    WindowFixture::find<QTabWidget>(*form, u"PageControl2")->setCurrentWidget(&night);
    night.refresh();
    QVERIFY(figures(*form) != followed);
    QVERIFY(night.chart()->data().valid);
}

// With no place on the object page the night still has its Sun and its darkness, and
// says what the object needs; nothing is marked.
void TestNightPage::objectWithoutPlaceLeavesTheSunsFigures() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage(true);
    NightPage &night = page(*form);
    QVERIFY(form->fields().text(calc::in::rightAscension).isEmpty());
    night.refresh();
    QVERIFY2(figures(*form).contains(u"pas de place sur le ciel"_s), qPrintable(figures(*form)));
    QVERIFY(!night.figures().sun.isEmpty());
    QVERIFY(!night.figures().sun.contains(u"marqués"_s));
    QVERIFY(night.chart()->data().valid);
    QVERIFY(night.chart()->data().curves.target.empty());
    QVERIFY(night.yearStrip()->hours().empty());
    night.chart()->grab(); // draws without the object's curve
    QVERIFY(night.siteNight().has_value());
}

void TestNightPage::theMoonChosenInTheCatalogueRisesAndSetsAsTheListsMoon_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(reference::moonRows)); ++i)
        QTest::addRow("%s, %s", reference::moonRows[i].site, reference::moonRows[i].date) << i;
}

// The Moon chosen in "Catalogue :" is followed through the site's night in the site's
// zone: its rise and set as astropy gives them, to the minute.
void TestNightPage::theMoonChosenInTheCatalogueRisesAndSetsAsTheListsMoon() {
    QFETCH(int, row);
    const reference::MoonRow &r = reference::moonRows[row];
    const reference::SiteRow *site = nullptr;
    for (const reference::SiteRow &s : reference::sites) {
        if (QByteArray(s.name) == r.site)
            site = &s;
    }
    QVERIFY(site);
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage(true);
    NightPage &night = page(*form);
    const QLocale french(QLocale::French);
    WindowFixture::type(edit(*form, site::latitude), french.toString(site->latitude, 'f', 4));
    WindowFixture::type(edit(*form, site::longitude), french.toString(site->longitude, 'f', 4));
    WindowFixture::type(edit(*form, site::elevation), QString::number(site->elevation));
    WindowFixture::type(edit(*form, site::timeZone), QString::fromLatin1(site->zone));
    night.dateEdit()->setDate(QDate::fromString(QString::fromLatin1(r.date), Qt::ISODate));
    night.refresh();
    chooseFromCatalogue(night.catalogueEdit(), u"lune"_s);
    QCOMPARE(form->fields().text(calc::in::catalogueName), u"Lune"_s);
    night.refresh();
    const QString object = night.figures().object;
    QVERIFY2(object.contains(u"lever %1"_s.arg(QLatin1String(r.riseText))), qPrintable(object));
    QVERIFY2(object.contains(u"coucher %1"_s.arg(QLatin1String(r.setText))), qPrintable(object));
}

// M31 from 45° N: its best nights fall in the autumn, a week apart at least, said in
// the interface's language whatever the number locale; counting the Moon down too takes
// hours away from some nights and adds to none.
void TestNightPage::yearStripSaysItsBestNightsInTheInterfacesLanguage() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    night.dateEdit()->setDate(QDate(2026, 3, 1));
    night.refresh();
    QTRY_VERIFY(!night.yearStripPending());
    YearStripView *strip = night.yearStrip();
    const QList<QDate> best = strip->bestNights();
    QCOMPARE(best.size(), 3);
    for (qsizetype i = 0; i < best.size(); ++i) {
        QVERIFY2(best[i].month() >= 8 && best[i].month() <= 11, qPrintable(best[i].toString()));
        for (qsizetype j = 0; j < i; ++j)
            QVERIFY(std::abs(best[i].daysTo(best[j])) >= 7);
    }
    QVERIFY2(strip->toolTip().contains(u"Meilleures nuits : "_s), qPrintable(strip->toolTip()));
    const QString frenchMonth = QLocale(QLocale::French).toString(best[0], u"d MMM"_s);
    QVERIFY2(strip->toolTip().contains(frenchMonth), qPrintable(strip->toolTip()));
    QVERIFY(language::install(language::Language::English));
    const QString english = strip->bestNightsText(u',');
    QVERIFY(language::install(language::Language::French));
    QVERIFY2(english.startsWith(u"Best nights: "_s), qPrintable(english));
    QVERIFY(english.contains(QLocale(QLocale::English).toString(best[0], u"d MMM"_s)));
    QVERIFY(english.contains(u" h)"_s) && english.contains(u','));

    const std::vector<double> dark = strip->hours();
    night.setCountMoonDown(true);
    night.refresh();
    QTRY_VERIFY(!night.yearStripPending());
    QVERIFY(strip->countsMoonDown());
    const std::vector<double> &moonDown = strip->hours();
    QCOMPARE(moonDown.size(), dark.size());
    int lessened = 0;
    for (std::size_t i = 0; i < dark.size(); ++i) {
        QVERIFY(moonDown[i] <= dark[i] + 1e-6);
        lessened += moonDown[i] < dark[i] - 0.5 ? 1 : 0;
    }
    QVERIFY(lessened > 60);
    QVERIFY(strip->toolTip().contains(u"sans Lune"_s));
}

// The present time is marked while the night shown holds it; under the pointer the
// chart reads the time, the object's altitude and azimuth, its air mass and the Moon's
// altitude at that instant, as the figures give them at the object's highest point.
void TestNightPage::chartMarksNowAndReadsUnderThePointer() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    night.dateEdit()->setDate(QDate(2026, 10, 24));
    night.refresh();
    AltitudeChart *chart = night.chart();
    const AltitudeChartData &data = chart->data();
    QVERIFY(data.valid && data.highest);
    chart->setNow(sky::dateTime(data.highest->time));
    QVERIFY(chart->nowShown());
    chart->setNow(QDateTime(QDate(2026, 10, 26), QTime(12, 0), Qt::UTC));
    QVERIFY(!chart->nowShown());

    QVERIFY(chart->readoutText().isEmpty());
    const int x = int(std::lround(chart->xAt(data.highest->time)));
    QTest::mouseMove(chart, QPoint(x, chart->height() / 2));
    const QString readout = chart->readoutText();
    const double at = chart->timeAt(x);
    QVERIFY2(readout.startsWith(night::timeText(at, data.zone)), qPrintable(readout));
    const double altitude = valueAt(data.curves.times, data.curves.target, at);
    QVERIFY2(readout.contains(night::decimalText(altitude, 1, u',') + u"° az. "_s),
             qPrintable(readout));
    QVERIFY(readout.contains(
        u"masse d'air %1"_s.arg(night::decimalText(*sky::airMass(altitude), 2, u','))));
    QVERIFY(readout.contains(u"Lune "_s));
    // The highest point itself is within a pixel's time of the figures' own.
    QVERIFY(std::abs(altitude - data.highest->altitude) < 0.5);
    chart->grab(); // draws the mark, the readout and the highest point
}

// A horizon measured every tenth of a degree (3 600 points) comes from its file into the
// field whole, and the chart follows it point by point.
void TestNightPage::aLongHorizonFileIsReadAndDrawnWhole() {
    m_fixture.writeSettings(onePresetEach);
    auto form = showPage();
    NightPage &night = page(*form);
    QTemporaryDir dir;
    const QString path = dir.filePath(u"garden.hrz"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    const auto altitudeAt = [](int tenth) { return 5 + (tenth % 97) / 10.0; };
    for (int tenth = 0; tenth < 3600; ++tenth)
        file.write(QByteArray::number(tenth / 10.0) + ' ' + QByteArray::number(altitudeAt(tenth)) +
                   '\n');
    file.close();
    QCOMPARE(night.importHorizon(path), QString());
    night.refresh();
    const sky::HorizonProfile &horizon = night.chart()->data().horizon;
    QCOMPARE(int(horizon.points.size()), 3600);
    for (const int tenth : {0, 1, 1234, 1800, 3599})
        QVERIFY(std::abs(horizon.altitudeAt(tenth / 10.0) - altitudeAt(tenth)) < 1e-9);
    QVERIFY(night.problem(edit(*form, site::horizonProfile)).isEmpty());
    night.chart()->grab();
    // A file that is no horizon changes nothing and says why.
    const QString before = edit(*form, site::horizonProfile)->text();
    QVERIFY(night.importHorizon(dir.filePath(u"missing.hrz"_s)).contains(u"Ne peut lire"_s));
    QCOMPARE(edit(*form, site::horizonProfile)->text(), before);
    // Nor does one of more points than the field keeps, which would come in cut.
    const QString finer = dir.filePath(u"finer.hrz"_s);
    QFile finerFile(finer);
    QVERIFY(finerFile.open(QIODevice::WriteOnly));
    for (int hundredth = 0; hundredth < 36000; ++hundredth)
        finerFile.write(QByteArray::number(hundredth / 100.0) + " 5\n");
    finerFile.close();
    const QString said = night.importHorizon(finer);
    QVERIFY2(said.contains(QLocale().toString(calc::longestProfileText)), qPrintable(said));
    QCOMPARE(edit(*form, site::horizonProfile)->text(), before);
}

QTEST_MAIN(TestNightPage)
#include "tst_nightpage.moc"
