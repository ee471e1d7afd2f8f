// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Presets that travel, through the real window: the lists' context menu by mouse and
// keyboard, import, export and the starter set from it, a file dropped onto the
// window, and the starter set offered at a first start. The dialogs are scripted; the
// conflict and export dialogs are tried on their own.
#include "about/AboutDlg.h"
#include "exchange/conflictdialog.h"
#include "exchange/exchangetexts.h"
#include "exchange/exportdialog.h"
#include "exchange/presetexchangeui.h"
#include "widgets/combobox.h"
#include "window/language.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <chrono>

using namespace Qt::StringLiterals;
using presets::Kind;
using Choice = presets::ConflictAnswer::Choice;

Q_DECLARE_METATYPE(presets::Kind)
Q_DECLARE_METATYPE(language::Language)
using Values = QHash<QString, QString>;
using language::Language;

namespace {

const QByteArray newtonAndWebcam = "[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\n"
                                   "Focale=1000\n[C_Webcam]\nCCDLenghtH=5,6\n"
                                   "[vistaplan]\nTelescope=Newton\nCapteur=Webcam\nObjet=\n";

enum class Opening { Mouse, MenuKey, ShiftF10 };

QMenu *openMenu(QLineEdit *edit, Opening how) {
    edit->setFocus();
    switch (how) {
    case Opening::Mouse: {
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(4, 4),
                                edit->mapToGlobal(QPoint(4, 4)));
        QApplication::sendEvent(edit, &event);
        break;
    }
    case Opening::MenuKey:
        QTest::keyClick(edit, Qt::Key_Menu);
        break;
    case Opening::ShiftF10:
        QTest::keyClick(edit, Qt::Key_F10, Qt::ShiftModifier);
        break;
    }
    return qobject_cast<QMenu *>(QApplication::activePopupWidget());
}

QAction *actionNamed(QMenu *menu, const char *name) {
    for (QAction *action : menu->actions()) {
        if (action->objectName() == QLatin1String(name))
            return action;
    }
    return nullptr;
}

// count telescopes named "Scope <n>" from first on, each with the aperture given.
QByteArray manyTelescopes(int first, int count, const QByteArray &aperture) {
    QByteArray bytes;
    for (int n = first; n < first + count; ++n)
        bytes +=
            "[T_Scope " + QByteArray::number(n) + "]\nDiametre=" + aperture + "\nFocale=1000\n";
    return bytes;
}

// 200 telescopes in the settings file; the file imported brings 200 more, of which the
// first 100 take names the settings file holds, with other values.
const QByteArray manySettings = manyTelescopes(0, 200, "100") + "[vistaplan]\nTelescope=Scope 7\n";
const QByteArray manyImported = manyTelescopes(100, 200, "150");

// Watches, from inside an import, the progress dialog of the window's import: every
// time the import lets events through, step runs with the dialog (null while none shows).
class ProgressWatch {
public:
    ProgressWatch(const QWidget &window, std::function<void(QProgressDialog *)> step)
        : m_window(window)
        , m_step(std::move(step)) {
        m_timer.setInterval(0);
        QObject::connect(&m_timer, &QTimer::timeout, [this] {
            m_step(m_window.findChild<QProgressDialog *>(u"importProgress"_s));
        });
        m_timer.start();
    }

private:
    const QWidget &m_window;
    std::function<void(QProgressDialog *)> m_step;
    QTimer m_timer;
};

} // namespace

Q_DECLARE_METATYPE(Opening)

class TestPresetExchangeUi : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;
    QTemporaryDir m_files;

    std::unique_ptr<TForm1> shownForm() {
        auto form = m_fixture.makeForm();
        form->show();
        if (!QTest::qWaitForWindowActive(form.get()))
            qWarning("the window did not become active");
        return form;
    }
    static PresetExchangeUi *exchange(const TForm1 &form) { return &form.exchange(); }
    static TComboBox *list(const TForm1 &form, Kind kind) {
        return WindowFixture::presetControls(form, kind).list;
    }
    QString file(const QString &name, const QByteArray &bytes) {
        const QString path = m_files.filePath(name);
        QFile out(path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(bytes) != bytes.size())
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }
    void cleanup() {
        if (QWidget *popup = QApplication::activePopupWidget())
            popup->close();
    }

    void menuOpensByMouseAndKeyboard_data();
    void menuOpensByMouseAndKeyboard();
    void importRefillsTheListsAndLoadsNothing();
    void exportWritesTheChosenPresets();
    void examplesAddedFromTheMenu();
    void examplesInTheInterfaceLanguage_data();
    void examplesInTheInterfaceLanguage();
    void missingExamplesSayWhy();
    void droppedFileImports_data();
    void droppedFileImports();
    void unreadableDropIsReportedAndChangesNothing();
    void starterSetOfferedOnceWithoutBlocking();
    void conflictDialogAnswers_data();
    void conflictDialogAnswers();
    void conflictDifferencesUnderCaptions_data();
    void conflictDifferencesUnderCaptions();
    void summaryAgreesInNumber_data();
    void summaryAgreesInNumber();
    void summaryCountsEachKind_data();
    void summaryCountsEachKind();
    void exportDialogChoices();
    void noTwoMnemonicsAlikeInAnyDialog_data();
    void noTwoMnemonicsAlikeInAnyDialog();
    void longImportShowsItsProgressAndTheSameResult();
    void cancelledImportWritesNothing_data();
    void cancelledImportWritesNothing();
};

void TestPresetExchangeUi::menuOpensByMouseAndKeyboard_data() {
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Opening>("how");
    QTest::newRow("telescopes, right button") << Kind::Telescope << Opening::Mouse;
    QTest::newRow("sensors, menu key") << Kind::Sensor << Opening::MenuKey;
    QTest::newRow("objects, Shift+F10") << Kind::Object << Opening::ShiftF10;
    QTest::newRow("telescopes, Shift+F10") << Kind::Telescope << Opening::ShiftF10;
}

// The list's text keeps its usual editing actions, followed by the three of the exchange.
void TestPresetExchangeUi::menuOpensByMouseAndKeyboard() {
    QFETCH(Kind, kind);
    QFETCH(Opening, how);
    auto form = shownForm();
    QMenu *menu = openMenu(list(*form, kind)->lineEdit(), how);
    QVERIFY(menu);
    QVERIFY(menu->isVisible());
    const QList<QAction *> actions = menu->actions();
    QVERIFY(actions.size() > 3 + 1);
    QVERIFY(std::any_of(actions.begin(), actions.end(), [](QAction *action) {
        return action->text().contains(u"Copy"_s) || action->text().contains(u"Copier"_s);
    }));
    QStringList last;
    for (qsizetype i = actions.size() - 3; i < actions.size(); ++i)
        last << actions[i]->text();
    QCOMPARE(last, (QStringList{u"Exporter…"_s, u"Importer…"_s, u"Ajouter les exemples"_s}));
    menu->close();
}

// Replacing the preset the list shows: the lists are refilled, the list's text stays,
// nothing loads, and a summary shows without blocking the window.
void TestPresetExchangeUi::importRefillsTheListsAndLoadsNothing() {
    m_fixture.writeSettings(newtonAndWebcam);
    auto form = shownForm();
    QLineEdit *aperture = WindowFixture::edit(*form, calc::in::aperture);
    QCOMPARE(aperture->text(), u"200"_s);
    const QString club = file(u"club.ini"_s, "[T_Newton]\nDiametre=250\n[T_Apo]\nDiametre=80\n"
                                             "[O_Lune]\nObjet=3475\n");
    PresetExchangeUi *ui = exchange(*form);
    ui->setImportFileChooser([club](const QString &) { return club; });
    QStringList asked;
    ui->setConflictAnswerer([&asked](const presets::Conflict &conflict) {
        asked << conflict.imported.name;
        return presets::ConflictAnswer{Choice::Replace, false};
    });

    QMenu *menu = openMenu(list(*form, Kind::Sensor)->lineEdit(), Opening::Mouse);
    QVERIFY(menu);
    actionNamed(menu, "importPresets")->trigger();

    QCOMPARE(asked, QStringList{u"Newton"_s});
    QCOMPARE(list(*form, Kind::Telescope)->items(), (QStringList{u"Apo"_s, u"Newton"_s}));
    QCOMPARE(list(*form, Kind::Object)->items(), QStringList{u"Lune"_s});
    QCOMPARE(list(*form, Kind::Telescope)->currentText(), u"Newton"_s);
    QCOMPARE(aperture->text(), u"200"_s);
    const QMessageBox *summary = ui->messageBox();
    QVERIFY(summary && summary->isVisible());
    QCOMPARE(summary->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY2(summary->text().contains(u"2 préréglages ajoutés"_s), qPrintable(summary->text()));
    QVERIFY(summary->text().contains(u"1 remplacé"_s));
    QVERIFY(m_fixture.readSettings().contains("[T_Newton]\nDiametre=250\n"));
    QVERIFY(m_fixture.errors.isEmpty());
}

void TestPresetExchangeUi::exportWritesTheChosenPresets() {
    m_fixture.writeSettings(newtonAndWebcam);
    auto form = shownForm();
    PresetExchangeUi *ui = exchange(*form);
    Kind askedKind = Kind::Object;
    QString current;
    ui->setPresetChooser([&](Kind kind, const std::array<QStringList, presets::kindCount> &names,
                             const QString &shown) {
        askedKind = kind;
        current = shown;
        return std::optional<std::vector<presets::PresetName>>(
            {{Kind::Telescope, names[0].value(0)}});
    });
    const QString target = m_files.filePath(u"export.ini"_s);
    QString suggested;
    ui->setExportFileChooser([&](const QString &suggestion) {
        suggested = suggestion;
        return target;
    });
    QMenu *menu = openMenu(list(*form, Kind::Telescope)->lineEdit(), Opening::ShiftF10);
    QVERIFY(menu);
    actionNamed(menu, "exportPresets")->trigger();

    QCOMPARE(askedKind, Kind::Telescope);
    QCOMPARE(current, u"Newton"_s);
    QCOMPARE(suggested, u"vistaplan-telescopes.ini"_s);
    QFile written(target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    const QByteArray bytes = written.readAll();
    QVERIFY2(bytes.startsWith("[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n"),
             bytes.constData());
    QCOMPARE(bytes.count('['), 1);
    QVERIFY(ui->lastMessage().contains(u"1 préréglage exporté"_s));
}

void TestPresetExchangeUi::examplesAddedFromTheMenu() {
    auto form = shownForm();
    PresetExchangeUi *ui = exchange(*form);
    ui->setStarterSetPath(QStringLiteral(VISTAPLAN_STARTER_SET));
    QMenu *menu = openMenu(list(*form, Kind::Object)->lineEdit(), Opening::MenuKey);
    QVERIFY(menu);
    QAction *examples = actionNamed(menu, "addStarterSet");
    QVERIFY(examples->isEnabled());
    examples->trigger();
    QVERIFY(list(*form, Kind::Telescope)->items().contains(u"Celestron C8"_s));
    QVERIFY(list(*form, Kind::Sensor)->items().contains(u"ZWO ASI585MC"_s));
    QVERIFY(list(*form, Kind::Object)->items().contains(u"Lune"_s));
    QVERIFY(ui->lastMessage().startsWith(u"Ajout des exemples :"_s));
    // The figures take the user's decimal separator.
    QVERIFY(m_fixture.readSettings().contains("[T_Celestron C8]\nDiametre=203,2\n"));
    QVERIFY(m_fixture.errors.isEmpty());
}

void TestPresetExchangeUi::examplesInTheInterfaceLanguage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("objects");
    QTest::newRow("French") << Language::French << u"Lune|M31 Galaxie d'Andromède|Soleil"_s;
    QTest::newRow("English") << Language::English << u"M31 Andromeda Galaxy|Moon|Sun"_s;
}

void TestPresetExchangeUi::examplesInTheInterfaceLanguage() {
    QFETCH(Language, language);
    QFETCH(QString, objects);
    QVERIFY(language::install(language));
    auto form = shownForm();
    PresetExchangeUi *ui = exchange(*form);
    ui->setStarterSetPath(QStringLiteral(VISTAPLAN_STARTER_SET));
    ui->addStarterSet();
    const QStringList items = list(*form, Kind::Object)->items();
    language::install(Language::French);
    QStringList shown;
    for (const QString &name : objects.split(u'|'))
        shown << (items.contains(name) ? name : u"missing "_s + name);
    QCOMPARE(shown.join(u'|'), objects);
    QVERIFY(list(*form, Kind::Telescope)->items().contains(u"Celestron C8"_s));
}

// A copied program has no starter set beside it: the greyed-out entry says why and
// where it looks.
void TestPresetExchangeUi::missingExamplesSayWhy() {
    auto form = shownForm();
    exchange(*form)->setStarterSetPath(QString());
    QMenu *menu = openMenu(list(*form, Kind::Object)->lineEdit(), Opening::MenuKey);
    QVERIFY(menu);
    QAction *examples = actionNamed(menu, "addStarterSet");
    QVERIFY(!examples->isEnabled());
    const QString besideTheProgram =
        QDir::cleanPath(QCoreApplication::applicationDirPath() + u"/../share/vistaplan"_s);
    QVERIFY2(examples->toolTip().startsWith(
                 u"Les exemples ne sont pas installés : le fichier vistaplan-examples.ini est "
                 "introuvable. Il est cherché dans : "_s +
                 besideTheProgram),
             qPrintable(examples->toolTip()));
    QCOMPARE(examples->statusTip(), examples->toolTip());
    QVERIFY(menu->toolTipsVisible());
}

void TestPresetExchangeUi::droppedFileImports_data() {
    QTest::addColumn<QString>("target"); // control name, or empty for the window itself
    QTest::newRow("onto the window") << QString();
    QTest::newRow("onto an edit box") << u"Edit111"_s;
    QTest::newRow("onto a list") << u"ComboBox3"_s;
}

// Wherever it lands, the file is imported; no control takes its name as text.
void TestPresetExchangeUi::droppedFileImports() {
    QFETCH(QString, target);
    auto form = shownForm();
    QWidget *widget = target.isEmpty() ? form.get() : WindowFixture::find<QWidget>(*form, target);
    if (auto *combo = qobject_cast<TComboBox *>(widget))
        widget = combo->lineEdit();
    const QString before = widget->property("text").toString();
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile(file(u"dropped.ini"_s, "[O_Lune]\nObjet=3475\n"))});
    mime.setText(mime.urls().constFirst().toString());
    const QPoint at = widget->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &drop);
    QVERIFY(drop.isAccepted());
    QTRY_COMPARE(list(*form, Kind::Object)->items(), QStringList{u"Lune"_s});
    QCOMPARE(widget->property("text").toString(), before);
    QVERIFY(exchange(*form)->lastMessage().contains(u"dropped.ini"_s));
}

// A file that is no settings file is refused with a message; the settings file stays.
void TestPresetExchangeUi::unreadableDropIsReportedAndChangesNothing() {
    m_fixture.writeSettings(newtonAndWebcam);
    auto form = shownForm();
    exchange(*form)->importFile(
        file(u"photo.png"_s, QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)));
    QCOMPARE(m_fixture.errors.size(), 1);
    QVERIFY2(m_fixture.errors[0].contains(u"n'est pas un fichier texte"_s),
             qPrintable(m_fixture.errors[0]));
    QCOMPARE(m_fixture.readSettings(), newtonAndWebcam);
}

// No settings file: the offer comes once the window shows, leaves the window usable,
// and adds the examples when taken. With a settings file there is no offer.
void TestPresetExchangeUi::starterSetOfferedOnceWithoutBlocking() {
    auto form = m_fixture.makeForm();
    PresetExchangeUi *ui = exchange(*form);
    ui->setStarterSetPath(QStringLiteral(VISTAPLAN_STARTER_SET));
    ui->offerStarterSetAtFirstStart();
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form.get()));
    QMessageBox *offer = nullptr;
    QTRY_VERIFY((offer = form->findChild<QMessageBox *>(u"starterSetOffer"_s)) &&
                offer->isVisible());
    QCOMPARE(offer->windowModality(), Qt::NonModal);
    QVERIFY(!QApplication::activeModalWidget());
    // The window still takes the user's typing while the offer is up.
    QLineEdit *aperture = WindowFixture::edit(*form, calc::in::aperture);
    form->activateWindow();
    aperture->setFocus();
    aperture->selectAll();
    QTest::keyClicks(aperture, u"150"_s);
    QCOMPARE(aperture->text(), u"150"_s);
    // Shown again, the window makes no second offer.
    form->hide();
    form->show();
    QTest::qWait(20);
    QCOMPARE(form->findChildren<QMessageBox *>(u"starterSetOffer"_s).size(), qsizetype(1));

    QPushButton *add = nullptr;
    for (QAbstractButton *button : offer->buttons()) {
        if (button->text() == u"Ajouter les exemples"_s)
            add = qobject_cast<QPushButton *>(button);
    }
    QVERIFY(add);
    add->click();
    QVERIFY(list(*form, Kind::Telescope)->items().contains(u"Celestron C8"_s));

    form.reset();
    QVERIFY(QFile::exists(m_fixture.settingsPath()));
    auto second = m_fixture.makeForm();
    exchange(*second)->setStarterSetPath(QStringLiteral(VISTAPLAN_STARTER_SET));
    exchange(*second)->offerStarterSetAtFirstStart();
    second->show();
    QVERIFY(QTest::qWaitForWindowExposed(second.get()));
    QTest::qWait(20);
    QVERIFY(!second->findChild<QMessageBox *>(u"starterSetOffer"_s));
}

void TestPresetExchangeUi::conflictDialogAnswers_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("forAll");
    QTest::addColumn<int>("choice");
    QTest::addColumn<bool>("standing");
    QTest::newRow("replace") << u"replace"_s << false << int(Choice::Replace) << false;
    QTest::newRow("keep both, for all") << u"keepBoth"_s << true << int(Choice::KeepBoth) << true;
    QTest::newRow("skip, for all") << u"skip"_s << true << int(Choice::Skip) << true;
    QTest::newRow("closed: cancel") << u"escape"_s << true << int(Choice::Cancel) << false;
    // Enter must not destroy the preset already there.
    QTest::newRow("enter: keep both") << u"enter"_s << false << int(Choice::KeepBoth) << false;
}

void TestPresetExchangeUi::conflictDialogAnswers() {
    QFETCH(QString, button);
    QFETCH(bool, forAll);
    QFETCH(int, choice);
    QFETCH(bool, standing);
    ConflictDialog dialog;
    presets::Conflict conflict;
    conflict.existing =
        presets::presetFromValues(Kind::Telescope, u"C8"_s, {{u"Diametre"_s, u"203"_s}});
    conflict.imported =
        presets::presetFromValues(Kind::Telescope, u"C8"_s, {{u"Diametre"_s, u"203,2"_s}});
    conflict.renamed = u"C8 (2)"_s;
    dialog.present(conflict);
    QCOMPARE(dialog.questionLabel()->text(),
             u"Vous avez déjà un télescope « C8 » avec d'autres valeurs. Que faire du "
             "télescope importé ?"_s);
    QVERIFY(dialog.keepBothButton()->text().contains(u"C8 (2)"_s));
    QVERIFY(dialog.findChildren<QLabel *>().size() >= 2);
    bool differenceShown = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        differenceShown |= label->text() == u"Diamètre (D) : 203 mm → 203,2 mm"_s;
    QVERIFY(differenceShown);
    dialog.forAllOthersBox()->setChecked(forAll);
    dialog.show();
    if (button == u"replace"_s)
        dialog.replaceButton()->click();
    else if (button == u"keepBoth"_s)
        dialog.keepBothButton()->click();
    else if (button == u"skip"_s)
        dialog.skipButton()->click();
    else if (button == u"enter"_s)
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget()
                                                    : static_cast<QWidget *>(&dialog),
                        Qt::Key_Return);
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.answer().choice), choice);
    QCOMPARE(dialog.answer().forAllOthers, standing);
}

// Each value that differs under the window's caption and unit, in either language;
// values whose meaning follows a mode take the caption of each side's mode.
void TestPresetExchangeUi::conflictDifferencesUnderCaptions_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<Values>("existing");
    QTest::addColumn<Values>("imported");
    QTest::addColumn<QString>("question");
    QTest::addColumn<QString>("lines");
    const Values moon{{u"Visuel"_s, u"1"_s}, {u"Dimension"_s, u"1800"_s}, {u"Objet"_s, u"3475"_s}};
    const Values moonCorrected{
        {u"Visuel"_s, u"1"_s}, {u"Dimension"_s, u"1800"_s}, {u"Objet"_s, u"3476"_s}};
    const Values m31{{u"Visuel"_s, u"1"_s},
                     {u"Dimension"_s, u"11400"_s},
                     {u"Mode"_s, u"1"_s},
                     {u"Objet"_s, u"2500000"_s}};
    const Values m31Far{{u"Visuel"_s, u"1"_s},
                        {u"Dimension"_s, u"11400"_s},
                        {u"Mode"_s, u"1"_s},
                        {u"Objet"_s, u"2540000"_s}};
    QTest::newRow("object's diameter [fr]")
        << Language::French << Kind::Object << moon << moonCorrected
        << u"Vous avez déjà un objet « Lune » avec d'autres valeurs. Que faire de l'objet "
           "importé ?"_s
        << u"Diamètre : 3475 km → 3476 km"_s;
    QTest::newRow("object's diameter [en]")
        << Language::English << Kind::Object << moon << moonCorrected
        << u"You already have an object “Lune” with other values. What should be done with "
           "the imported object?"_s
        << u"Diameter: 3475 km → 3476 km"_s;
    QTest::newRow("deep-sky distance [en]")
        << Language::English << Kind::Object << m31 << m31Far
        << u"You already have an object “Lune” with other values. What should be done with "
           "the imported object?"_s
        << u"Distance: 2500000 ly → 2540000 ly"_s;
    QTest::newRow("object mode and size [fr]")
        << Language::French << Kind::Object << moon << m31
        << u"Vous avez déjà un objet « Lune » avec d'autres valeurs. Que faire de l'objet "
           "importé ?"_s
        << u"Dimension visuelle : 1800\" → 11400\"|Dimension : Planètaire → Ciel profond|"
           "Diamètre : 3475 km → Distance : 2500000 a-l"_s;
    QTest::newRow("focal length to ratio [fr]")
        << Language::French << Kind::Telescope
        << Values{{u"Diametre"_s, u"200"_s}, {u"Rapport"_s, u"0"_s}, {u"Focale"_s, u"1000"_s}}
        << Values{{u"Diametre"_s, u"200"_s}, {u"Rapport"_s, u"1"_s}, {u"Focale"_s, u"5"_s}}
        << u"Vous avez déjà un télescope « Lune » avec d'autres valeurs. Que faire du "
           "télescope importé ?"_s
        << u"Valeur saisie : Longueur focale (F) → Rapport F/D|"
           "Longueur focale (F) : 1000 mm → Rapport F/D : 5"_s;
    QTest::newRow("sensor and framing keys [en]")
        << Language::English << Kind::Sensor
        << Values{{u"CCDLenghtH"_s, u"5.6"_s}, {u"Binning"_s, u"1"_s}}
        << Values{{u"CCDLenghtH"_s, u"3.75"_s}, {u"Binning"_s, u"2"_s}}
        << u"You already have a sensor “Lune” with other values. What should be done with the "
           "imported sensor?"_s
        << u"Cell size (H): 5.6 µm → 3.75 µm|Binning: 1 → 2"_s;
    const Values eyepiece{{u"Occulaire"_s, u"13"_s}, {u"ChampOculaire"_s, u"82"_s}};
    const Values eyepieceMeasured{{u"Occulaire"_s, u"13"_s},
                                  {u"ChampOculaire"_s, u"84"_s},
                                  {u"DiaphragmeDeChamp"_s, u"18,2"_s}};
    QTest::newRow("eyepiece and its field stop [fr]")
        << Language::French << Kind::Eyepiece << eyepiece << eyepieceMeasured
        << u"Vous avez déjà un oculaire « Lune » avec d'autres valeurs. Que faire de "
           "l'oculaire importé ?"_s
        << u"Champ apparent : 82° → 84°|Diaphragme de champ : inconnu → 18,2 mm"_s;
    QTest::newRow("eyepiece and its field stop [en]")
        << Language::English << Kind::Eyepiece << eyepieceMeasured << eyepiece
        << u"You already have an eyepiece “Lune” with other values. What should be done with "
           "the imported eyepiece?"_s
        << u"Apparent field: 84° → 82°|Field stop: 18,2 mm → unknown"_s;
}

void TestPresetExchangeUi::conflictDifferencesUnderCaptions() {
    QFETCH(Language, language);
    QFETCH(Kind, kind);
    QFETCH(Values, existing);
    QFETCH(Values, imported);
    QFETCH(QString, question);
    QFETCH(QString, lines);
    QVERIFY(language::install(language));
    ConflictDialog dialog;
    presets::Conflict conflict;
    conflict.existing = presets::presetFromValues(kind, u"Lune"_s, existing);
    conflict.imported = presets::presetFromValues(kind, u"Lune"_s, imported);
    conflict.renamed = u"Lune (2)"_s;
    dialog.present(conflict);
    const QString shown = dialog.questionLabel()->text();
    QStringList differences;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        if (label != dialog.questionLabel())
            differences << label->text();
    }
    language::install(Language::French);
    QCOMPARE(shown, question);
    QCOMPARE(differences.join(u'|').replace(u'\n', u'|'), lines);
}

// A reason agrees with the number of presets it is said of, in either language.
void TestPresetExchangeUi::summaryAgreesInNumber_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<int>("declined");
    QTest::addColumn<QString>("lines");
    QTest::newRow("one declined [fr]")
        << Language::French << 1 << u"• 1 ignoré|    – ignoré à votre demande : télescope « T1 »"_s;
    QTest::newRow("two declined [fr]")
        << Language::French << 2
        << u"• 2 ignorés|    – ignorés à votre demande : télescope « T1 », télescope « T2 »"_s;
    QTest::newRow("one declined [en]")
        << Language::English << 1 << u"• 1 skipped|    – skipped as you asked: telescope “T1”"_s;
    QTest::newRow("two declined [en]")
        << Language::English << 2
        << u"• 2 skipped|    – skipped as you asked: telescope “T1”, telescope “T2”"_s;
}

void TestPresetExchangeUi::summaryAgreesInNumber() {
    QFETCH(Language, language);
    QFETCH(int, declined);
    QFETCH(QString, lines);
    QVERIFY(language::install(language));
    presets::ImportSummary summary;
    for (int i = 1; i <= declined; ++i)
        summary.skipped.push_back(
            {Kind::Telescope, u"T"_s + QString::number(i), presets::SkipReason::Declined, {}});
    const QStringList text = exchangetexts::summaryText(summary, u"heading"_s).split(u'\n');
    language::install(Language::French);
    QCOMPARE(text.mid(text.size() - 2).join(u'|'), lines);
}

// An Oculars file of the plugin's default shape: the presets added counted by kind,
// and the lenses, which no list holds, named.
void TestPresetExchangeUi::summaryCountsEachKind_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("lines");
    QTest::newRow("fr") << Language::French
                        << u"• 31 préréglages ajoutés (22 télescopes, 9 oculaires)|• 0 remplacé|"
                           "• 3 ignorés|    – non importées, Barlows ou réducteurs sans liste ici "
                           "(leur facteur se saisit dans « Barlow/réducteur ») : « Barlow ×2 », "
                           "« Barlow ×3 », « Réducteur 0,63 »"_s;
    QTest::newRow("en") << Language::English
                        << u"• 31 presets added (22 telescopes, 9 eyepieces)|• 0 replaced|"
                           "• 3 skipped|    – not imported, Barlows or reducers with no list "
                           "here (type their factor in “Barlow/reducer”): “Barlow ×2”, "
                           "“Barlow ×3”, “Réducteur 0,63”"_s;
}

void TestPresetExchangeUi::summaryCountsEachKind() {
    QFETCH(Language, language);
    QFETCH(QString, lines);
    QVERIFY(language::install(language));
    presets::ImportSummary summary;
    for (int i = 0; i < 22; ++i)
        summary.added.push_back({Kind::Telescope, u"T"_s + QString::number(i)});
    for (int i = 0; i < 9; ++i)
        summary.added.push_back({Kind::Eyepiece, u"E"_s + QString::number(i)});
    for (const QString &lens : {u"Barlow ×2"_s, u"Barlow ×3"_s, u"Réducteur 0,63"_s})
        summary.skipped.push_back({Kind::Telescope, lens, presets::SkipReason::Lens, {}});
    const QStringList text = exchangetexts::summaryText(summary, u"heading"_s).split(u'\n');
    language::install(Language::French);
    QCOMPARE(text.mid(1).join(u'|'), lines);
}

void TestPresetExchangeUi::exportDialogChoices() {
    const std::array<QStringList, presets::kindCount> names{
        QStringList{u"C8"_s, u"Newton"_s}, QStringList{u"Webcam"_s}, QStringList{}};
    ExportDialog dialog(Kind::Telescope, names, u"Newton"_s);
    QCOMPARE(dialog.list()->count(), 2);
    // The preset the list shows is ticked.
    std::vector<presets::PresetName> chosen = dialog.chosen();
    QCOMPARE(chosen.size(), std::size_t(1));
    QCOMPARE(chosen[0].name, u"Newton"_s);
    dialog.list()->item(0)->setCheckState(Qt::Checked);
    QCOMPARE(dialog.chosen().size(), std::size_t(2));
    dialog.everyKindButton()->setChecked(true);
    chosen = dialog.chosen();
    QCOMPARE(chosen.size(), std::size_t(3));
    QCOMPARE(chosen[2].kind, Kind::Sensor);
    // Nothing ticked: nothing to export.
    dialog.someOfKindButton()->setChecked(true);
    dialog.list()->item(0)->setCheckState(Qt::Unchecked);
    dialog.list()->item(1)->setCheckState(Qt::Unchecked);
    QVERIFY(dialog.chosen().empty());
    const auto buttons = dialog.findChildren<QPushButton *>();
    QVERIFY(std::any_of(buttons.begin(), buttons.end(), [](const QPushButton *b) {
        return b->text() == u"Exporter…"_s && !b->isEnabled();
    }));
}

// Alt and a letter reach one control only, in every dialog and either language.
void TestPresetExchangeUi::noTwoMnemonicsAlikeInAnyDialog_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("dialog");
    for (const Language language : {Language::French, Language::English}) {
        const char *tag = language == Language::French ? "fr" : "en";
        for (const char *dialog : {"conflict", "export", "about", "starter set offer"})
            QTest::addRow("%s [%s]", dialog, tag) << language << QString::fromLatin1(dialog);
    }
}

void TestPresetExchangeUi::noTwoMnemonicsAlikeInAnyDialog() {
    QFETCH(Language, language);
    QFETCH(QString, dialog);
    QVERIFY(language::install(language));
    std::unique_ptr<QWidget> shown;
    std::unique_ptr<TForm1> form;
    if (dialog == u"conflict"_s) {
        auto *conflictDialog = new ConflictDialog;
        presets::Conflict conflict;
        conflict.existing = presets::presetFromValues(Kind::Sensor, u"S"_s, {});
        conflict.imported =
            presets::presetFromValues(Kind::Sensor, u"S"_s, {{u"FormatH"_s, u"1"_s}});
        conflict.renamed = u"S (2)"_s;
        conflictDialog->present(conflict);
        shown.reset(conflictDialog);
    } else if (dialog == u"export"_s) {
        shown = std::make_unique<ExportDialog>(
            Kind::Object, std::array<QStringList, presets::kindCount>{{{u"C8"_s}, {}, {}}},
            QString());
    } else if (dialog == u"about"_s) {
        shown = std::make_unique<TAbout>();
    } else {
        form = m_fixture.makeForm();
        exchange(*form)->setStarterSetPath(QStringLiteral(VISTAPLAN_STARTER_SET));
        exchange(*form)->offerStarterSetAtFirstStart();
        form->show();
        QTRY_VERIFY(form->findChild<QMessageBox *>(u"starterSetOffer"_s));
    }
    QWidget *widget = shown ? shown.get() : form->findChild<QMessageBox *>(u"starterSetOffer"_s);
    QStringList texts;
    for (const QAbstractButton *button : widget->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QLabel *label : widget->findChildren<QLabel *>()) {
        if (label->buddy())
            texts << label->text();
    }
    language::install(Language::French);
    QMap<QString, QString> byKey;
    for (const QString &text : std::as_const(texts)) {
        const QString key = QKeySequence::mnemonic(text).toString().toUpper();
        if (key.isEmpty())
            continue;
        QVERIFY2(!byKey.contains(key), qPrintable(u"« "_s + byKey.value(key) + u" » and « "_s +
                                                  text + u" » share "_s + key));
        byKey.insert(key, text);
    }
}

// An import running longer than the delay shows its progress in a modal dialog, and
// the window repaints meanwhile; the questions are asked as without it, and the file
// ends the same, byte for byte. Within the delay nothing shows.
void TestPresetExchangeUi::longImportShowsItsProgressAndTheSameResult() {
    const QString imported = file(u"many.ini"_s, manyImported);
    QByteArray withoutProgress;
    QString summaryWithout;
    for (const auto delay :
         {std::chrono::milliseconds(std::chrono::hours(1)), std::chrono::milliseconds(0)}) {
        const bool shows = delay == std::chrono::milliseconds(0);
        m_fixture.writeSettings(manySettings);
        auto form = shownForm();
        PresetExchangeUi *ui = exchange(*form);
        ui->setProgressDelay(delay);
        int asked = 0;
        bool dialogDuringQuestions = true;
        ui->setConflictAnswerer([&](const presets::Conflict &) {
            const auto *dialog = form->findChild<QProgressDialog *>(u"importProgress"_s);
            dialogDuringQuestions = dialogDuringQuestions && (dialog != nullptr) == shows;
            static constexpr Choice cycle[] = {Choice::Replace, Choice::KeepBoth, Choice::Skip};
            return presets::ConflictAnswer{cycle[asked++ % 3], false};
        });
        int seen = 0, paints = 0;
        bool modal = false, named = false;
        struct PaintCounter : QObject {
            int *paints;
            explicit PaintCounter(int *p)
                : paints(p) {}
            bool eventFilter(QObject *, QEvent *event) override {
                *paints += event->type() == QEvent::Paint;
                return false;
            }
        } counter(&paints);
        form->installEventFilter(&counter);
        {
            const ProgressWatch watch(*form, [&](QProgressDialog *dialog) {
                if (!dialog)
                    return;
                ++seen;
                modal = dialog->isVisible() && dialog->windowModality() == Qt::WindowModal;
                named = dialog->labelText().contains(u"many.ini"_s);
                form->update(); // painted by the next chunk's events
            });
            ui->importFile(imported);
        }
        form->removeEventFilter(&counter);
        QCOMPARE(asked, 100);
        QVERIFY(dialogDuringQuestions);
        QVERIFY(!form->findChild<QProgressDialog *>(u"importProgress"_s));
        QVERIFY(m_fixture.errors.isEmpty());
        QVERIFY(list(*form, Kind::Telescope)->items().contains(u"Scope 299"_s));
        if (shows) {
            QVERIFY2(seen > 3, qPrintable(QString::number(seen)));
            QVERIFY(modal);
            QVERIFY(named);
            QVERIFY(paints > 1);
            QCOMPARE(m_fixture.readSettings(), withoutProgress);
            QCOMPARE(ui->lastMessage(), summaryWithout);
        } else {
            QCOMPARE(seen, 0);
            QCOMPARE(paints, 0);
            withoutProgress = m_fixture.readSettings();
            summaryWithout = ui->lastMessage();
            QVERIFY(withoutProgress != manySettings);
            QVERIFY(summaryWithout.contains(u"133 préréglages ajoutés"_s));
        }
    }
}

// Cancel in the progress dialog, at any stage: the settings file keeps its bytes, the
// lists their names, and no summary shows.
void TestPresetExchangeUi::cancelledImportWritesNothing_data() {
    QTest::addColumn<int>("stage");
    QTest::newRow("while reading") << int(presets::ImportStage::Reading);
    QTest::newRow("while comparing") << int(presets::ImportStage::Comparing);
    QTest::newRow("while writing") << int(presets::ImportStage::Writing);
}

void TestPresetExchangeUi::cancelledImportWritesNothing() {
    QFETCH(int, stage);
    m_fixture.writeSettings(manySettings);
    auto form = shownForm();
    const QStringList names = list(*form, Kind::Telescope)->items();
    PresetExchangeUi *ui = exchange(*form);
    ui->setProgressDelay(std::chrono::milliseconds(0));
    ui->setConflictAnswerer([](const presets::Conflict &) {
        return presets::ConflictAnswer{Choice::Replace, true};
    });
    bool cancelled = false;
    {
        const ProgressWatch watch(*form, [&](QProgressDialog *dialog) {
            // The bar gives each stage a third.
            if (!dialog || cancelled || dialog->value() < stage * dialog->maximum() / 3)
                return;
            auto *cancel = dialog->findChild<QPushButton *>();
            QVERIFY(cancel);
            QCOMPARE(cancel->text(), u"Annuler"_s);
            QTest::mouseClick(cancel, Qt::LeftButton);
            cancelled = true;
        });
        ui->importFile(file(u"many.ini"_s, manyImported));
    }
    QVERIFY(cancelled);
    QCOMPARE(m_fixture.readSettings(), manySettings);
    QCOMPARE(list(*form, Kind::Telescope)->items(), names);
    QVERIFY(ui->lastMessage().isEmpty());
    QVERIFY(!ui->messageBox());
    QVERIFY(!form->findChild<QProgressDialog *>(u"importProgress"_s));
    QVERIFY(m_fixture.errors.isEmpty());
}

QTEST_MAIN(TestPresetExchangeUi)
#include "tst_presetexchangeui.moc"
