// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The main window itself: roles, event rules, key filter, layout and names, with the
// user's clicks and keys through QTest.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "widgets/combobox.h"
#include "widgets/errorbox.h"
#include "widgets/radiogroup.h"
#include "window/language.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

using namespace Qt::StringLiterals;
using calc::Field;
using calc::Switch;
using presets::Kind;

namespace {

namespace in = calc::in;
namespace out = calc::out;
namespace io = calc::io;
namespace mode = calc::mode;

QString utf8(std::string_view text) {
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}
QString latin1(std::string_view text) {
    return QString::fromLatin1(text.data(), qsizetype(text.size()));
}

} // namespace

Q_DECLARE_METATYPE(calc::Switch)
Q_DECLARE_METATYPE(calc::Field)
Q_DECLARE_METATYPE(language::Language)

class TestMainWindow : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    std::unique_ptr<TForm1> makeForm(presets::SettingsLocator locate = {}) {
        return m_fixture.makeForm(std::move(locate));
    }
    static QLineEdit *edit(const TForm1 &form, Field field) {
        return WindowFixture::edit(form, field);
    }
    static QRadioButton *radio(const TForm1 &form, Switch button) {
        return WindowFixture::radio(form, button);
    }
    template <typename T> static T *find(const QWidget &form, QStringView name) {
        return WindowFixture::find<T>(form, name);
    }
    static bool isInput(QLineEdit *e, const QWidget &form) {
        return !e->isReadOnly() && (e->focusPolicy() & Qt::TabFocus) &&
               e->palette().color(QPalette::Base) == form.palette().color(QPalette::Base);
    }
    static bool isOutput(QLineEdit *e, const QWidget &form) {
        return e->isReadOnly() && !(e->focusPolicy() & Qt::TabFocus) &&
               e->palette().color(QPalette::Base) == form.palette().color(QPalette::Button);
    }
    // Every field has the role its table rule gives under the switches as they are.
    static void checkRoles(const TForm1 &form) {
        for (const calc::FieldInfo &row : calc::fieldTable) {
            const bool input =
                calc::isInput(row.field, [&](Switch b) { return radio(form, b)->isChecked(); });
            QLineEdit *e = edit(form, row.field);
            QVERIFY2(input ? isInput(e, form) : isOutput(e, form), row.control.data());
        }
    }
    // The names of the controls that Tab visits, starting from the first one.
    static QStringList tabWalk(QWidget *start, int steps) {
        QStringList names;
        start->setFocus(Qt::TabFocusReason);
        for (int i = 0; i < steps; ++i) {
            QWidget *w = QApplication::focusWidget();
            if (w && qobject_cast<QComboBox *>(w->parentWidget()))
                w = w->parentWidget();
            names << (w ? w->objectName() : u"<none>"_s);
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        return names;
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }

    void startTextsAndModesComeFromTheTable();
    void controlsAreBoundInTableOrder();
    void unitLabelsMatchTheTable_data();
    void unitLabelsMatchTheTable();
    void rolesAtStartAndAfterEachSwitch_data();
    void rolesAtStartAndAfterEachSwitch();
    void modeSwitchesChangeNoText();
    void changeHandlerRunsOncePerRealChange();
    void outputsAndUnboundFieldsRecalculateNothing();
    void keyFilterTypesTheLocaleSeparator_data();
    void keyFilterTypesTheLocaleSeparator();
    void pastedTextIsNotFiltered();
    void firstActivationFillsEveryOutput();
    void objectModeRelabelsAndRecalculates();
    void tabOrderFollowsTheFocalEntryMode_data();
    void tabOrderFollowsTheFocalEntryMode();
    void tabOrderOfTheObjectPanel();
    void aboutStripOpensTheAboutWindowAndRecalculatesOnReturn();
    void errorInFormCreateIsShownAndStartGoesOn();
    void errorBoxText_data();
    void errorBoxText();
    void errorBoxLooksLikeTheApplicationsOwn();
    void windowGeometry();
    void captionsFitTheirPlace_data();
    void captionsFitTheirPlace();
    void accessibleNamesAreUniqueAndSpoken();
    void topLevelWindowsHaveWindowRoles();
};

// The window description holds geometry and captions; what the fields hold and which
// switches are checked when the window is built comes from the table, and setting it
// ran no handler. The framing page's fields take theirs when the page is built.
void TestMainWindow::startTextsAndModesComeFromTheTable() {
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    for (const calc::FieldInfo &row : calc::fieldTable)
        QCOMPARE(edit(*form, row.field)->text(), utf8(row.startText));
    for (const calc::SwitchInfo &row : calc::switchTable)
        QCOMPARE(radio(*form, row.button)->isChecked(), row.checkedAtStart);
    QCOMPARE(edit(*form, out::resolvingPower)->text(), QString()); // no recalculation yet
}

void TestMainWindow::controlsAreBoundInTableOrder() {
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    for (const calc::FieldInfo &row : calc::fieldTable)
        QCOMPARE(edit(*form, row.field)->objectName(), latin1(row.control));
    for (const calc::SwitchInfo &row : calc::switchTable)
        QCOMPARE(radio(*form, row.button)->objectName(), latin1(row.control));
    for (const presets::KindInfo &row : presets::kindTable) {
        const PresetControls &controls = WindowFixture::presetControls(*form, row.kind);
        QCOMPARE(controls.list->objectName(), latin1(row.list));
        QCOMPARE(controls.save->objectName(), latin1(row.saveButton));
        QCOMPARE(controls.erase->objectName(), latin1(row.deleteButton));
    }
}

// The label at the right of each field shows the unit the table gives it, in both
// object modes ("planetary | deep sky").
void TestMainWindow::unitLabelsMatchTheTable_data() {
    QTest::addColumn<int>("objectMode");
    QTest::newRow("planetary") << 0;
    QTest::newRow("deep sky") << 1;
}

void TestMainWindow::unitLabelsMatchTheTable() {
    QFETCH(int, objectMode);
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    find<TRadioGroup>(*form, u"RadioGroup1")->setItemIndex(objectMode);
    for (const calc::FieldInfo &row : calc::fieldTable) {
        const QStringList units = utf8(row.unit).split(u" | "_s);
        const QString expected = units.value(objectMode, units.first());
        QLineEdit *e = edit(*form, row.field);
        QString shown;
        for (const QLabel *label : e->parentWidget()->findChildren<QLabel *>()) {
            if (label->buddy() == e && label->x() > e->x())
                shown = label->text();
        }
        QCOMPARE(latin1(row.control) + u": "_s + shown, latin1(row.control) + u": "_s + expected);
    }
}

void TestMainWindow::rolesAtStartAndAfterEachSwitch_data() {
    QTest::addColumn<Switch>("click");
    QTest::addColumn<Field>("nowInput");
    QTest::addColumn<Field>("nowOutput");
    QTest::newRow("focal ratio entered")
        << mode::focalRatioEntered << io::focalRatio << io::focalLength;
    QTest::newRow("image size entered")
        << mode::imageSizeEntered << io::imageSize << io::apparentSize;
}

void TestMainWindow::rolesAtStartAndAfterEachSwitch() {
    QFETCH(Switch, click);
    QFETCH(Field, nowInput);
    QFETCH(Field, nowOutput);
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    checkRoles(*form);
    QVERIFY(isInput(edit(*form, in::aperture), *form));
    QVERIFY(isInput(edit(*form, nowOutput), *form));
    QVERIFY(isOutput(edit(*form, nowInput), *form));
    QTest::mouseClick(radio(*form, click), Qt::LeftButton);
    QVERIFY(isInput(edit(*form, nowInput), *form));
    QVERIFY(isOutput(edit(*form, nowOutput), *form));
    checkRoles(*form);
    QTest::mouseClick(radio(*form, calc::partner(click)), Qt::LeftButton);
    QVERIFY(isInput(edit(*form, nowOutput), *form));
    QVERIFY(isOutput(edit(*form, nowInput), *form));
    checkRoles(*form);
}

void TestMainWindow::modeSwitchesChangeNoText() {
    auto form = makeForm();
    form->EditChange();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QTest::mouseClick(radio(*form, mode::focalRatioEntered), Qt::LeftButton);
    QTest::mouseClick(radio(*form, mode::focalRatioEntered), Qt::LeftButton);
    QTest::mouseClick(radio(*form, mode::imageSizeEntered), Qt::LeftButton);
    QCOMPARE(spy.count(), 0);
    QCOMPARE(edit(*form, io::focalRatio)->text(), u"10,00"_s);
    QCOMPARE(edit(*form, io::focalLength)->text(), u"1250"_s);
    QCOMPARE(edit(*form, io::imageSize)->text(), u"1891"_s);
    QVERIFY(radio(*form, mode::focalRatioEntered)->isChecked());
}

void TestMainWindow::changeHandlerRunsOncePerRealChange() {
    auto form = makeForm();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QLineEdit *aperture = edit(*form, in::aperture);
    aperture->setFocus();
    QTest::keyClicks(aperture, u"0"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(*form, out::resolvingPower)->text(), u"0,10"_s); // 120 / 1250
    aperture->setText(u"1250"_s);                                  // the same text: nothing runs
    QCOMPARE(spy.count(), 1);
    aperture->setText(u"125"_s); // a program's write runs it too
    QCOMPARE(spy.count(), 2);
    QTest::keyClick(aperture, Qt::Key_Backspace);
    QCOMPARE(spy.count(), 3);
}

void TestMainWindow::outputsAndUnboundFieldsRecalculateNothing() {
    auto form = makeForm();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    for (Field f : {out::resolvingPower, io::focalRatio, io::imageSize, out::objectResolution,
                    out::fieldWidth, out::objectInAstronomicalUnits})
        edit(*form, f)->setText(u"7"_s);
    QCOMPARE(spy.count(), 0);
    // After the switch the pair swaps: the focal length is silent, the ratio recalculates.
    QTest::mouseClick(radio(*form, mode::focalRatioEntered), Qt::LeftButton);
    edit(*form, io::focalLength)->setText(u"999"_s);
    QCOMPARE(spy.count(), 0);
    edit(*form, io::focalRatio)->setText(u"8"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(*form, io::focalLength)->text(), u"1000"_s);
}

void TestMainWindow::keyFilterTypesTheLocaleSeparator_data() {
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");
    const QLocale fr(QLocale::French, QLocale::France), en(QLocale::English, QLocale::UnitedStates);
    QTest::newRow("point under comma locale") << fr << u"12.5"_s << u"12,5"_s;
    QTest::newRow("comma under comma locale") << fr << u"12,5"_s << u"12,5"_s;
    QTest::newRow("comma under point locale") << en << u"12,5"_s << u"12.5"_s;
    QTest::newRow("point under point locale") << en << u"1.2"_s << u"1.2"_s;
    QTest::newRow("letters and digits pass") << fr << u"a1e5"_s << u"a1e5"_s;
}

void TestMainWindow::keyFilterTypesTheLocaleSeparator() {
    QFETCH(QLocale, locale);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QLocale::setDefault(locale); // the filter follows a change of locale at once
    auto form = makeForm();
    QLineEdit *e = edit(*form, in::eyepieceFocalLength);
    e->clear();
    QTest::keyClicks(e, typed);
    QCOMPARE(e->text(), shown);
    QTest::keyClick(e, Qt::Key_Backspace);
    QCOMPARE(e->text(), shown.chopped(1));
    // Read-only outputs take nothing, filtered or not.
    QLineEdit *output = edit(*form, out::resolvingPower);
    const QString before = output->text();
    QTest::keyClicks(output, u".,"_s);
    QCOMPARE(output->text(), before);
}

void TestMainWindow::pastedTextIsNotFiltered() {
    auto form = makeForm();
    QLineEdit *e = edit(*form, in::aperture);
    QApplication::clipboard()->setText(u"12.5"_s);
    e->clear();
    e->paste();
    QCOMPARE(e->text(), u"12.5"_s);
    QCOMPARE(edit(*form, out::resolvingPower)->text(), QString()); // not a number here
}

void TestMainWindow::firstActivationFillsEveryOutput() {
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (edit(*form, row.field)->isReadOnly())
            QVERIFY2(edit(*form, row.field)->text().isEmpty(), row.control.data());
    }
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(spy.count(), 1);
    const QChar g(0x202F); // French group separator
    const std::pair<Field, QString> expected[] = {
        {io::focalRatio, u"10,00"_s},
        {out::resolvingPower, u"0,96"_s},
        {out::minimumMagnification, u"20,83"_s},
        {out::mediumMagnification, u"156,25"_s},
        {out::maximumMagnification, u"312,50"_s},
        {out::eyepieceForMinimum, u"60,00"_s},
        {out::eyepieceForMedium, u"8,00"_s},
        {out::eyepieceForMaximum, u"4,00"_s},
        {out::eyepieceMagnification, u"50,00"_s},
        {out::fieldWidth, u"0,169154984310687"_s},
        {out::pixelFieldWidth, u"0,951496786747616"_s},
        {out::fieldHeight, u"0,126802228534712"_s},
        {out::pixelFieldHeight, u"0,951016714010343"_s},
        {io::imageSize, u"1891"_s},
        {out::objectResolution, u"1,83744601707484"_s},
        {out::objectDistanceOrSize, u"398"_s + g + u"319"_s},
        {out::objectInAstronomicalUnits, u"0,00266259875158783"_s},
        {out::resultingFocalLength, u"1"_s + g + u"250"_s},
        {out::objectFit, u"mosaïque de 4 × 5 champs"_s}};
    for (const auto &[field, text] : expected)
        QCOMPARE(edit(*form, field)->text(), text);
    // Leaving for another window and coming back recalculates nothing more.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(spy.count(), 1);
}

void TestMainWindow::objectModeRelabelsAndRecalculates() {
    auto form = makeForm();
    form->EditChange();
    auto *group = find<TRadioGroup>(*form, u"RadioGroup1");
    QCOMPARE(group->itemIndex(), 0);
    QVERIFY(group->button(0)->isChecked());
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QTest::mouseClick(group->button(1), Qt::LeftButton);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(find<QLabel>(*form, u"Label17")->text(), u"Distance :"_s);
    QCOMPARE(find<QLabel>(*form, u"Label18")->text(), u"a-l"_s);
    QCOMPARE(find<QLabel>(*form, u"Label20")->text(), u"a-l/pixels"_s);
    QCOMPARE(find<QLabel>(*form, u"Label21")->text(), u"Dimension :"_s);
    QCOMPARE(edit(*form, out::objectDistanceOrSize)->text(), u"30,33"_s);
    QTest::mouseClick(group->button(1), Qt::LeftButton); // already chosen: nothing
    QCOMPARE(spy.count(), 1);
    group->setItemIndex(0); // set by the program: runs once as well
    QCOMPARE(spy.count(), 2);
    QCOMPARE(find<QLabel>(*form, u"Label17")->text(), u"Diamètre :"_s);
    QCOMPARE(find<QLabel>(*form, u"Label20")->text(), u"km/pixels"_s);
    QCOMPARE(edit(*form, in::objectDiameterOrDistance)->accessibleName(), u"Diamètre : km"_s);
}

void TestMainWindow::tabOrderFollowsTheFocalEntryMode_data() {
    QTest::addColumn<bool>("ratioEntered");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("focal length entered")
        << false << QStringList{u"ComboBox1"_s,     u"BitBtn12"_s, u"BitBtn11"_s, u"Edit111"_s,
                                u"RadioButton11"_s, u"Edit121"_s,  u"Edit113"_s,  u"ComboBox3"_s};
    QTest::newRow("focal ratio entered")
        << true << QStringList{u"ComboBox1"_s,     u"BitBtn12"_s, u"BitBtn11"_s, u"Edit111"_s,
                               u"RadioButton12"_s, u"Edit122"_s,  u"Edit113"_s,  u"ComboBox3"_s};
}

void TestMainWindow::tabOrderFollowsTheFocalEntryMode() {
    QFETCH(bool, ratioEntered);
    QFETCH(QStringList, order);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    if (ratioEntered)
        QTest::mouseClick(radio(*form, mode::focalRatioEntered), Qt::LeftButton);
    // A name in the list enables its buttons, which are tab stops then.
    TComboBox *list = WindowFixture::presetControls(*form, Kind::Telescope).list;
    QTest::keyClicks(list, u"N"_s);
    QCOMPARE(tabWalk(list, int(order.size())), order);
}

void TestMainWindow::tabOrderOfTheObjectPanel() {
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TComboBox *list = WindowFixture::presetControls(*form, Kind::Object).list;
    const QStringList imageSize = {u"ComboBox3"_s,       u"BitBtn32"_s, u"BitBtn31"_s,
                                   u"RadioButton32"_s,   u"Edit8"_s,    u"Edit9"_s,
                                   u"RadioGroup1Item0"_s};
    QTest::keyClicks(list, u"Lune"_s);
    QTest::mouseClick(radio(*form, mode::imageSizeEntered), Qt::LeftButton);
    QCOMPARE(tabWalk(list, 7), imageSize);
    QTest::mouseClick(radio(*form, mode::apparentSizeEntered), Qt::LeftButton);
    const QStringList apparent = {u"ComboBox3"_s,       u"BitBtn32"_s, u"BitBtn31"_s,
                                  u"RadioButton31"_s,   u"Edit7"_s,    u"Edit9"_s,
                                  u"RadioGroup1Item0"_s};
    QCOMPARE(tabWalk(list, 7), apparent);
}

// A click far left of the text still opens the About window, modally, on our own
// executable; closing it recalculates once and changes no output.
void TestMainWindow::aboutStripOpensTheAboutWindowAndRecalculatesOnReturn() {
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const QString ratio = edit(*form, io::focalRatio)->text();
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    QString shownTitle;
    QTimer::singleShot(0, this, [&shownTitle] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            shownTitle = dialog->windowTitle();
            dialog->close();
        }
    });
    auto *strip = find<QLabel>(*form, u"Label24");
    QCOMPARE(strip->cursor().shape(), Qt::PointingHandCursor);
    QTest::mouseClick(strip, Qt::LeftButton, {}, QPoint(4, 6));
    QCOMPARE(shownTitle, u"A Propos"_s);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(edit(*form, io::focalRatio)->text(), ratio);
}

void TestMainWindow::errorInFormCreateIsShownAndStartGoesOn() {
    auto form = makeForm([]() -> presets::SettingsLocation {
        throw std::runtime_error("Ne peut lire les réglages");
    });
    QCOMPARE(m_fixture.errors, QStringList{u"Ne peut lire les réglages."_s});
    QCOMPARE(edit(*form, in::aperture)->text(), u"125"_s);
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QCOMPARE(edit(*form, io::focalRatio)->text(), u"10,00"_s);
}

void TestMainWindow::errorBoxText_data() {
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("shown");
    QTest::newRow("letter gets a full stop")
        << u"Ne peut écrire dans /a/b.ini"_s << u"Ne peut écrire dans /a/b.ini."_s;
    QTest::newRow("full stop kept single") << u"Fini."_s << u"Fini."_s;
    QTest::newRow("sign before the point") << u"Attention !"_s << u"Attention !"_s;
    QTest::newRow("comma sorts before") << u"a,"_s << u"a,"_s;
    QTest::newRow("digit sorts after") << u"code 7"_s << u"code 7."_s;
    QTest::newRow("empty stays empty") << QString() << QString();
}

void TestMainWindow::errorBoxText() {
    QFETCH(QString, message);
    QFETCH(QString, shown);
    QCOMPARE(errorbox::displayText(message), shown);
}

void TestMainWindow::errorBoxLooksLikeTheApplicationsOwn() {
    QCoreApplication::setApplicationName(u"Vistaplan"_s);
    std::unique_ptr<QMessageBox> box(errorbox::create(u"Disque plein"_s));
    QCOMPARE(box->windowTitle(), u"Vistaplan"_s);
    QCOMPARE(box->icon(), QMessageBox::Critical);
    QCOMPARE(box->standardButtons(), QMessageBox::StandardButtons(QMessageBox::Ok));
    QCOMPARE(box->text(), u"Disque plein."_s);
}

void TestMainWindow::windowGeometry() {
    auto form = makeForm();
    QCOMPARE(form->size(), QSize(569, 385));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QVERIFY(!(form->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(form->windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(find<QWidget>(*form, u"PageControl2")->geometry(), QRect(0, 0, 569, 221));
    QCOMPARE(find<QWidget>(*form, u"Panel1")->geometry(), QRect(0, 221, 569, 150));
    QCOMPARE(find<QWidget>(*form, u"Label24")->geometry(), QRect(0, 372, 569, 13));
    QCOMPARE(edit(*form, in::captureHeight)->geometry(), QRect(405, 140, 121, 21));
    QCOMPARE(WindowFixture::presetControls(*form, Kind::Object).list->geometry(),
             QRect(123, 10, 366, 21));
    // The heading sits centred on its separator line.
    const QRect heading = find<QWidget>(*form, u"Label8")->geometry();
    const QRect line = find<QWidget>(*form, u"Bevel3")->geometry();
    QVERIFY(qAbs(heading.center().x() - line.center().x()) <= 1);
    QVERIFY(heading.top() < line.top() && heading.bottom() > line.bottom());
}

// Every label's text is whole, and no label reaches the control beside it, in each
// interface language.
void TestMainWindow::captionsFitTheirPlace_data() {
    QTest::addColumn<language::Language>("language");
    QTest::addColumn<int>("objectMode");
    for (const auto &[language, name] : {std::pair{language::Language::French, "French"},
                                         std::pair{language::Language::English, "English"}}) {
        QTest::addRow("%s planetary captions", name) << language << 0;
        QTest::addRow("%s deep sky captions", name) << language << 1;
    }
}

void TestMainWindow::captionsFitTheirPlace() {
    QFETCH(language::Language, language);
    QFETCH(int, objectMode);
    const auto french = qScopeGuard([] { language::install(language::Language::French); });
    QVERIFY(language::install(language));
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    find<TRadioGroup>(*form, u"RadioGroup1")->setItemIndex(objectMode);
    for (QWidget *page : {find<QWidget>(*form, u"TabSheet3"), find<QWidget>(*form, u"TabSheet4"),
                          find<QWidget>(*form, u"TabSheet5"), find<QWidget>(*form, u"Panel1")}) {
        const QList<QWidget *> siblings = page->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
        for (QWidget *w : siblings) {
            auto *label = qobject_cast<QLabel *>(w);
            auto *button = qobject_cast<QRadioButton *>(w);
            if (!label && !button)
                continue;
            QVERIFY2(w->sizeHint().width() <= w->width(), qPrintable(w->objectName()));
            for (QWidget *other : siblings) {
                if (other == w || other->objectName() == u"Bevel3"_s ||
                    w->objectName() == u"Bevel3"_s)
                    continue;
                if (qobject_cast<QLabel *>(other) && label)
                    continue;
                QVERIFY2(!w->geometry().intersects(other->geometry()),
                         qPrintable(w->objectName() + u" touches "_s + other->objectName()));
            }
        }
    }
}

void TestMainWindow::accessibleNamesAreUniqueAndSpoken() {
    auto form = makeForm();
    WindowFixture::builtFramingPage(*form);
    QCOMPARE(edit(*form, in::aperture)->accessibleName(), u"Diamètre (D) : mm"_s);
    QCOMPARE(edit(*form, out::eyepieceForMinimum)->accessibleName(),
             u"Focale de l'occulaire (Grossissement min.) : mm"_s);
    QCOMPARE(edit(*form, out::resolvingPower)->accessibleName(),
             u"Pouvoir séparateur : secondes d'arc"_s);
    QCOMPARE(edit(*form, io::focalLength)->accessibleName(), u"Longueur focale (F) mm"_s);
    QCOMPARE(edit(*form, out::objectInAstronomicalUnits)->accessibleName(), u"Distance : ua"_s);
    QCOMPARE(edit(*form, out::resultingMagnification)->accessibleName(),
             u"Grossissement (Barlow/réducteur) : fois"_s);
    QCOMPARE(edit(*form, out::sampling)->accessibleName(),
             u"Échantillonnage : secondes d'arc par pixel"_s);
    QSet<QString> names;
    for (QWidget *w : form->findChildren<QWidget *>()) {
        if (!qobject_cast<QLineEdit *>(w) && !qobject_cast<QComboBox *>(w) &&
            !qobject_cast<QPushButton *>(w))
            continue;
        if (qobject_cast<QComboBox *>(w->parentWidget()) || w->window() != form.get())
            continue; // a list's own edit part, or the About window
        QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QVERIFY2(!names.contains(w->accessibleName()), qPrintable(w->accessibleName()));
        names.insert(w->accessibleName());
    }
    QCOMPARE(find<QWidget>(*form, u"Label24")->accessibleName(), u"À propos"_s);
}

// Assistive tools look for application windows: the main window is one (a frame over
// AT-SPI, where a plain widget shows as a filler), the About window a dialog.
void TestMainWindow::topLevelWindowsHaveWindowRoles() {
    auto form = makeForm();
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(form.get());
    QVERIFY(window);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), u"Vistaplan"_s);
    auto *about = form->findChild<TAPropos *>();
    QVERIFY(about && about->window());
    QAccessibleInterface *dialog = QAccessible::queryAccessibleInterface(about->window());
    QVERIFY(dialog);
    QCOMPARE(dialog->role(), QAccessible::Dialog);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
