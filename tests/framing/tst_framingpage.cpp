// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The page "Cadrage" in the real window: built when first shown, its figures following
// the other pages' keystrokes, its inputs leaving those pages alone, and its picture.
#include "framing/framingview.h"
#include "framing/framingwindow.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using calc::Field;

namespace in = calc::in;
namespace io = calc::io;
namespace out = calc::out;
namespace mode = calc::mode;

Q_DECLARE_METATYPE(calc::Field)

namespace {

const QChar group(0x202F); // the French thousands separator

// The texts of every field of the two pages and the object panel.
QStringList otherPagesTexts(const TForm1 &form) {
    QStringList texts;
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (!calc::onFramingPage(row.field))
            texts << QLatin1String(row.control.data()) + u'=' + form.fields().text(row.field);
    }
    return texts;
}

} // namespace

class TestFramingPage : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    // The window shown and active, with the page "Cadrage" in front.
    std::unique_ptr<TForm1> showPage() { return m_fixture.showFramingPage(); }
    static QTabWidget *tabs(const TForm1 &form) {
        return WindowFixture::find<QTabWidget>(form, u"PageControl2");
    }
    static QLineEdit *edit(const TForm1 &form, Field field) {
        return WindowFixture::edit(form, field);
    }
    static FramingView *picture(const TForm1 &form) {
        return WindowFixture::framingPage(form).picture();
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }

    void pageIsBuiltWhenFirstShown();
    void pageFitsTheWindowAsItWas();
    void figuresFollowTheOtherPages_data();
    void figuresFollowTheOtherPages();
    void newInputsRecalculateAndFilterKeys();
    void newInputsLeaveTheOtherPages_data();
    void newInputsLeaveTheOtherPages();
    void startTextsReadAsNumbers_data();
    void startTextsReadAsNumbers();
    void pictureFollowsTheFieldsWhileItShows();
    void largeWindowOpensAndFollowsLive();
    void largeWindowIsAFrameInTheWindowsFont();
    void objectOnTheSensor_data();
    void objectOnTheSensor();
    void outOfRangeInputsAreMarked_data();
    void outOfRangeInputsAreMarked();
    void tabVisitsThePageInputsFirst();
    void eyepieceListSetsTheEyepiece_data();
    void eyepieceListSetsTheEyepiece();
};

// Until the page is first shown its fields live in the window, which recalculates
// them like any other; then its edit boxes take them over, once.
void TestFramingPage::pageIsBuiltWhenFirstShown() {
    auto form = m_fixture.makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    FramingPage &page = WindowFixture::framingPage(*form);
    QVERIFY(!page.isBuilt());
    QVERIFY(!page.picture());
    QVERIFY(!edit(*form, in::seeing));
    QCOMPARE(form->fields().text(in::seeing), u"2,5"_s);
    QCOMPARE(form->fields().text(out::resultingFocalLength), u"1"_s + group + u"250"_s);
    WindowFixture::type(edit(*form, in::eyepieceFocalLength), u"10"_s);
    QCOMPARE(form->fields().text(out::trueField), u"25,0′"_s);

    QSignalSpy built(&page, &FramingPage::built);
    QSignalSpy recalculations(form.get(), &TForm1::recalculated);
    tabs(*form)->setCurrentWidget(&page);
    QCOMPARE(built.count(), 1);
    QCOMPARE(recalculations.count(), 0); // taking the texts over changes none
    QVERIFY(page.isBuilt());
    QLineEdit *seeing = edit(*form, in::seeing);
    QVERIFY(seeing && seeing->isVisible());
    QCOMPARE(seeing->text(), u"2,5"_s);
    QVERIFY(!seeing->isReadOnly());
    QCOMPARE(edit(*form, out::trueField)->text(), u"25,0′"_s);
    QVERIFY(edit(*form, out::trueField)->isReadOnly());
    QCOMPARE(edit(*form, in::apparentField)->accessibleName(), u"Champ apparent : degrés"_s);

    tabs(*form)->setCurrentIndex(0);
    tabs(*form)->setCurrentWidget(&page);
    QCOMPARE(built.count(), 1);
    QCOMPARE(edit(*form, in::seeing), seeing);
}

// The window keeps its size and its page control's; the page holds in that area.
void TestFramingPage::pageFitsTheWindowAsItWas() {
    auto form = showPage();
    QCOMPARE(form->size(), QSize(569, 385));
    QCOMPARE(tabs(*form)->geometry(), QRect(0, 0, 569, 221));
    QCOMPARE(tabs(*form)->count(), 4);
    QCOMPARE(tabs(*form)->tabText(2), u"Cadrage"_s);
    QCOMPARE(tabs(*form)->tabText(3), u"Nuit"_s);
    const FramingPage &page = WindowFixture::framingPage(*form);
    const QList<QWidget *> children = page.findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (const QWidget *child : children) {
        QVERIFY2(page.rect().contains(child->geometry()), qPrintable(child->objectName()));
        QVERIFY2(child->isVisible(), qPrintable(child->objectName()));
    }
    // With the eyepiece list the page holds more on the same room: no control covers
    // another, and the picture keeps its size.
    for (qsizetype i = 0; i < children.size(); ++i) {
        for (qsizetype j = i + 1; j < children.size(); ++j) {
            QVERIFY2(
                !children[i]->geometry().intersects(children[j]->geometry()),
                qPrintable(children[i]->objectName() + u" covers "_s + children[j]->objectName()));
        }
    }
    QCOMPARE(picture(*form)->size(), QSize(182, 85));
    QCOMPARE(WindowFixture::presetControls(*form, presets::Kind::Eyepiece).list->parent(), &page);
}

// Keystrokes on the telescope and sensor pages and in the object panel reach the
// page's figures, whether the page is built or not.
void TestFramingPage::figuresFollowTheOtherPages_data() {
    QTest::addColumn<bool>("built");
    QTest::addColumn<bool>("ratioEntered");
    QTest::addColumn<Field>("typedIn");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<Field>("figure");
    QTest::addColumn<QString>("shown");
    for (const bool built : {false, true}) {
        const char *page = built ? "built" : "not built";
        QTest::addRow("aperture, page %s", page)
            << built << false << in::aperture << u"200"_s << out::exitPupil << u"4,00"_s;
        QTest::addRow("focal length, page %s", page)
            << built << false << io::focalLength << u"1000"_s << out::resultingFocalLength
            << u"1"_s + group + u"000"_s;
        QTest::addRow("focal ratio, page %s", page) << built << true << io::focalRatio << u"8"_s
                                                    << out::resultingMagnification << u"40,00"_s;
        QTest::addRow("eyepiece, page %s", page)
            << built << false << in::eyepieceFocalLength << u"10"_s << out::resultingMagnification
            << u"125,00"_s;
        QTest::addRow("cell size, page %s", page)
            << built << false << in::cellWidth << u"2.9"_s << out::criticalFocalRatio << u"10,55"_s;
        // A disc of 600″ on the start-up frame of 609″ × 456,5″: past the short side, so
        // in no turn of the camera; down 456,5 + 365,2 ≥ 600 takes two panels.
        QTest::addRow("object's apparent size, page %s", page)
            << built << false << io::apparentSize << u"600"_s << out::objectFit
            << u"mosaïque de 1 × 2 champs"_s;
    }
}

void TestFramingPage::figuresFollowTheOtherPages() {
    QFETCH(bool, built);
    QFETCH(bool, ratioEntered);
    QFETCH(Field, typedIn);
    QFETCH(QString, keys);
    QFETCH(Field, figure);
    QFETCH(QString, shown);
    auto form = m_fixture.makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    if (built)
        WindowFixture::builtFramingPage(*form);
    if (ratioEntered)
        QTest::mouseClick(WindowFixture::radio(*form, mode::focalRatioEntered), Qt::LeftButton);
    const QString before = form->fields().text(figure);
    QSignalSpy recalculations(form.get(), &TForm1::recalculated);
    WindowFixture::type(edit(*form, typedIn), keys);
    QVERIFY(recalculations.count() >= int(keys.size()));
    QVERIFY(before != shown);
    QCOMPARE(form->fields().text(figure), shown);
    if (built)
        QCOMPARE(edit(*form, figure)->text(), shown);
}

void TestFramingPage::newInputsRecalculateAndFilterKeys() {
    auto form = showPage();
    QSignalSpy recalculations(form.get(), &TForm1::recalculated);
    WindowFixture::type(edit(*form, in::focalFactor), u"2"_s);
    QCOMPARE(recalculations.count(), 2); // emptied, then "2"
    QCOMPARE(edit(*form, out::resultingFocalLength)->text(), u"2"_s + group + u"500"_s);
    QCOMPARE(edit(*form, out::samplingVerdict)->text(), u"sur-échantillonné"_s);
    WindowFixture::type(edit(*form, in::seeing),
                        u"3.5"_s); // the key filter types the locale's separator
    QCOMPARE(edit(*form, in::seeing)->text(), u"3,5"_s);
    QCOMPARE(edit(*form, out::pixelsPerFwhm)->text(), u"7,58"_s);
    WindowFixture::type(edit(*form, in::binning), u"5"_s);
    QCOMPARE(edit(*form, out::sampling)->text(), QString());
    QCOMPARE(edit(*form, out::resultingFocalLength)->text(), u"2"_s + group + u"500"_s);
}

// Whatever the page's inputs hold, no field of the two pages or the panel changes.
void TestFramingPage::newInputsLeaveTheOtherPages_data() {
    QTest::addColumn<Field>("input");
    QTest::addColumn<QString>("keys");
    QTest::newRow("Barlow") << in::focalFactor << u"2,5"_s;
    QTest::newRow("reducer") << in::focalFactor << u"0,63"_s;
    QTest::newRow("factor unreadable") << in::focalFactor << u"x2"_s;
    QTest::newRow("apparent field") << in::apparentField << u"100"_s;
    QTest::newRow("apparent field empty") << in::apparentField << QString();
    QTest::newRow("binning") << in::binning << u"4"_s;
    QTest::newRow("binning out of range") << in::binning << u"9"_s;
    QTest::newRow("seeing") << in::seeing << u"1,2"_s;
    QTest::newRow("seeing zero") << in::seeing << u"0"_s;
}

void TestFramingPage::newInputsLeaveTheOtherPages() {
    QFETCH(Field, input);
    QFETCH(QString, keys);
    auto form = showPage();
    const QStringList before = otherPagesTexts(*form);
    const QString distanceCaption = WindowFixture::find<QLabel>(*form, u"Label21")->text();
    WindowFixture::type(edit(*form, input), keys);
    QCOMPARE(edit(*form, input)->text(), keys);
    QCOMPARE(otherPagesTexts(*form), before);
    QCOMPARE(WindowFixture::find<QLabel>(*form, u"Label21")->text(), distanceCaption);
}

// The page's start texts are numbers in the user's locale; the sensor's "5,6" stay
// literal, as ever.
void TestFramingPage::startTextsReadAsNumbers_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("seeing");
    QTest::addColumn<QString>("cellSize");
    QTest::addColumn<QString>("pixelsPerFwhm");
    QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << u"2,5"_s << u"5,6"_s
                            << u"2,71"_s;
    QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"2.5"_s
                             << u"5.6"_s << u"2.71"_s;
}

void TestFramingPage::startTextsReadAsNumbers() {
    QFETCH(QLocale, locale);
    QFETCH(QString, seeing);
    QFETCH(QString, cellSize);
    QFETCH(QString, pixelsPerFwhm);
    QLocale::setDefault(locale);
    auto form = showPage();
    QCOMPARE(edit(*form, in::seeing)->text(), seeing);
    QCOMPARE(edit(*form, in::cellWidth)->text(), u"5,6"_s);
    WindowFixture::type(edit(*form, in::cellWidth), cellSize);
    QCOMPARE(edit(*form, out::pixelsPerFwhm)->text(), pixelsPerFwhm);
    QCOMPARE(edit(*form, out::samplingVerdict)->text(), u"bien échantillonné"_s);
}

// The picture and its words follow the fields while the page shows; hidden, it is
// left alone until it shows again.
void TestFramingPage::pictureFollowsTheFieldsWhileItShows() {
    auto form = showPage();
    FramingView *view = picture(*form);
    QVERIFY(view && view->isVisible());
    QCOMPARE(view->accessibleDescription(),
             u"Objet de 30,0′ dans un champ de 10,1′ × 7,6′ : il faut une mosaïque de 4 × 5 "
             u"champs. Champ réel de l'oculaire : 1° 2,4′"_s);
    WindowFixture::type(edit(*form, io::apparentSize), u"300"_s);
    QCOMPARE(view->accessibleDescription(),
             u"Objet de 5,0′ dans un champ de 10,1′ × 7,6′ : il tient dans le champ. "
             u"Champ réel de l'oculaire : 1° 2,4′"_s);
    // Drawn to one scale: the disc and the circle against the frame's width.
    const calc::framing::FramingGeometry layout = view->layout();
    QVERIFY(layout.frame && layout.objectDisc && layout.trueFieldCircle);
    const qreal frameWidth = *view->sizes().frameWidth;
    QVERIFY(qAbs(frameWidth - 10.1493) < 1e-3);
    QVERIFY(qAbs(layout.objectDisc->width() / layout.frame->width() - 5.0 / frameWidth) < 1e-9);
    QVERIFY(qAbs(layout.trueFieldCircle->width() / layout.frame->width() - 62.4 / frameWidth) <
            1e-9);
    QVERIFY(view->rect().contains(layout.trueFieldCircle->toAlignedRect()));

    tabs(*form)->setCurrentIndex(0);
    QVERIFY(!view->isVisible());
    WindowFixture::type(edit(*form, io::focalLength), u"2500"_s);
    QVERIFY(qAbs(*view->sizes().frameWidth - frameWidth) < 1e-9); // not redrawn while hidden
    tabs(*form)->setCurrentWidget(&WindowFixture::framingPage(*form));
    QVERIFY(qAbs(*view->sizes().frameWidth - 5.0747) < 1e-3);
    QVERIFY(
        view->accessibleDescription().startsWith(u"Objet de 5,0′ dans un champ de 5,1′ × 3,8′"_s));
}

// A click opens the large window "Cadrage", which the user may resize; it shows the
// same picture and follows the fields while it is open, whatever page is in front.
void TestFramingPage::largeWindowOpensAndFollowsLive() {
    auto form = showPage();
    FramingPage &page = WindowFixture::framingPage(*form);
    QVERIFY(!page.framingWindow());
    QTest::mouseClick(picture(*form), Qt::LeftButton);
    FramingWindow *large = page.framingWindow();
    QVERIFY(large);
    QVERIFY(QTest::qWaitForWindowExposed(large));
    QCOMPARE(large->windowTitle(), u"Cadrage"_s);
    QVERIFY(large->isWindow());
    QVERIFY(large->minimumSize() != large->maximumSize());
    QVERIFY(large->view()->width() > 2 * picture(*form)->width());
    QCOMPARE(large->view()->accessibleDescription(), picture(*form)->accessibleDescription());
    const auto *words = large->findChild<QLabel *>(u"FramingDescription"_s);
    QVERIFY(words && words->isVisible());
    // The same words; in the window no line breaks inside an angle.
    const auto shown = [words] { return QString(words->text()).replace(QChar(0x00A0), u' '); };
    QCOMPARE(shown(), picture(*form)->accessibleDescription());

    tabs(*form)->setCurrentIndex(0);
    WindowFixture::type(edit(*form, io::apparentSize), u"300"_s);
    QVERIFY(large->view()->accessibleDescription().startsWith(
        u"Objet de 5,0′ dans un champ de 10,1′ × 7,6′ : il tient dans le champ"_s));
    QCOMPARE(shown(), large->view()->accessibleDescription());
    large->resize(300, 200);
    QTest::qWait(0);
    QVERIFY(large->view()->layout().frame->width() < 300);

    // Closed, then opened again from the keyboard: it comes back up to date.
    large->close();
    WindowFixture::type(edit(*form, io::focalLength), u"2500"_s);
    tabs(*form)->setCurrentWidget(&page);
    picture(*form)->setFocus();
    QTest::keyClick(picture(*form), Qt::Key_Return);
    QCOMPARE(page.framingWindow(), large);
    QVERIFY(large->isVisible());
    QVERIFY(large->view()->accessibleDescription().startsWith(
        u"Objet de 5,0′ dans un champ de 5,1′ × 3,8′"_s));
}

// Seen by a screen reader as a window, in the main window's font, and never breaking
// an angle across two lines.
void TestFramingPage::largeWindowIsAFrameInTheWindowsFont() {
    auto form = showPage();
    FramingPage &page = WindowFixture::framingPage(*form);
    tabs(*form)->setCurrentIndex(0);
    WindowFixture::type(edit(*form, io::focalLength), u"180"_s); // a frame of 1° 10,5′ × 52,8′
    tabs(*form)->setCurrentWidget(&page);
    page.openFramingWindow();
    FramingWindow *large = page.framingWindow();
    QVERIFY(QTest::qWaitForWindowExposed(large));
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(large);
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(large->font(), form->font());
    const auto *words = large->findChild<QLabel *>(u"FramingDescription"_s);
    QCOMPARE(words->font(), form->font());
    QVERIFY2(words->text().contains(u"1°\u00A010,5′"_s), qPrintable(words->text()));
    QVERIFY(!words->text().contains(u"1° 10,5′"_s));
    QVERIFY(large->minimumWidth() >= 320);
    large->resize(large->minimumSize());
    QTest::qWait(0);
    QVERIFY(words->isVisible());
}

// The object's size on the sensor at F·k, in binned pixels, and its share of the
// frame's width: what the object panel, at the telescope's own focal length, does not say.
void TestFramingPage::objectOnTheSensor_data() {
    QTest::addColumn<QString>("factor");
    QTest::addColumn<QString>("binning");
    QTest::addColumn<QString>("shown");
    // 1800″ on 5,6 µm cells: 2·atan(0,0056 b / 2F) = 0,92407″ per pixel at 1250 mm;
    // the frame, 659 cells, 0,16916° wide at 1250 mm.
    QTest::newRow("as the panel's telescope")
        << u"1"_s << u"1"_s << u"1"_s + group + u"947 px (296 % du champ)"_s;
    QTest::newRow("2× Barlow") << u"2"_s << u"1"_s << u"3"_s + group + u"895 px (591 % du champ)"_s;
    QTest::newRow("2× Barlow, binned 2 × 2")
        << u"2"_s << u"2"_s << u"1"_s + group + u"947 px (591 % du champ)"_s;
    QTest::newRow("binned 4 × 4") << u"1"_s << u"4"_s << u"486 px (296 % du champ)"_s;
    QTest::newRow("binning out of range") << u"1"_s << u"5"_s << QString();
}

void TestFramingPage::objectOnTheSensor() {
    QFETCH(QString, factor);
    QFETCH(QString, binning);
    QFETCH(QString, shown);
    auto form = showPage();
    WindowFixture::type(edit(*form, in::focalFactor), factor);
    WindowFixture::type(edit(*form, in::binning), binning);
    QCOMPARE(edit(*form, out::objectOnSensor)->text(), shown);
    QVERIFY(edit(*form, out::objectOnSensor)->isReadOnly());
    // The panel's own figure stays at the telescope's focal length, and says so here.
    QCOMPARE(edit(*form, io::imageSize)->text(), u"1891"_s);
    auto *panel = WindowFixture::find<QWidget>(*form, u"Panel1");
    QVERIFY(panel->toolTip().contains(u"focale propre du télescope"_s));
    tabs(*form)->setCurrentIndex(0);
    QCOMPARE(panel->toolTip(), QString());
}

// A number outside an input's range is marked like a text that is no number, with the
// range in the reason; the figures built on it are empty, the others stay.
void TestFramingPage::outOfRangeInputsAreMarked_data() {
    QTest::addColumn<Field>("input");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("mark");
    QTest::addColumn<Field>("figure");
    QTest::addColumn<QString>("shown");
    const QString binning = u"la valeur doit être un nombre entier entre 1 et 4."_s;
    const QString positive = u"la valeur doit être supérieure à 0."_s;
    const QString focal = u"1"_s + group + u"250"_s;
    for (const char *keys : {"0", "5", "2,5", "-1"})
        QTest::addRow("binning %s", keys)
            << in::binning << QString::fromUtf8(keys)
            << u"« "_s + QString::fromUtf8(keys) + u" » est hors des limites : "_s + binning
            << out::sampling << QString();
    QTest::newRow("binning 4, in range")
        << in::binning << u"4"_s << QString() << out::sampling << u"3,70"_s;
    QTest::newRow("Barlow 0") << in::focalFactor << u"0"_s
                              << u"« 0 » est hors des limites : "_s + positive
                              << out::resultingFocalLength << QString();
    QTest::newRow("Barlow -2, the critical ratio stays")
        << in::focalFactor << u"-2"_s << u"« -2 » est hors des limites : "_s + positive
        << out::criticalFocalRatio << u"20,36"_s;
    QTest::newRow("seeing 0") << in::seeing << u"0"_s
                              << u"« 0 » est hors des limites : "_s + positive << out::pixelsPerFwhm
                              << QString();
    QTest::newRow("seeing 0, the focal length stays")
        << in::seeing << u"0"_s << u"« 0 » est hors des limites : "_s + positive
        << out::resultingFocalLength << focal;
    QTest::newRow("apparent field 200°")
        << in::apparentField << u"200"_s
        << u"« 200 » est hors des limites : la valeur doit être entre 20° et 120°."_s
        << out::trueField << QString();
    QTest::newRow("apparent field 200°, the magnification stays")
        << in::apparentField << u"200"_s
        << u"« 200 » est hors des limites : la valeur doit être entre 20° et 120°."_s
        << out::resultingMagnification << u"50,00"_s;
    QTest::newRow("apparent field 120°, in range")
        << in::apparentField << u"120"_s << QString() << out::trueField << u"2° 24,0′"_s;
}

void TestFramingPage::outOfRangeInputsAreMarked() {
    QFETCH(Field, input);
    QFETCH(QString, keys);
    QFETCH(QString, mark);
    QFETCH(Field, figure);
    QFETCH(QString, shown);
    auto form = showPage();
    QLineEdit *field = edit(*form, input);
    WindowFixture::type(field, keys);
    QCOMPARE(field->text(), keys);
    QCOMPARE(field->toolTip(), mark);
    QCOMPARE(field->accessibleDescription(), mark);
    QCOMPARE(edit(*form, figure)->text(), shown);
    // Back in range, the mark goes.
    WindowFixture::type(field, calc::startText(input));
    QCOMPARE(field->toolTip(), QString());
}

// From the tabs, Tab goes to the catalogue field beside them, then through the page's
// own inputs, top to bottom and left to right (the eyepiece list and its apparent
// field, then the Barlow, the binning and the seeing), then to the picture, and only
// then to the object panel below.
void TestFramingPage::tabVisitsThePageInputsFirst() {
    auto form = showPage();
    QWidget *tabBar = tabs(*form)->findChild<QTabBar *>();
    tabBar->setFocus();
    QStringList visited;
    for (int i = 0; i < 7; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << QApplication::focusWidget()->objectName();
    }
    // The eyepiece list's buttons are disabled while its text is empty.
    QCOMPARE(visited.join(u' '), u"Edit345 ComboBox5 Edit302 Edit301 Edit303 Edit304 Image31"_s);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    auto *panel = WindowFixture::find<QWidget>(*form, u"Panel1");
    QVERIFY(panel->isAncestorOf(QApplication::focusWidget()));
    // And back with Shift+Tab.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget()->objectName(), u"Image31"_s);
}

// Choosing an eyepiece, built page or not, writes its focal length and apparent field
// as typed ones (the figures follow); the save button stores the fields under the
// name typed.
void TestFramingPage::eyepieceListSetsTheEyepiece_data() {
    QTest::addColumn<bool>("built");
    QTest::newRow("page shown") << true;
    QTest::newRow("page not built") << false;
}

void TestFramingPage::eyepieceListSetsTheEyepiece() {
    QFETCH(bool, built);
    m_fixture.writeSettings("[E_Nagler 13]\nOcculaire=13\nChampOculaire=82\n"
                            "DiaphragmeDeChamp=17,6\n[E_Plossl 32]\nOcculaire=32\n");
    auto form = built ? showPage() : m_fixture.makeForm();
    const PresetControls &controls = WindowFixture::presetControls(*form, presets::Kind::Eyepiece);
    QCOMPARE(controls.list->items(), (QStringList{u"Nagler 13"_s, u"Plossl 32"_s}));
    QVERIFY(!controls.save->isEnabled());
    QSignalSpy recalculations(form.get(), &TForm1::recalculated);
    QTest::keyClicks(controls.list, u"Nagler 13"_s);
    QCOMPARE(recalculations.count(), 1);
    QCOMPARE(form->fields().text(in::eyepieceFocalLength), u"13"_s);
    QCOMPARE(form->fields().text(in::apparentField), u"82"_s);
    QCOMPARE(form->fields().text(out::resultingMagnification), u"96,15"_s); // 1250 / 13
    QCOMPARE(form->fields().text(out::trueField), u"51,2′"_s);              // 82° / 96,15
    // A missing apparent field reads as the start text.
    controls.list->lineEdit()->clear();
    QTest::keyClicks(controls.list, u"Plossl 32"_s);
    QCOMPARE(form->fields().text(in::eyepieceFocalLength), u"32"_s);
    QCOMPARE(form->fields().text(in::apparentField), u"52"_s);

    edit(*form, in::eyepieceFocalLength)->setText(u"9"_s);
    controls.list->lineEdit()->clear();
    QTest::keyClicks(controls.list, u"Mon 9 mm"_s);
    QVERIFY(controls.save->isEnabled());
    QTest::mouseClick(controls.save, Qt::LeftButton);
    QVERIFY(m_fixture.readSettings().endsWith("[E_Mon 9 mm]\nOcculaire=9\nChampOculaire=52\n"));
    QCOMPARE(controls.list->items(), (QStringList{u"Mon 9 mm"_s, u"Nagler 13"_s, u"Plossl 32"_s}));
}

Q_DECLARE_METATYPE(QLocale)

QTEST_MAIN(TestFramingPage)
#include "tst_framingpage.moc"
