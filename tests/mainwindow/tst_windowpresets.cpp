// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The preset lists in the real window: the settings file in a temporary folder,
// the user's typing, picks and clicks through QTest.
#include "ordinaryuser.h"
#include "presets/presetlists.h"
#include "widgets/combobox.h"
#include "widgets/radiogroup.h"
#include "windowfixture.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>

using namespace Qt::StringLiterals;
using presets::Kind;

namespace in = calc::in;
namespace io = calc::io;
namespace out = calc::out;
namespace mode = calc::mode;

Q_DECLARE_METATYPE(presets::Kind)
Q_DECLARE_METATYPE(calc::Field)

namespace {

// One preset of each kind, each named in the selection section.
const QByteArray onePresetEach = "[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n"
                                 "[C_Webcam]\nCCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=659\n"
                                 "CCDNumberV=494\nFormatH=320\nFormatV=480\n"
                                 "[O_Lune]\nVisuel=1\nDimension=1865\nMode=0\nObjet=3476\n"
                                 "[Vistaplan]\nTelescope=Newton\nCapteur=Webcam\nObjet=Lune\n";

enum class Pick { ByEnter, ByClick };

// Counts a window's recalculations from before its first load: the start asks the
// locator for the settings file before it loads anything, and the locator then finds
// the window being built among the top-level windows and listens to it.
class StartRecalculations {
public:
    explicit StartRecalculations(const QString &path)
        : m_path(path) {}

    presets::SettingsLocator locator() {
        return [this] {
            if (!m_listening) {
                for (QWidget *window : QApplication::topLevelWidgets()) {
                    if (auto *form = qobject_cast<TForm1 *>(window)) {
                        QObject::connect(form, &TForm1::recalculated, [this] { ++count; });
                        m_listening = true;
                    }
                }
            }
            return presets::SettingsLocation{m_path, QStringLiteral("Vistaplan")};
        };
    }
    int count = 0;

private:
    QString m_path;
    bool m_listening = false;
};

QByteArray starterSetRemembering(const QByteArray &selection) {
    QFile file(QStringLiteral(VISTAPLAN_STARTER_SET));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("the starter set is missing");
    return file.readAll() + "[Vistaplan]\n" + selection;
}

// The user opens the list's drop-down and picks the entry named name.
void pickFromDropDown(TComboBox *list, const QString &name, Pick how) {
    const int row = list->findText(name, Qt::MatchExactly);
    QVERIFY2(row >= 0, qPrintable(name));
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex index = view->model()->index(row, 0);
    view->setCurrentIndex(index);
    if (how == Pick::ByEnter)
        QTest::keyClick(view, Qt::Key_Return);
    else
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
    QVERIFY(!view->isVisible());
}

} // namespace

Q_DECLARE_METATYPE(Pick)

class TestWindowPresets : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    std::unique_ptr<TForm1> makeForm() { return m_fixture.makeVistaplanForm(); }
    static QString text(const TForm1 &form, calc::Field field) {
        return WindowFixture::edit(form, field)->text();
    }
    static const PresetControls &controls(const TForm1 &form, Kind kind) {
        return WindowFixture::presetControls(form, kind);
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }

    void exampleFileComesBackAtStart();
    void dropDownShowsTheNamesInAlphabeticalOrder();
    void dropDownScrollsThroughMoreNamesThanItShows();
    void noFileStartsEmptyAndCloseCreatesTheSelections();
    void typingANameLoadsEachPresetItPassesThrough();
    void pickingTheShownNameLoadsItAgain_data();
    void pickingTheShownNameLoadsItAgain();
    void pickingAnotherNameLoadsOnce();
    void returnAndLeavingTheListLoadNothing();
    void pickingTheEmptyEntryDisablesBothButtons();
    void saveAndDeleteThroughTheButtons();
    void objectPresetSwitchesModes();
    void failedWriteIsShownAndTheFileKept();
    void strayCarriageReturnLoadsAndCloses();
    void unreadableFileIsShownAndKept();
    void framingSettingsReachThePageBuiltOrNot_data();
    void framingSettingsReachThePageBuiltOrNot();
    void startLoadsRecalculateOnceWithTheSameTexts_data();
    void startLoadsRecalculateOnceWithTheSameTexts();
    void presetLoadRecalculatesOnceWithTheSameTexts_data();
    void presetLoadRecalculatesOnceWithTheSameTexts();
};

void TestWindowPresets::exampleFileComesBackAtStart() {
    m_fixture.writeSettings(
        "[T_Newton 125]\nDiametre=125\nOcculaire=25\nRapport=0\nFocale=1250\n"
        "[T_Apo 80]\nDiametre=80\nOcculaire=20\nRapport=1\nFocale=7,5\n"
        "[C_Webcam]\nCCDLenghtH=5,6\nCCDLenghtV=5,6\nCCDNumberH=659\nCCDNumberV=494\n"
        "FormatH=640\nFormatV=480\n"
        "[O_Lune]\nVisuel=1\nDimension=1800\nMode=0\nObjet=3476\n"
        "[Vistaplan]\nTelescope=Apo 80\nCapteur=Webcam\nObjet=Lune\n");
    auto form = makeForm();
    QCOMPARE(controls(*form, Kind::Telescope).list->items(),
             (QStringList{u"Apo 80"_s, u"Newton 125"_s}));
    QCOMPARE(controls(*form, Kind::Telescope).list->currentText(), u"Apo 80"_s);
    QCOMPARE(controls(*form, Kind::Sensor).list->currentText(), u"Webcam"_s);
    QCOMPARE(controls(*form, Kind::Object).list->currentText(), u"Lune"_s);
    QVERIFY(WindowFixture::radio(*form, mode::focalRatioEntered)->isChecked());
    QCOMPARE(text(*form, io::focalRatio), u"7,5"_s);
    QCOMPARE(text(*form, io::focalLength), u"600"_s); // 7.5 × 80, already recalculated
    QCOMPARE(text(*form, in::eyepieceFocalLength), u"20"_s);
    QVERIFY(!WindowFixture::edit(*form, io::focalRatio)->isReadOnly());
    for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object}) {
        QVERIFY(controls(*form, kind).save->isEnabled());
        QVERIFY(controls(*form, kind).erase->isEnabled());
    }
    // A file from before the sites names none: that list stays empty, as at a first start.
    QVERIFY(controls(*form, Kind::Site).list->currentText().isEmpty());
    QVERIFY(!controls(*form, Kind::Site).save->isEnabled());
    // Nor eyepieces: that list is empty, and the telescope's eyepiece stands.
    QVERIFY(controls(*form, Kind::Eyepiece).list->items().isEmpty());
    QVERIFY(controls(*form, Kind::Eyepiece).list->currentText().isEmpty());
    QVERIFY(!controls(*form, Kind::Eyepiece).erase->isEnabled());
    QVERIFY(m_fixture.errors.isEmpty());
}

// The drop-down, its typed completion and a pick all see the names in the locale's
// alphabetical order (accents and case aside), however the file orders them and
// whenever they were put in order; the text shown stays the remembered name.
void TestWindowPresets::dropDownShowsTheNamesInAlphabeticalOrder() {
    m_fixture.writeSettings("[T_Zoo]\nDiametre=300\n[T_zèbre]\nDiametre=250\n"
                            "[T_Élan]\nDiametre=150\n[T_abeille]\nDiametre=100\n"
                            "[Vistaplan]\nTelescope=zèbre\n");
    auto form = makeForm();
    TComboBox *list = controls(*form, Kind::Telescope).list;
    QCOMPARE(list->currentText(), u"zèbre"_s);
    QCOMPARE(text(*form, in::aperture), u"250"_s);
    const QStringList sorted{u"abeille"_s, u"Élan"_s, u"zèbre"_s, u"Zoo"_s};
    QAbstractItemModel *rows = list->view()->model();
    QStringList shown;
    for (int row = 0; row < rows->rowCount(); ++row)
        shown << rows->index(row, 0).data().toString();
    QCOMPARE(shown, sorted);
    QCOMPARE(list->items(), sorted);
    QCOMPARE(list->currentText(), u"zèbre"_s);

    // A saved name takes its place among the others; the first entry is picked.
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, u"Betel"_s);
    QTest::mouseClick(controls(*form, Kind::Telescope).save, Qt::LeftButton);
    QCOMPARE(list->items(),
             (QStringList{u"abeille"_s, u"Betel"_s, u"Élan"_s, u"zèbre"_s, u"Zoo"_s}));
    pickFromDropDown(list, u"abeille"_s, Pick::ByEnter);
    QCOMPARE(list->currentText(), u"abeille"_s);
    QCOMPARE(text(*form, in::aperture), u"100"_s);
}

// The drop-down shows eight names at most; a longer list scrolls, by its scroll bar too.
void TestWindowPresets::dropDownScrollsThroughMoreNamesThanItShows() {
    QByteArray file;
    for (int i = 0; i < 30; ++i)
        file += "[T_Lunette " + QByteArray::number(i + 10) + "]\nDiametre=80\n";
    m_fixture.writeSettings(file);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TComboBox *list = controls(*form, Kind::Telescope).list;
    list->showPopup();
    QAbstractItemView *view = list->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    QVERIFY(view->verticalScrollBar()->isVisible());
    QCOMPARE(view->verticalScrollBar()->maximum() - view->verticalScrollBar()->minimum() + 1,
             30 - 8 + 1);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    QVERIFY(view->visualRect(view->model()->index(29, 0)).intersects(view->viewport()->rect()));
    list->hidePopup();
}

void TestWindowPresets::noFileStartsEmptyAndCloseCreatesTheSelections() {
    auto form = makeForm();
    for (Kind kind : presets::allKinds()) {
        QVERIFY(!controls(*form, kind).save->isEnabled());
        QVERIFY(!controls(*form, kind).erase->isEnabled());
    }
    QCOMPARE(text(*form, in::aperture), u"125"_s);
    QVERIFY(!QFile::exists(m_fixture.settingsPath()));
    form->close();
    QCOMPARE(m_fixture.readSettings(),
             QByteArray(
                 "[Vistaplan]\nTelescope=\nCapteur=\nObjet=\nSite=\nOculaire=\nListe=\nSeeing=2,5\n"
                 "AngleCamera=0\nRecouvrement=20\n"));
}

void TestWindowPresets::typingANameLoadsEachPresetItPassesThrough() {
    m_fixture.writeSettings(
        "[C_C8]\nCCDLenghtH=7\n[C_C8 XLT]\nCCDLenghtH=9\n[C_c]\nCCDLenghtH=3\n");
    auto form = makeForm();
    TComboBox *list = controls(*form, Kind::Sensor).list;
    list->setFocus();
    QTest::keyClicks(list, u"C"_s); // only "c" is stored: case counts
    QCOMPARE(list->currentText(), u"C"_s);
    QCOMPARE(text(*form, in::cellWidth), u"5,6"_s);
    QTest::keyClicks(list, u"8"_s);
    QCOMPARE(text(*form, in::cellWidth), u"7"_s);
    QTest::keyClicks(list, u" XL"_s);
    QCOMPARE(text(*form, in::cellWidth), u"7"_s);
    QTest::keyClicks(list, u"T"_s);
    QCOMPARE(list->currentText(), u"C8 XLT"_s);
    QCOMPARE(text(*form, in::cellWidth), u"9"_s);
    QTest::keyClicks(list, u" "_s); // a trailing blank is another name
    QCOMPARE(text(*form, in::cellWidth), u"9"_s);
    QVERIFY(controls(*form, Kind::Sensor).save->isEnabled());
}

// The list shows a preset's name, the user has edited one of its values since, and
// picks that same name in the drop-down: the preset loads again, once.
void TestWindowPresets::pickingTheShownNameLoadsItAgain_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<calc::Field>("field");
    QTest::addColumn<QString>("stored");
    QTest::addColumn<Pick>("how");
    QTest::newRow("telescope by Enter")
        << Kind::Telescope << in::aperture << u"200"_s << Pick::ByEnter;
    QTest::newRow("telescope by click")
        << Kind::Telescope << in::aperture << u"200"_s << Pick::ByClick;
    QTest::newRow("sensor by Enter")
        << Kind::Sensor << in::captureWidth << u"320"_s << Pick::ByEnter;
    QTest::newRow("object by click")
        << Kind::Object << io::apparentSize << u"1865"_s << Pick::ByClick;
}

void TestWindowPresets::pickingTheShownNameLoadsItAgain() {
    QFETCH(Kind, kind);
    QFETCH(calc::Field, field);
    QFETCH(QString, stored);
    QFETCH(Pick, how);
    m_fixture.writeSettings(onePresetEach);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    QLineEdit *edit = WindowFixture::edit(*form, field);
    QCOMPARE(edit->text(), stored);
    edit->setFocus();
    edit->selectAll();
    QTest::keyClicks(edit, u"300"_s);
    QCOMPARE(edit->text(), u"300"_s);
    TComboBox *list = controls(*form, kind).list;
    const QString shown = list->currentText();
    QSignalSpy changes(list, &TComboBox::changed);
    pickFromDropDown(list, shown, how);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(list->currentText(), shown);
    QCOMPARE(edit->text(), stored);
}

void TestWindowPresets::pickingAnotherNameLoadsOnce() {
    m_fixture.writeSettings("[T_Apo]\nDiametre=80\n" + onePresetEach);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TComboBox *list = controls(*form, Kind::Telescope).list;
    QSignalSpy changes(list, &TComboBox::changed);
    pickFromDropDown(list, u"Apo"_s, Pick::ByClick);
    QCOMPARE(changes.count(), 1);
    QCOMPARE(text(*form, in::aperture), u"80"_s);
    // The arrow keys step through the entries: one change each.
    list->setFocus();
    QTest::keyClick(list, Qt::Key_Down);
    QCOMPARE(list->currentText(), u"Newton"_s);
    QCOMPARE(changes.count(), 2);
    QCOMPARE(text(*form, in::aperture), u"200"_s);
}

// Qt reports Return, and leaving a list whose text names an entry, as a pick; neither
// is one, and neither changes the text: nothing loads.
void TestWindowPresets::returnAndLeavingTheListLoadNothing() {
    m_fixture.writeSettings(onePresetEach);
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    TComboBox *list = controls(*form, Kind::Telescope).list;
    list->setFocus();
    list->lineEdit()->selectAll();
    QTest::keyClicks(list, u"Newton"_s);
    QLineEdit *aperture = WindowFixture::edit(*form, in::aperture);
    aperture->setText(u"300"_s);
    QSignalSpy changes(list, &TComboBox::changed);
    QTest::keyClick(list, Qt::Key_Return);
    aperture->setFocus();
    QCOMPARE(changes.count(), 0);
    QCOMPARE(aperture->text(), u"300"_s);
}

// After a delete and a save under the empty name, the list holds the empty entry;
// picking it loads nothing and disables both buttons.
void TestWindowPresets::pickingTheEmptyEntryDisablesBothButtons() {
    m_fixture.writeSettings("[O_Lune]\nObjet=3476\n[O_Mars]\nObjet=6779\n");
    auto form = makeForm();
    form->show();
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    const PresetControls &object = controls(*form, Kind::Object);
    pickFromDropDown(object.list, u"Mars"_s, Pick::ByClick);
    QCOMPARE(text(*form, in::objectDiameterOrDistance), u"6779"_s);
    QTest::mouseClick(object.erase, Qt::LeftButton);
    QCOMPARE(object.list->currentText(), QString());
    QVERIFY(object.save->isEnabled() && object.erase->isEnabled());
    QTest::mouseClick(object.save, Qt::LeftButton);
    QCOMPARE(object.list->items(), (QStringList{QString(), u"Lune"_s}));
    QSignalSpy recalculations(form.get(), &TForm1::recalculated);
    pickFromDropDown(object.list, QString(), Pick::ByEnter);
    QCOMPARE(recalculations.count(), 0);
    QVERIFY(!object.save->isEnabled());
    QVERIFY(!object.erase->isEnabled());
}

void TestWindowPresets::saveAndDeleteThroughTheButtons() {
    auto form = makeForm();
    const PresetControls &telescope = controls(*form, Kind::Telescope);
    QTest::keyClicks(telescope.list, u"Dobson 300"_s);
    QTest::keyClicks(WindowFixture::edit(*form, in::aperture), u"0"_s);
    QTest::mouseClick(telescope.save, Qt::LeftButton);
    QCOMPARE(telescope.list->items(), QStringList{u"Dobson 300"_s});
    QCOMPARE(telescope.list->currentText(), u"Dobson 300"_s);
    QVERIFY(m_fixture.readSettings().contains(
        "[T_Dobson 300]\nDiametre=1250\nOcculaire=25\nRapport=0\nFocale=1250\nBarlow=1\n"
        "ChampOculaire=52\n"));
    QTest::mouseClick(telescope.erase, Qt::LeftButton);
    QCOMPARE(telescope.list->currentText(), QString());
    QVERIFY(telescope.list->items().isEmpty());
    QVERIFY(telescope.erase->isEnabled()); // delete does not re-evaluate
    QCOMPARE(text(*form, in::aperture), u"1250"_s);
    QVERIFY(!m_fixture.readSettings().contains("Dobson"));
}

// Loading an object that changes the object mode relabels the panel and ends
// with every output matching the loaded values.
void TestWindowPresets::objectPresetSwitchesModes() {
    m_fixture.writeSettings("[O_M31]\nVisuel=0\nDimension=100\nMode=1\nObjet=3476\n");
    auto form = makeForm();
    form->EditChange();
    QTest::keyClicks(controls(*form, Kind::Object).list, u"M31"_s);
    QVERIFY(WindowFixture::radio(*form, mode::imageSizeEntered)->isChecked());
    QCOMPARE(WindowFixture::find<TRadioGroup>(*form, u"RadioGroup1")->itemIndex(), 1);
    QCOMPARE(text(*form, io::imageSize), u"100"_s);
    QCOMPARE(text(*form, io::apparentSize), u"95"_s);
    QCOMPARE(text(*form, out::objectDistanceOrSize), u"1,60"_s);
    QCOMPARE(WindowFixture::find<QLabel>(*form, u"Label21")->text(), u"Dimension :"_s);
}

void TestWindowPresets::failedWriteIsShownAndTheFileKept() {
    m_fixture.writeSettings("[C_Webcam]\nCCDLenghtH=5,6\n");
    const QByteArray before = m_fixture.readSettings();
    // The file's folder cannot take the temporary file: its path is a file.
    const QString blocked = QFileInfo(m_fixture.settingsPath()).dir().filePath(u"plain-file"_s);
    QFile(blocked).open(QIODevice::WriteOnly);
    const QString target = blocked + u"/Vistaplan.ini"_s;
    auto form = m_fixture.makeForm([target] {
        return presets::SettingsLocation{target, QStringLiteral("Vistaplan")};
    });
    QTest::keyClicks(controls(*form, Kind::Sensor).list, u"Neuf"_s);
    QTest::mouseClick(controls(*form, Kind::Sensor).save, Qt::LeftButton);
    QCOMPARE(m_fixture.errors,
             QStringList{u"Ne peut écrire dans "_s + QDir::toNativeSeparators(target) + u"."_s});
    QCOMPARE(m_fixture.readSettings(), before);
}

// A file edited on another system: the selection's line ends in CR CR LF. The
// remembered name loads its preset, and closing stores the selections again.
void TestWindowPresets::strayCarriageReturnLoadsAndCloses() {
    const QByteArray original = "[T_Newton]\r\nDiametre=200\r\nOcculaire=25\r\nRapport=0\r\n"
                                "Focale=1250\r\n[Vistaplan]\r\nTelescope=Newton\r\r\nCapteur=\r\n"
                                "Objet=\r\n";
    m_fixture.writeSettings(original);
    auto form = makeForm();
    QCOMPARE(controls(*form, Kind::Telescope).list->currentText(), u"Newton"_s);
    QCOMPARE(text(*form, in::aperture), u"200"_s);
    form->close();
    QCOMPARE(m_fixture.errors, QStringList());
    // Only the site and the user's settings, which the file did not hold, are added at
    // close.
    QCOMPARE(
        m_fixture.readSettings(),
        original +
            "Site=\r\nOculaire=\r\nListe=\r\nSeeing=2,5\r\nAngleCamera=0\r\nRecouvrement=20\r\n");
}

// A settings file this user may write but not read: the error box says so at start
// and at close, and the file is left as it was.
void TestWindowPresets::unreadableFileIsShownAndKept() {
#ifdef Q_OS_WIN
    QSKIP("a Windows file cannot be made writable and not readable by its mode");
#endif
    const QByteArray original = "[T_Newton]\nDiametre=200\n[Vistaplan]\nTelescope=Newton\n";
    m_fixture.writeSettings(original);
    const QString path = m_fixture.settingsPath();
    QVERIFY(setMode(QFileInfo(path).path(), 0755));
    QVERIFY(giveToOrdinaryUser(path));
    QVERIFY(setMode(path, 0200));
    {
        const OrdinaryUser user;
        auto form = makeForm();
        QCOMPARE(m_fixture.errors,
                 QStringList{u"Ne peut lire "_s + QDir::toNativeSeparators(path) + u"."_s});
        QCOMPARE(controls(*form, Kind::Telescope).list->count(), 0);
        form->close();
        QCOMPARE(m_fixture.errors.size(), 2);
        QCOMPARE(m_fixture.errors.last(), m_fixture.errors.first());
    }
    QVERIFY(setMode(path, 0644));
    QCOMPARE(m_fixture.readSettings(), original);
}

// The framing page's keys load into its fields, and its fields are saved, whether the
// page has been built or not; the seeing comes back at start and is stored at close.
void TestWindowPresets::framingSettingsReachThePageBuiltOrNot_data() {
    QTest::addColumn<bool>("built");
    QTest::addColumn<QByteArray>("seeingAtClose");
    QTest::newRow("page not built") << false << QByteArray("1,8");
    QTest::newRow("page built, seeing typed") << true << QByteArray("2,2");
}

void TestWindowPresets::framingSettingsReachThePageBuiltOrNot() {
    QFETCH(bool, built);
    QFETCH(QByteArray, seeingAtClose);
    m_fixture.writeSettings(
        "[Vistaplan]\nSeeing=1,8\n[T_Apo]\nDiametre=80\nFocale=480\nBarlow=0,8\n"
        "ChampOculaire=68\n[C_Cam]\nBinning=2\n");
    auto form = makeForm();
    const FormFields &fields = form->fields();
    QCOMPARE(fields.text(in::seeing), u"1,8"_s);
    if (built)
        WindowFixture::builtFramingPage(*form);
    QTest::keyClicks(controls(*form, Kind::Telescope).list, u"Apo"_s);
    QTest::keyClicks(controls(*form, Kind::Sensor).list, u"Cam"_s);
    QCOMPARE(fields.text(in::focalFactor), u"0,8"_s);
    QCOMPARE(fields.text(in::apparentField), u"68"_s);
    QCOMPARE(fields.text(in::binning), u"2"_s);
    QCOMPARE(fields.text(out::resultingFocalLength), u"384"_s); // 480 × 0,8
    if (built) {
        QCOMPARE(text(*form, out::resultingFocalLength), u"384"_s);
        QLineEdit *seeing = WindowFixture::edit(*form, in::seeing);
        seeing->selectAll();
        QTest::keyClicks(seeing, QString::fromLatin1(seeingAtClose));
    }

    QTest::mouseClick(controls(*form, Kind::Telescope).save, Qt::LeftButton);
    QTest::mouseClick(controls(*form, Kind::Sensor).save, Qt::LeftButton);
    form->close();
    QCOMPARE(m_fixture.readSettings(),
             "[Vistaplan]\nSeeing=" + seeingAtClose +
                 "\nTelescope=Apo\nCapteur=Cam\nObjet=\nSite=\nOculaire=\nListe=\nAngleCamera="
                 "0\nRecouvrement=20\n"
                 "[T_Apo]\nDiametre=80\nOcculaire=25\n"
                 "Rapport=0\nFocale=480\nBarlow=0,8\nChampOculaire=68\n[C_Cam]\nCCDLenghtH=5,6\n"
                 "CCDLenghtV=5,6\nCCDNumberH=659\nCCDNumberV=494\nFormatH=640\nFormatV=480\n"
                 "Binning=2\n");
}

// The remembered presets load with one recalculation after the loads, and two where
// the loads switch an entry mode with a recalculation due (it runs first, in the old
// roles); every field then shows what a recalculation after each write gives: the same
// loads run on a window started on no file, where each write recalculates at once.
void TestWindowPresets::startLoadsRecalculateOnceWithTheSameTexts_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("recalculations");
    const QByteArray telescope = "[T_Newton]\nDiametre=200\nOcculaire=10\nRapport=0\nFocale=1000\n"
                                 "Barlow=2\nChampOculaire=68\n";
    const QByteArray sensor = "[C_Cam]\nCCDLenghtH=3,75\nCCDLenghtV=3,75\nCCDNumberH=1280\n"
                              "CCDNumberV=960\nFormatH=1280\nFormatV=960\nBinning=2\n";
    const QByteArray object = "[O_M31]\nVisuel=0\nDimension=900\nMode=1\nObjet=2,5E6\n";
    const QByteArray site = "[S_Paris]\nLatitude=48,85\nLongitude=2,35\nElevation=35\n"
                            "FuseauHoraire=Europe/Paris\nHauteurMin=20\n";
    QTest::newRow("starter set, a name of each kind")
        << starterSetRemembering(
               "Telescope=Celestron C8\nCapteur=Webcam ICX098BQ (VGA)\nObjet=Soleil\n")
        << 1;
    QTest::newRow("telescope") << telescope + "[Vistaplan]\nTelescope=Newton\n" << 1;
    QTest::newRow("sensor, with the seeing") << sensor + "[Vistaplan]\nCapteur=Cam\nSeeing=1,5\n"
                                             << 1;
    QTest::newRow("object switching both modes") << object + "[Vistaplan]\nObjet=M31\n" << 1;
    QTest::newRow("site") << site + "[Vistaplan]\nSite=Paris\n" << 1;
    QTest::newRow("every kind, the object switching after loads")
        << telescope + sensor + object + site +
               "[Vistaplan]\nTelescope=Newton\nCapteur=Cam\nObjet=M31\nSite=Paris\n"
        << 2;
    QTest::newRow("remembered names missing from the file")
        << telescope + sensor + "[Vistaplan]\nTelescope=Dobson\nCapteur=Webcam\nObjet=Lune\n"
        << 0;
    QTest::newRow("bad values")
        << QByteArray("[T_Bad]\nDiametre=abc\nOcculaire=0\nRapport=oui\nFocale=1 250\n"
                      "[C_Bad]\nCCDLenghtH=\nCCDNumberH=-3\nFormatV=1e999\n"
                      "[O_Bad]\nVisuel=2\nDimension=x\nMode=5\n"
                      "[Vistaplan]\nTelescope=Bad\nCapteur=Bad\nObjet=Bad\nSeeing=,\n")
        << 1;
    // The aperture's recalculation writes 4,17 into the ratio; the saved ratio is that
    // text, so its write changes nothing: the focal length stays 1250 rather than
    // becoming 1251 (4,17 × 300) as a recalculation in the new mode would make it.
    QTest::newRow("focal ratio entered, its text already shown")
        << QByteArray("[T_Fast]\nDiametre=300\nRapport=1\nFocale=4,17\n"
                      "[Vistaplan]\nTelescope=Fast\n")
        << 1;
    QTest::newRow("focal ratio entered, then a sensor")
        << QByteArray("[T_Fast]\nDiametre=300\nRapport=1\nFocale=5\n") + sensor +
               "[Vistaplan]\nTelescope=Fast\nCapteur=Cam\n"
        << 2;
}

void TestWindowPresets::startLoadsRecalculateOnceWithTheSameTexts() {
    QFETCH(QByteArray, settings);
    QFETCH(int, recalculations);
    m_fixture.writeSettings(settings);
    StartRecalculations counted(m_fixture.settingsPath());
    auto form = m_fixture.makeForm(counted.locator());
    QCOMPARE(counted.count, recalculations);
    QCOMPARE(m_fixture.errors, QStringList());

    const QString nowhere = m_fixture.settingsPath() + u".none"_s;
    auto reference = m_fixture.makeForm([nowhere] {
        return presets::SettingsLocation{nowhere, QStringLiteral("Vistaplan")};
    });
    const QString path = m_fixture.settingsPath();
    presets::PresetLists(reference->fields(), [path] {
        return presets::SettingsLocation{path, QStringLiteral("Vistaplan")};
    }).loadSelections();
    QCOMPARE(WindowFixture::shownState(*form), WindowFixture::shownState(*reference));
    // And so after the first activation's recalculation.
    form->EditChange();
    reference->EditChange();
    QCOMPARE(WindowFixture::shownState(*form), WindowFixture::shownState(*reference));
}

// A preset typed into its list loads with one recalculation after its writes (a site,
// whose fields the night page reads itself, with none), and every field then shows
// what a recalculation after each write gives: the same load run through the preset
// lists alone, where each write recalculates at once.
void TestWindowPresets::presetLoadRecalculatesOnceWithTheSameTexts_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QByteArray>("settings");
    QTest::addColumn<int>("recalculations");
    QTest::newRow("telescope") << Kind::Telescope
                               << QByteArray("[T_Newton]\nDiametre=200\nOcculaire=10\nRapport=0\n"
                                             "Focale=1000\nBarlow=2\nChampOculaire=68\n")
                               << 1;
    QTest::newRow("sensor") << Kind::Sensor
                            << QByteArray("[C_Cam]\nCCDLenghtH=3,75\nCCDLenghtV=3,75\n"
                                          "CCDNumberH=1280\nCCDNumberV=960\nFormatH=1280\n"
                                          "FormatV=960\nBinning=2\n")
                            << 1;
    QTest::newRow("object switching both modes")
        << Kind::Object
        << QByteArray("[O_M31]\nVisuel=0\nDimension=900\nMode=1\nObjet=2,5E6\n"
                      "AscensionDroite=00h42m44s\nDeclinaison=+41°16′09″\nPetitAxe=4179,6\n"
                      "AnglePosition=35\nCatalogue=M 31\n")
        << 1;
    QTest::newRow("eyepiece") << Kind::Eyepiece
                              << QByteArray("[E_Nagler]\nOcculaire=13\nChampOculaire=82\n") << 1;
    QTest::newRow("site") << Kind::Site
                          << QByteArray("[S_Paris]\nLatitude=48,85\nLongitude=2,35\n"
                                        "Elevation=35\nFuseauHoraire=Europe/Paris\n")
                          << 0;
    // The aperture is written before the focal entry mode changes: the recalculation
    // due then runs first, in the old roles.
    QTest::newRow("telescope switching to the focal ratio")
        << Kind::Telescope
        << QByteArray("[T_Fast]\nDiametre=300\nOcculaire=10\nRapport=1\nFocale=5\n") << 2;
}

void TestWindowPresets::presetLoadRecalculatesOnceWithTheSameTexts() {
    QFETCH(Kind, kind);
    QFETCH(QByteArray, settings);
    QFETCH(int, recalculations);
    m_fixture.writeSettings(settings);
    const QString name = QString::fromUtf8(settings.mid(3, settings.indexOf(']') - 3));
    auto form = makeForm();
    auto reference = makeForm();
    for (TForm1 *window : {form.get(), reference.get()})
        WindowFixture::builtFramingPage(*window);

    QSignalSpy counted(form.get(), &TForm1::recalculated);
    QTest::keyClicks(controls(*form, kind).list, name);
    QCOMPARE(counted.count(), recalculations);
    QCOMPARE(m_fixture.errors, QStringList());

    QSignalSpy eachWrite(reference.get(), &TForm1::recalculated);
    reference->fields().setListText(kind, name);
    const QString path = m_fixture.settingsPath();
    presets::PresetLists(reference->fields(), [path] {
        return presets::SettingsLocation{path, QStringLiteral("Vistaplan")};
    }).listChanged(kind);
    QVERIFY(eachWrite.count() >= recalculations);
    QCOMPARE(WindowFixture::shownState(*form), WindowFixture::shownState(*reference));
}

QTEST_MAIN(TestWindowPresets)
#include "tst_windowpresets.moc"
