// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The sky on the page "Cadrage": the catalogue field and its completer, the object's
// place and shape reaching the picture and the fit, the marks of the sky's inputs, the
// mosaic's panels in the large window, and a missing catalogue.
#include "framing/framingview.h"
#include "framing/framingwindow.h"
#include "framing/skyscene.h"
#include "object/cataloguefield.h"
#include "object/catalogueobject.h"
#include "sky/skydata.h"
#include "widgets/radiogroup.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;
using calc::Field;

namespace in = calc::in;
namespace io = calc::io;
namespace out = calc::out;

class TestSkyFraming : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    std::unique_ptr<TForm1> showPage() { return m_fixture.showFramingPage(); }
    static QLineEdit *edit(const TForm1 &form, Field field) {
        return WindowFixture::edit(form, field);
    }
    // The user types a search and takes the first object offered, Down then Return.
    static void chooseFromCatalogue(const TForm1 &form, const QString &keys) {
        QLineEdit *field = edit(form, in::catalogueName);
        WindowFixture::type(field, keys);
        QAbstractItemView *popup = field->completer() ? field->completer()->popup() : nullptr;
        if (!popup) {
            const auto completers = field->findChildren<QCompleter *>();
            popup = completers.value(0) ? completers.value(0)->popup() : nullptr;
        }
        QVERIFY(popup);
        QTRY_VERIFY(popup->isVisible());
        QTest::keyClick(popup, Qt::Key_Down);
        QTest::keyClick(popup, Qt::Key_Return);
    }

private Q_SLOTS:
    void init() {
        m_fixture.reset();
        setSkyDataFolder(QStringLiteral(VISTAPLAN_DATA_FOLDER));
    }

    void choosingFillsTheObjectAndKeepsTheDistance();
    void noMatchSaysSo();
    void choosingAPlanetFillsThePlanetaryMode();
    void shapeReachesTheFitAndThePicture();
    void skyInputsAreMarked_data();
    void skyInputsAreMarked();
    void mosaicPanelsInTheLargeWindow();
    void frameMovesAndTurnsInTheLargeWindow();
    void missingCatalogueIsToldOnce();
    void choiceRecalculatesOnceWithTheSameTexts_data();
    void choiceRecalculatesOnceWithTheSameTexts();
};

void TestSkyFraming::choosingFillsTheObjectAndKeepsTheDistance() {
    auto form = showPage();
    edit(*form, in::objectDiameterOrDistance)->setText(u"2500000"_s);
    chooseFromCatalogue(*form, u"m 31"_s);
    QCOMPARE(edit(*form, in::catalogueName)->text(), u"M 31 · NGC 224 · Andromeda Galaxy"_s);
    QCOMPARE(edit(*form, io::apparentSize)->text(), u"10669,8"_s);
    QVERIFY(WindowFixture::radio(*form, calc::mode::apparentSizeEntered)->isChecked());
    QCOMPARE(WindowFixture::find<TRadioGroup>(*form, u"RadioGroup1")->itemIndex(), 1);
    QCOMPARE(edit(*form, in::objectDiameterOrDistance)->text(), u"2500000"_s);
    QCOMPARE(edit(*form, in::rightAscension)->text(), u"00h42m44s"_s);
    QCOMPARE(edit(*form, in::declination)->text(), u"+41°16′09″"_s);
    QCOMPARE(edit(*form, in::minorAxis)->text(), u"4179,6"_s);
    QCOMPARE(edit(*form, in::positionAngle)->text(), u"35"_s);
    // The deep-sky figures ran on the new size: 2 500 000 light-years away.
    QVERIFY(!edit(*form, out::objectDistanceOrSize)->text().isEmpty());
    QVERIFY(!edit(*form, out::objectFit)->text().isEmpty());
}

void TestSkyFraming::noMatchSaysSo() {
    auto form = showPage();
    WindowFixture::type(edit(*form, in::catalogueName), u"Zzyzx"_s);
    const QStringList offered = WindowFixture::framingPage(*form).catalogueField()->offered();
    QCOMPARE(offered.size(), 1);
    QVERIFY(offered.first().contains(u"Zzyzx"));
    QVERIFY(offered.first().startsWith(u"Aucun objet"));
}

// Jupiter at its 2026 opposition: 46,6″ as announced, its equatorial diameter, and
// its place among the stars; the object panel turns planetary.
void TestSkyFraming::choosingAPlanetFillsThePlanetaryMode() {
    auto form = showPage();
    WindowFixture::framingPage(*form).catalogueField()->setInstant(
        QDateTime(QDate(2026, 1, 10), QTime(8, 0), Qt::UTC));
    WindowFixture::type(edit(*form, in::catalogueName), u"jup"_s);
    const QStringList offered = WindowFixture::framingPage(*form).catalogueField()->offered();
    QVERIFY(!offered.isEmpty());
    QVERIFY2(offered.first().startsWith(u"Jupiter · 46,"_s), qPrintable(offered.first()));
    chooseFromCatalogue(*form, u"jup"_s);
    QCOMPARE(edit(*form, in::catalogueName)->text(), u"Jupiter"_s);
    QCOMPARE(WindowFixture::find<TRadioGroup>(*form, u"RadioGroup1")->itemIndex(), 0);
    QCOMPARE(edit(*form, in::objectDiameterOrDistance)->text(), u"142984"_s);
    const double arcseconds =
        QLocale(QLocale::French).toDouble(edit(*form, io::apparentSize)->text());
    QVERIFY2(qAbs(arcseconds - 46.6) <= 0.1, qPrintable(edit(*form, io::apparentSize)->text()));
    // In Gemini that winter, among the stars of the J2000 axes.
    QVERIFY(edit(*form, in::rightAscension)->text().startsWith(u"07h"_s));
    QVERIFY(edit(*form, in::declination)->text().startsWith(u"+22°"_s));
    QVERIFY(edit(*form, in::minorAxis)->text().isEmpty());
    QVERIFY(WindowFixture::framingPage(*form).picture()->sky());
    QVERIFY(!edit(*form, out::objectDistanceOrSize)->text().isEmpty());
}

// The fit of an ellipse in the turned frame, and the picture's ellipse and sky.
void TestSkyFraming::shapeReachesTheFitAndThePicture() {
    auto form = showPage();
    chooseFromCatalogue(*form, u"M31"_s);
    FramingView *picture = WindowFixture::framingPage(*form).picture();
    QVERIFY(picture->sky());
    QVERIFY(qAbs(picture->sky()->centre.ra - 10.68333) < 1e-4);
    QVERIFY(qAbs(picture->sky()->centre.dec - 41.26917) < 1e-4);
    QVERIFY(picture->sizes().minorAxis);
    QVERIFY(qAbs(*picture->sizes().minorAxis - 69.66) < 1e-9);
    QCOMPARE(*picture->sizes().positionAngle, 35.0);
    // Without its position angle the object is a disc again.
    edit(*form, in::positionAngle)->clear();
    edit(*form, in::minorAxis)->clear();
    QVERIFY(!picture->sizes().minorAxis);
    // Without its place, the picture shows no sky.
    edit(*form, in::rightAscension)->clear();
    QVERIFY(!picture->sky());
}

void TestSkyFraming::skyInputsAreMarked_data() {
    QTest::addColumn<Field>("field");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reason"); // empty: no mark
    QTest::newRow("right ascension of 25 h")
        << in::rightAscension << u"25h"_s << u"ascension droite"_s;
    QTest::newRow("right ascension read") << in::rightAscension << u"5 35 17"_s << QString();
    QTest::newRow("declination beyond the pole") << in::declination << u"+91"_s << u"déclinaison"_s;
    QTest::newRow("camera turned past a turn") << in::sensorRotation << u"400"_s << u"−360°"_s;
    QTest::newRow("overlap of 95 %") << in::mosaicOverlap << u"95"_s << u"90 %"_s;
    QTest::newRow("a name is no number") << in::catalogueName << u"Mel 22"_s << QString();
}

void TestSkyFraming::skyInputsAreMarked() {
    QFETCH(Field, field);
    QFETCH(QString, text);
    QFETCH(QString, reason);
    auto form = showPage();
    QLineEdit *box = edit(*form, field);
    box->setText(text);
    if (reason.isEmpty())
        QVERIFY2(box->toolTip().isEmpty() || !box->toolTip().contains(text),
                 qPrintable(box->toolTip()));
    else
        QVERIFY2(box->toolTip().contains(reason), qPrintable(box->toolTip()));
    // The other figures stand.
    QVERIFY(!edit(*form, out::frameWidth)->text().isEmpty());
}

// M31 with its shape on a frame too small for it: the panels, in the table and as CSV.
void TestSkyFraming::mosaicPanelsInTheLargeWindow() {
    auto form = showPage();
    chooseFromCatalogue(*form, u"M31"_s);
    edit(*form, in::focalFactor)->setText(u"3"_s);
    const QString fit = edit(*form, out::objectFit)->text();
    QVERIFY2(fit.startsWith(u"mosaïque"), qPrintable(fit));
    FramingPage &page = WindowFixture::framingPage(*form);
    page.openFramingWindow();
    FramingWindow *window = page.framingWindow();
    QVERIFY(window);
    const calc::framing::FramingSizes &sizes = window->view()->sizes();
    const int panels = sizes.panelsAcross * sizes.panelsDown;
    QVERIFY(panels > 1);
    QCOMPARE(window->panelTable()->rowCount(), panels);
    const QStringList lines = window->panelsCsv().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), panels + 1);
    QCOMPARE(lines.first(), u"name,ra_hours,dec_degrees,rotation_degrees"_s);
    QVERIFY2(lines.at(1).startsWith(u"\"M 31 - 1\","), qPrintable(lines.at(1)));
    // The sky's inputs show in the large window now.
    QCOMPARE(edit(*form, in::rightAscension)->window(), window);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"panels.csv"_s);
    QVERIFY(window->exportPanels(path));
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), window->panelsCsv());
    window->close();
}

// In the large window the frame is dragged off the object (its centre's coordinates
// follow, the object's stay) and turned by its handle, which writes the sensor's angle.
void TestSkyFraming::frameMovesAndTurnsInTheLargeWindow() {
    auto form = showPage();
    chooseFromCatalogue(*form, u"M31"_s);
    edit(*form, in::sensorRotation)->setText(u"0"_s);
    FramingPage &page = WindowFixture::framingPage(*form);
    page.openFramingWindow();
    FramingWindow *window = page.framingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    FramingView *view = window->view();
    const QString atObject = window->frameCentreLabel()->text();
    QVERIFY2(atObject.contains(u"00h42m44s +41°16′09″"_s), qPrintable(atObject));
    QVERIFY(!window->recentreButton()->isEnabled());

    // A drag from the frame's centre to the right moves it west: its right ascension falls.
    const QPoint middle = view->contentsRect().center();
    QTest::mousePress(view, Qt::LeftButton, {}, middle);
    QTest::mouseMove(view, middle + QPoint(20, 0));
    QTest::mouseMove(view, middle + QPoint(60, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, middle + QPoint(60, 0));
    const QString moved = window->frameCentreLabel()->text();
    QVERIFY2(moved.contains(u"00h4"_s) && !moved.contains(u"00h42m44s"_s), qPrintable(moved));
    QVERIFY(moved.section(u"00h"_s, 1) < atObject.section(u"00h"_s, 1));
    QCOMPARE(edit(*form, in::rightAscension)->text(), u"00h42m44s"_s);
    QVERIFY(window->recentreButton()->isEnabled());
    // The panels go round the frame where it now is (Shift and an arrow move it too).
    QTest::keyClick(view, Qt::Key_Up, Qt::ShiftModifier);
    QVERIFY(window->frameCentreLabel()->text() != moved);

    // Its handle at rotation 0 points west, to the right; dragged above the frame's
    // centre it points north: the long side lies east-west, rotation 90.
    const std::optional<QPointF> handle = view->turnHandle();
    QVERIFY(handle);
    QVERIFY(handle->x() > middle.x() + 60);
    QTest::mousePress(view, Qt::LeftButton, {}, handle->toPoint());
    QTest::mouseMove(view, handle->toPoint() + QPoint(-10, -10));
    QTest::mouseMove(view, QPoint(middle.x() + 60, 5));
    QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(middle.x() + 60, 5));
    const double rotation =
        QLocale(QLocale::French).toDouble(edit(*form, in::sensorRotation)->text());
    QVERIFY2(rotation > 80 && rotation < 100, qPrintable(edit(*form, in::sensorRotation)->text()));
    QCOMPARE(*view->sizes().rotation, rotation);

    window->recentreButton()->click();
    QCOMPARE(window->frameCentreLabel()->text(), atObject);
    QVERIFY(!window->recentreButton()->isEnabled());
    window->close();
}

void TestSkyFraming::missingCatalogueIsToldOnce() {
    QTemporaryDir empty;
    setSkyDataFolder(empty.path());
    auto form = showPage();
    QLineEdit *field = edit(*form, in::catalogueName);
    WindowFixture::type(field, u"M31"_s);
    QVERIFY(field->toolTip().contains(u"vistaplan-catalogue.tsv"));
    QVERIFY(WindowFixture::framingPage(*form).catalogueField()->offered().isEmpty());
    // The bodies do not need it.
    WindowFixture::type(field, u"Sat"_s);
    QCOMPARE(WindowFixture::framingPage(*form).catalogueField()->offered().size(), 1);
    // The page works without the sky: a place typed draws the frame alone.
    edit(*form, in::rightAscension)->setText(u"00h42m44s"_s);
    edit(*form, in::declination)->setText(u"+41°16′"_s);
    WindowFixture::framingPage(*form).picture()->grab();
    QVERIFY(!edit(*form, out::frameWidth)->text().isEmpty());
    QVERIFY(m_fixture.errors.isEmpty());
}

// An object or a body chosen in "Catalogue :" fills the object's fields with one
// recalculation after its writes, whatever the entry mode was, and every field then
// shows what a recalculation after each write gives: the same filling done on the
// window's fields directly, where each write recalculates at once.
void TestSkyFraming::choiceRecalculatesOnceWithTheSameTexts_data() {
    QTest::addColumn<QString>("object"); // a designation, or "Moon"
    QTest::addColumn<bool>("imageSizeEntered");
    QTest::newRow("M 31, an ellipse") << u"M 31"_s << false;
    QTest::newRow("M 42, a disc") << u"M 42"_s << false;
    QTest::newRow("M 42 with the image size entered") << u"M 42"_s << true;
    QTest::newRow("the Moon with the image size entered") << u"Moon"_s << true;
}

void TestSkyFraming::choiceRecalculatesOnceWithTheSameTexts() {
    QFETCH(QString, object);
    QFETCH(bool, imageSizeEntered);
    auto form = m_fixture.makeForm();
    auto reference = m_fixture.makeForm();
    for (TForm1 *window : {form.get(), reference.get()}) {
        WindowFixture::builtFramingPage(*window);
        window->fields().setText(in::objectDiameterOrDistance, u"2500000"_s);
        if (imageSizeEntered) {
            WindowFixture::radio(*window, calc::mode::imageSizeEntered)->click();
            window->fields().setText(io::imageSize, u"120"_s);
        }
    }
    const calc::Separators separators = calc::localeSeparators();
    FramingPage &page = WindowFixture::framingPage(*form);
    QSignalSpy counted(form.get(), &TForm1::recalculated);
    QSignalSpy eachWrite(reference.get(), &TForm1::recalculated);
    if (object == u"Moon") {
        const std::optional<sky::Place> moon =
            sky::place(sky::Body::Moon,
                       sky::julianDate(QDateTime(QDate(2026, 12, 23), QTime(21, 0), Qt::UTC)));
        QVERIFY(moon);
        Q_EMIT page.catalogueBodyChosen(sky::Body::Moon, *moon);
        fillFromBody(reference->fields(), sky::Body::Moon, *moon, separators);
    } else {
        const int index = skyData().catalogue().find(object);
        QVERIFY(index >= 0);
        Q_EMIT page.catalogueObjectChosen(index);
        fillFromCatalogue(reference->fields(), skyData().catalogue().object(index), separators);
    }
    QCOMPARE(counted.count(), 1);
    QVERIFY(eachWrite.count() > 1);
    // The name's start shows in the field, which the reference does not move to.
    edit(*reference, in::catalogueName)->setCursorPosition(0);
    QCOMPARE(WindowFixture::shownState(*form), WindowFixture::shownState(*reference));
}

QTEST_MAIN(TestSkyFraming)
#include "tst_skyframing.moc"
