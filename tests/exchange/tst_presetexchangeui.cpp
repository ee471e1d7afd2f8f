// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Presets that travel, through the real window: the lists' context menu by mouse and
// keyboard, import, export and the starter set from it, a file dropped onto the
// window, and the starter set offered at a first start. The dialogs are scripted; the
// conflict and export dialogs are tried on their own.
#include "exchange/conflictdialog.h"
#include "exchange/exportdialog.h"
#include "exchange/presetexchangeui.h"
#include "widgets/combobox.h"
#include "windowfixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace Qt::StringLiterals;
using presets::Kind;
using Choice = presets::ConflictAnswer::Choice;

Q_DECLARE_METATYPE(presets::Kind)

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
    void droppedFileImports_data();
    void droppedFileImports();
    void unreadableDropIsReportedAndChangesNothing();
    void starterSetOfferedOnceWithoutBlocking();
    void conflictDialogAnswers_data();
    void conflictDialogAnswers();
    void exportDialogChoices();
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
    QVERIFY(dialog.questionLabel()->text().contains(u"télescope « C8 »"_s));
    QVERIFY(dialog.keepBothButton()->text().contains(u"C8 (2)"_s));
    QVERIFY(dialog.findChildren<QLabel *>().size() >= 2);
    bool differenceShown = false;
    for (const QLabel *label : dialog.findChildren<QLabel *>())
        differenceShown |= label->text() == u"Diametre : 203 → 203,2"_s;
    QVERIFY(differenceShown);
    dialog.forAllOthersBox()->setChecked(forAll);
    dialog.show();
    if (button == u"replace"_s)
        dialog.replaceButton()->click();
    else if (button == u"keepBoth"_s)
        dialog.keepBothButton()->click();
    else if (button == u"skip"_s)
        dialog.skipButton()->click();
    else
        QTest::keyClick(&dialog, Qt::Key_Escape);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(int(dialog.answer().choice), choice);
    QCOMPARE(dialog.answer().forAllOthers, standing);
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

QTEST_MAIN(TestPresetExchangeUi)
#include "tst_presetexchangeui.moc"
