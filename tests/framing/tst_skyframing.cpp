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
#include "sky/framefit.h"
#include "sky/skydata.h"
#include "widgets/radiogroup.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QCompleter>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineF>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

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
    void hugeMosaicIsCountedNotBuilt();
    void formerRotationKeepsTheFrame_data();
    void formerRotationKeepsTheFrame();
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
    edit(*form, in::focalFactor)->setText(u"0,5"_s);
    const QString fit = edit(*form, out::objectFit)->text();
    QVERIFY2(fit.startsWith(u"mosaïque"), qPrintable(fit));
    FramingPage &page = WindowFixture::framingPage(*form);
    page.openFramingWindow();
    FramingWindow *window = page.framingWindow();
    QVERIFY(window);
    const calc::framing::FramingSizes &sizes = window->view()->sizes();
    const int panels = sizes.panelsAcross * sizes.panelsDown;
    QVERIFY(panels > 1);
    QCOMPARE(window->panelTable()->model()->rowCount(), panels);
    // Telescopius' mosaic CSV: its header, the centre, then the panels.
    const QStringList lines = window->panelsCsv().split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), panels + 2);
    QCOMPARE(lines.first(), u"Pane, RA, DEC, Position Angle (East), Pane width (arcmins), "
                            "Pane height (arcmins), Overlap, Row, Column"_s);
    QVERIFY2(lines.at(1).startsWith(u"Center, 00hr 4"), qPrintable(lines.at(1)));
    QVERIFY2(lines.at(2).startsWith(u"M 31 - 1, "), qPrintable(lines.at(2)));
    // The sky's inputs show in the large window now.
    QCOMPARE(edit(*form, in::rightAscension)->window(), window);
    QTemporaryDir folder;
    const QString path = folder.filePath(u"panels.csv"_s);
    QCOMPARE(window->exportPanels(path, MosaicFormat::Telescopius), QString());
    QFile written(path);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(written.readAll()), window->panelsCsv());
    window->close();
}

// The crash once met: M31 as a disc (its minor axis and angle emptied in the large
// window), 90 % of overlap, 612 000″: millions of panels are counted, none is built for
// the picture or the table, the exports say why they refuse, and the work does not grow
// with the mosaic.
void TestSkyFraming::hugeMosaicIsCountedNotBuilt() {
    auto form = showPage();
    chooseFromCatalogue(*form, u"M31"_s);
    FramingPage &page = WindowFixture::framingPage(*form);
    page.openFramingWindow();
    FramingWindow *window = page.framingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(window));
    edit(*form, in::minorAxis)->clear();
    edit(*form, in::positionAngle)->clear();
    edit(*form, in::mosaicOverlap)->setText(u"90"_s);
    std::int64_t computed = 0;
    for (const QString &size : {u"61200"_s, u"612000"_s}) {
        edit(*form, io::apparentSize)->setText(size);
        const std::int64_t before = sky::panelsComputed();
        window->view()->grab();
        page.picture()->grab();
        window->panelTable()->grab();
        computed = std::max(computed, sky::panelsComputed() - before);
        QVERIFY2(edit(*form, out::objectFit)->text().endsWith(u" : trop pour les dessiner"),
                 qPrintable(edit(*form, out::objectFit)->text()));
    }
    QCOMPARE(computed, std::int64_t(0));
    const calc::framing::FramingSizes &sizes = window->view()->sizes();
    QVERIFY(std::int64_t(sizes.panelsAcross) * sizes.panelsDown > 1000000);
    QCOMPARE(window->panelTable()->model()->rowCount(), 0);
    QVERIFY2(window->panelCount()->text().contains(u"trop pour une nuit"),
             qPrintable(window->panelCount()->text()));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"huge.csv"_s);
    QVERIFY(window->exportPanels(path, MosaicFormat::Telescopius).contains(u"trop pour une nuit"));
    QVERIFY(!QFile::exists(path));
    // Back to a mosaic that is listed: its panels are drawn, each once in the picture.
    edit(*form, in::mosaicOverlap)->setText(u"20"_s);
    edit(*form, io::apparentSize)->setText(u"10669,8"_s);
    edit(*form, in::focalFactor)->setText(u"0,5"_s);
    const int panels = sizes.panelsAcross * sizes.panelsDown;
    QVERIFY(panels > 1 && panels <= sky::largestListedPanelCount);
    QCOMPARE(window->panelTable()->model()->rowCount(), panels);
    const std::int64_t before = sky::panelsComputed();
    window->view()->grab();
    QCOMPARE(sky::panelsComputed() - before, std::int64_t(panels));
    window->close();
}

// A settings file of the program as it was, which kept the sensor width's angle under
// Rotation, shows the same frame on the sky: the camera's angle a quarter turn before
// it, and the frame's corners where the width's angle put them. At close the file keeps
// the angle under AngleCamera.
void TestSkyFraming::formerRotationKeepsTheFrame_data() {
    QTest::addColumn<QString>("rotation");
    QTest::addColumn<QString>("cameraAngle");
    QTest::newRow("the width north-south") << u"0"_s << u"270"_s;
    QTest::newRow("along M31") << u"35"_s << u"305"_s;
    QTest::newRow("a tenth") << u"12,5"_s << u"282,5"_s;
    QTest::newRow("east-west") << u"90"_s << u"0"_s;
    QTest::newRow("negative") << u"-120"_s << u"150"_s;
    QTest::newRow("a whole turn") << u"360"_s << u"270"_s;
}

void TestSkyFraming::formerRotationKeepsTheFrame() {
    QFETCH(QString, rotation);
    QFETCH(QString, cameraAngle);
    m_fixture.writeSettings("[O_M31]\nVisuel=1\nDimension=10669,8\nMode=1\nObjet=2500000\n"
                            "AscensionDroite=00h42m44s\nDeclinaison=+41°16′09″\n"
                            "[vistaplan]\nTelescope=\nCapteur=\nObjet=M31\nSeeing=2,5\nRotation=" +
                            rotation.toUtf8() + "\nRecouvrement=20\n");
    auto form = showPage();
    QCOMPARE(edit(*form, in::sensorRotation)->text(), cameraAngle);
    FramingView *picture = WindowFixture::framingPage(*form).picture();
    QVERIFY(picture->sky());
    const calc::framing::FramingSizes &sizes = picture->sizes();
    const QRectF area(picture->contentsRect());
    const SkyLayout layout = skyLayout(*picture->sky(), sizes, area);
    const QPolygonF frame = frameOnScreen(layout, *picture->sky(), sizes);
    QCOMPARE(frame.size(), 4);
    // Where the former program drew the corners: the width along (-sin r, -cos r) and
    // the height along (cos r, -sin r) of the tangent plane (east, north), r the width's
    // angle, around the object's place.
    const double r = QLocale(QLocale::French).toDouble(rotation) * sky::radiansPerDegree;
    const double w = *sizes.frameWidth / 60, h = *sizes.frameHeight / 60;
    for (const auto &[u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        const QPointF former = layout.toScreen({u * w * -std::sin(r) + v * h * std::cos(r),
                                                u * w * -std::cos(r) + v * h * -std::sin(r)});
        const bool found = std::any_of(frame.begin(), frame.end(), [&](const QPointF &corner) {
            return QLineF(corner, former).length() < 1e-6;
        });
        QVERIFY2(found, qPrintable(u"(%1, %2)"_s.arg(former.x()).arg(former.y())));
    }
    form->close();
    const QByteArray saved = m_fixture.readSettings();
    QVERIFY2(saved.contains("\nAngleCamera=" + cameraAngle.toUtf8() + '\n'), saved.constData());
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

    // Its handle at angle 0 stands above the frame, the image's up to the north; dragged
    // to the frame's right, west, the image's up lies west: the camera's angle is 270.
    const std::optional<QPointF> handle = view->turnHandle();
    QVERIFY(handle);
    const QPoint frameMiddle(middle.x() + 60, middle.y());
    QVERIFY(std::abs(handle->x() - frameMiddle.x()) < 15);
    QVERIFY(handle->y() < frameMiddle.y() - 20);
    QTest::mousePress(view, Qt::LeftButton, {}, handle->toPoint());
    QTest::mouseMove(view, handle->toPoint() + QPoint(10, 10));
    QTest::mouseMove(view, frameMiddle + QPoint(150, 0));
    QTest::mouseRelease(view, Qt::LeftButton, {}, frameMiddle + QPoint(150, 0));
    const double angle = QLocale(QLocale::French).toDouble(edit(*form, in::sensorRotation)->text());
    QVERIFY2(angle > 260 && angle < 280, qPrintable(edit(*form, in::sensorRotation)->text()));
    QCOMPARE(*view->sizes().cameraAngle, angle);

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
