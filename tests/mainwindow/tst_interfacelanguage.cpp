// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The real window in both interface languages: a sample of its texts, its messages and
// the About window's, and the marks on inputs whose text does not read as a number.
#include "about/APropos.h"
#include "about/AboutDlg.h"
#include "art/art.h"
#include "art/picturestyle.h"
#include "widgets/combobox.h"
#include "widgets/radiogroup.h"
#include "window/language.h"
#include "windowfixture.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>

using namespace Qt::StringLiterals;
using calc::Field;
using language::Language;

namespace in = calc::in;
namespace io = calc::io;

Q_DECLARE_METATYPE(language::Language)

namespace {

const QLocale englishNumbers(QLocale::English, QLocale::UnitedStates);

// What a field's mark says: its explanation while the error icon shows (the tooltip,
// which the accessible description repeats), empty while no mark and no stale text.
QString markOf(const QLineEdit *edit) {
    bool icon = false;
    for (const QAction *action : edit->actions())
        icon = icon || (action->isVisible() && !action->icon().isNull());
    if (!icon)
        return edit->toolTip().isEmpty() && edit->accessibleDescription().isEmpty()
                   ? QString()
                   : u"no icon, yet: "_s + edit->toolTip() + edit->accessibleDescription();
    if (edit->accessibleDescription() != edit->toolTip())
        return u"description differs: "_s + edit->accessibleDescription();
    return edit->toolTip();
}

void addBothLanguages(const char *name, const QString &french, const QString &english) {
    QTest::newRow((name + " [fr]"_ba).constData()) << Language::French << french;
    QTest::newRow((name + " [en]"_ba).constData()) << Language::English << english;
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

    static void showAndActivate(TForm1 &form) {
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));
    }
    // Every field but those named carries no mark (the framing page, once built, too).
    static void checkOnlyMarked(const TForm1 &form, std::initializer_list<Field> marked) {
        for (const calc::FieldInfo &row : calc::fieldTable) {
            if (!form.fields().edit(row.field)) // a page not built yet
                continue;
            if (std::find(marked.begin(), marked.end(), row.field) == marked.end())
                QVERIFY2(markOf(WindowFixture::edit(form, row.field)).isEmpty(),
                         row.control.data());
        }
    }

private Q_SLOTS:
    void init() { m_fixture.reset(); }
    void cleanup() { language::install(Language::French); }

    void windowTexts_data();
    void windowTexts();
    void errorMessage_data();
    void errorMessage();
    void aboutWindowTexts_data();
    void aboutWindowTexts();
    void startTextsUnderAnEnglishNumberLocale_data();
    void startTextsUnderAnEnglishNumberLocale();
    void pastedOtherDecimalMark_data();
    void pastedOtherDecimalMark();
    void everyInputOfTheTableIsMarked();
    void marksFollowTheRoles();
    void marksFollowALocaleChange();
    void markButtonIsNamed_data();
    void markButtonIsNamed();
    void marksAndMessageBoxesShowTheProgramsPictures();
};

// A sample of each kind of text: page and tab captions, unit words, a tooltip, list
// and field names for screen readers, the relabelled object panel, Qt's own menu.
void InterfaceLanguageTest::windowTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("texts");
    addBothLanguages("pages",
                     u"Téléscope|Capteur CCD|Mesure d'un objet :|Diamètre (D) :|Rapport F/D :"_s,
                     u"Telescope|CCD sensor|Object measurement:|Aperture (D):|Focal ratio F/D:"_s);
    addBothLanguages("units that are words", u"pixels|km/pixels|ua"_s, u"pixels|km/pixel|AU"_s);
    addBothLanguages("buttons and lists", u"Enregistrer le téléscope|Paramètres : capteur CCD"_s,
                     u"Save the telescope|Presets: CCD sensor"_s);
    addBothLanguages("object modes", u"Dimension|Planètaire|Ciel profond"_s,
                     u"Object type|Planetary|Deep sky"_s);
    addBothLanguages("deep sky captions", u"Distance :|a-l|a-l/pixels|Dimension :"_s,
                     u"Distance:|ly|ly/pixel|Size:"_s);
    addBothLanguages("screen-reader names",
                     u"Diamètre (D) : mm|Focale de l'occulaire (Grossissement min.) : mm|"
                     "Pouvoir séparateur : secondes d'arc|Champ au foyer (H) : degrés|À propos"_s,
                     u"Aperture (D): mm|Eyepiece focal length (Min. magnification): mm|"
                     "Resolving power: arcseconds|Field at focus (H): degrees|About"_s);
    addBothLanguages("Qt's own edit menu", u"&Annuler|Tout sélectionner"_s, u"&Undo|Select All"_s);
}

void InterfaceLanguageTest::windowTexts() {
    QFETCH(Language, language);
    QFETCH(QString, texts);
    QVERIFY(language::install(language));
    auto form = m_fixture.makeForm();
    const auto text = [&form](const char *name) {
        return WindowFixture::find<QLabel>(*form, QString::fromLatin1(name))->text();
    };
    const auto *pages = WindowFixture::find<QTabWidget>(*form, u"PageControl2");
    auto *group = WindowFixture::find<TRadioGroup>(*form, u"RadioGroup1");
    const PresetControls &telescope =
        WindowFixture::presetControls(*form, presets::Kind::Telescope);
    const PresetControls &sensor = WindowFixture::presetControls(*form, presets::Kind::Sensor);
    const auto name = [&form](Field field) {
        return WindowFixture::edit(*form, field)->accessibleName();
    };
    std::unique_ptr<QMenu> menu(
        WindowFixture::edit(*form, in::aperture)->createStandardContextMenu());
    // Qt's menu items carry their shortcut after a tab.
    const auto menuText = [](const QAction *action) { return action->text().section(u'\t', 0, 0); };

    QStringList shown;
    const QByteArray row = QTest::currentDataTag();
    if (row.startsWith("pages"))
        shown << pages->tabText(0) << pages->tabText(1) << text("Label61") << text("Label13")
              << WindowFixture::find<QRadioButton>(*form, u"RadioButton12")->text();
    else if (row.startsWith("units"))
        shown << text("Label10") << text("Label20") << text("Label23");
    else if (row.startsWith("buttons"))
        shown << telescope.save->toolTip() << sensor.list->accessibleName();
    else if (row.startsWith("object modes"))
        shown << group->title() << group->button(0)->text() << group->button(1)->text();
    else if (row.startsWith("deep sky")) {
        group->setItemIndex(1);
        shown << text("Label17") << text("Label18") << text("Label20") << text("Label21");
    } else if (row.startsWith("screen-reader"))
        shown << name(in::aperture) << name(calc::out::eyepieceForMinimum)
              << name(calc::out::resolvingPower) << name(calc::out::fieldWidth)
              << WindowFixture::find<QLabel>(*form, u"Label24")->accessibleName();
    else if (row.startsWith("Qt's own"))
        shown << menuText(menu->actions().first()) << menuText(menu->actions().last());
    QCOMPARE(shown.join(u'|'), texts);
}

// A preset that cannot be saved: the settings file's folder is a file.
void InterfaceLanguageTest::errorMessage_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    addBothLanguages("write failure", u"Ne peut écrire dans %1."_s, u"Cannot write to %1."_s);
}

void InterfaceLanguageTest::errorMessage() {
    QFETCH(Language, language);
    QFETCH(QString, message);
    QVERIFY(language::install(language));
    m_fixture.writeSettings(QByteArray());
    const QString path = m_fixture.settingsPath() + u"/vistaplan.ini"_s;
    auto form = m_fixture.makeForm([path] {
        return presets::SettingsLocation{path, u"vistaplan"_s};
    });
    const PresetControls &telescope =
        WindowFixture::presetControls(*form, presets::Kind::Telescope);
    telescope.list->setEditText(u"Newton"_s);
    QTest::mouseClick(telescope.save, Qt::LeftButton);
    QCOMPARE(m_fixture.errors, QStringList{message.arg(QDir::toNativeSeparators(path))});
}

void InterfaceLanguageTest::aboutWindowTexts_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("texts");
    addBothLanguages("window", u"A Propos|Ok|Version 1.0 (Build 1.0.0.7)|0,98 Ko|1,00 Mo"_s,
                     u"About|OK|Version 1.0 (Build 1.0.0.7)|0,98 KB|1,00 MB"_s);
}

void InterfaceLanguageTest::aboutWindowTexts() {
    QFETCH(Language, language);
    QFETCH(QString, texts);
    QVERIFY(language::install(language));
    TAbout about;
    about.showVersionText(u"ProductVersion"_s, u"1.0"_s);
    about.showVersionText(u"FileVersion"_s, u"1.0.0.7"_s);
    const calc::Separators french = calc::localeSeparators(QLocale(QLocale::French));
    const QStringList shown{about.windowTitle(),
                            about.findChild<QPushButton *>(u"Button1"_s)->text(),
                            about.findChild<QLabel *>(u"Label4"_s)->text(),
                            FormatFileSize(1000, french), FormatFileSize(1048576, french)};
    QCOMPARE(shown.join(u'|'), texts);
}

// A first start under an English number locale: the cell sizes' "5,6" do not read, the
// sensor outputs stay empty as before, and the two fields say why from the first showing
// on, until their text reads.
void InterfaceLanguageTest::startTextsUnderAnEnglishNumberLocale_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("mark");
    addBothLanguages("cell sizes",
                     u"« 5,6 » ne se lit pas comme un nombre : le séparateur décimal est « . »."_s,
                     u"\u201C5,6\u201D does not read as a number: the decimal separator is "
                     "\u201C.\u201D."_s);
}

void InterfaceLanguageTest::startTextsUnderAnEnglishNumberLocale() {
    QFETCH(Language, language);
    QFETCH(QString, mark);
    QVERIFY(language::install(language));
    QLocale::setDefault(englishNumbers);
    auto form = m_fixture.makeForm();
    QLineEdit *width = WindowFixture::edit(*form, in::cellWidth);
    QLineEdit *height = WindowFixture::edit(*form, in::cellHeight);
    QCOMPARE(markOf(width), QString()); // not before the window shows
    QSignalSpy spy(form.get(), &TForm1::recalculated);
    showAndActivate(*form);
    QCOMPARE(spy.count(), 1);
    QCOMPARE(markOf(width), mark);
    QCOMPARE(markOf(height), mark);
    checkOnlyMarked(*form, {in::cellWidth, in::cellHeight});
    QCOMPARE(width->text(), u"5,6"_s);
    QCOMPARE(WindowFixture::edit(*form, calc::out::fieldWidth)->text(), QString());
    QCOMPARE(WindowFixture::edit(*form, calc::out::resolvingPower)->text(), u"0.96"_s);

    // Typed, "," enters "."; the mark goes as soon as the text reads.
    width->setFocus();
    width->end(false);
    QTest::keyClick(width, Qt::Key_Backspace);
    QCOMPARE(markOf(width), mark.replace(u"5,6"_s, u"5,"_s));
    QTest::keyClick(width, Qt::Key_Backspace);
    QCOMPARE(markOf(width), QString());
    QTest::keyClicks(width, u",6"_s);
    QCOMPARE(width->text(), u"5.6"_s);
    QCOMPARE(markOf(width), QString());
    QVERIFY(!markOf(height).isEmpty());
    // Emptied, a field is not yet typed: no mark.
    height->clear();
    QCOMPARE(markOf(height), QString());
}

// Pasted text passes no key filter: it stays as pasted and says why it does not read.
void InterfaceLanguageTest::pastedOtherDecimalMark_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("mark");
    addBothLanguages("pasted point",
                     u"« 12.5 » ne se lit pas comme un nombre : le séparateur décimal est « , »."_s,
                     u"\u201C12.5\u201D does not read as a number: the decimal separator is "
                     "\u201C,\u201D."_s);
}

void InterfaceLanguageTest::pastedOtherDecimalMark() {
    QFETCH(Language, language);
    QFETCH(QString, mark);
    QVERIFY(language::install(language));
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    checkOnlyMarked(*form, {});
    QLineEdit *aperture = WindowFixture::edit(*form, in::aperture);
    QApplication::clipboard()->setText(u"12.5"_s);
    aperture->selectAll();
    aperture->paste();
    QCOMPARE(aperture->text(), u"12.5"_s);
    QCOMPARE(markOf(aperture), mark);
    QCOMPARE(WindowFixture::edit(*form, calc::out::resolvingPower)->text(), QString());
    checkOnlyMarked(*form, {in::aperture});
    QApplication::clipboard()->setText(u"12,5"_s);
    aperture->selectAll();
    aperture->paste();
    QCOMPARE(markOf(aperture), QString());
    QCOMPARE(WindowFixture::edit(*form, calc::out::resolvingPower)->text(), u"9,60"_s);
}

// Each input of the field table, whatever it holds, is judged; an output written with
// the same text is not.
void InterfaceLanguageTest::everyInputOfTheTableIsMarked() {
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    WindowFixture::builtFramingPage(*form); // its fields come after the window's showing
    int inputs = 0, editable = 0;
    for (const calc::FieldInfo &row : calc::fieldTable) {
        // The night page reads its site's angles, zone and profile and marks them itself.
        if (!calc::onNightPage(row.field))
            editable += WindowFixture::edit(*form, row.field)->isReadOnly() ? 0 : 1;
    }
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (calc::onNightPage(row.field))
            continue;
        QLineEdit *field = WindowFixture::edit(*form, row.field);
        const QString before = field->text();
        field->setText(u"1O"_s);
        if (form->fields().isInput(row.field)) {
            ++inputs;
            // A place on the sky has its own reason, and a name no mark at all.
            if (calc::textKind(row.field) == calc::TextKind::Name)
                QCOMPARE(markOf(field), QString());
            else if (calc::textKind(row.field) != calc::TextKind::Number)
                QVERIFY2(markOf(field).startsWith(u"« 1O » ne se lit pas comme une "_s),
                         qPrintable(markOf(field)));
            else
                QCOMPARE(markOf(field), u"« 1O » ne se lit pas comme un nombre : le caractère "
                                        "« O » n'y a pas sa place."_s);
        } else {
            QCOMPARE(markOf(field), QString());
        }
        field->setText(before);
        QCOMPARE(markOf(field), QString());
    }
    QCOMPARE(inputs, editable);
    QVERIFY(inputs > 0);
}

// Only inputs are marked: a field that becomes an output loses its mark, and gets it
// back when it is an input again; no text changes on the way.
void InterfaceLanguageTest::marksFollowTheRoles() {
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    QLineEdit *apparent = WindowFixture::edit(*form, io::apparentSize);
    apparent->setText(u"12 m"_s);
    const QString why = u"« 12 m » ne se lit pas comme un nombre : il contient un espace."_s;
    QCOMPARE(markOf(apparent), why);
    QTest::mouseClick(WindowFixture::radio(*form, calc::mode::imageSizeEntered), Qt::LeftButton);
    QCOMPARE(markOf(apparent), QString());
    QCOMPARE(apparent->text(), u"12 m"_s);
    checkOnlyMarked(*form, {}); // the image size, now the input, is empty: not yet typed
    QTest::mouseClick(WindowFixture::radio(*form, calc::mode::apparentSizeEntered), Qt::LeftButton);
    QCOMPARE(markOf(apparent), why);
    checkOnlyMarked(*form, {io::apparentSize});

    QTest::mouseClick(WindowFixture::radio(*form, calc::mode::focalRatioEntered), Qt::LeftButton);
    QLineEdit *ratio = WindowFixture::edit(*form, io::focalRatio);
    ratio->clear();
    QTest::keyClicks(ratio, u"f/8"_s);
    QCOMPARE(markOf(ratio),
             u"« f/8 » ne se lit pas comme un nombre : le caractère « f » n'y a pas sa place."_s);
    QTest::mouseClick(WindowFixture::radio(*form, calc::mode::focalLengthEntered), Qt::LeftButton);
    QCOMPARE(markOf(ratio), QString());
    QCOMPARE(ratio->text(), u"f/8"_s);
}

// The separators are read afresh: after a change of locale the same texts are judged
// anew.
void InterfaceLanguageTest::marksFollowALocaleChange() {
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    QLineEdit *aperture = WindowFixture::edit(*form, in::aperture);
    aperture->setText(u"12.5"_s);
    QVERIFY(!markOf(aperture).isEmpty());
    checkOnlyMarked(*form, {in::aperture});
    QLocale::setDefault(englishNumbers);
    QEvent change(QEvent::LocaleChange);
    QApplication::sendEvent(form.get(), &change);
    QCOMPARE(markOf(aperture), QString());
    QVERIFY(!markOf(WindowFixture::edit(*form, in::cellWidth)).isEmpty());
    checkOnlyMarked(*form, {in::cellWidth, in::cellHeight});
}

// A screen reader names the mark's button, and reads the reason as its description.
void InterfaceLanguageTest::markButtonIsNamed_data() {
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("mark");
    addBothLanguages("input error",
                     u"Erreur de saisie|« 1O » ne se lit pas comme un nombre : le "
                     "caractère « O » n'y a pas sa place."_s,
                     u"Input error|\u201C1O\u201D does not read as a number: the character "
                     "\u201CO\u201D has no place in it."_s);
}

void InterfaceLanguageTest::markButtonIsNamed() {
    QFETCH(Language, language);
    QFETCH(QString, mark);
    QVERIFY(language::install(language));
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    QLineEdit *aperture = WindowFixture::edit(*form, in::aperture);
    aperture->setText(u"1O"_s);
    QToolButton *button = nullptr;
    for (QToolButton *child : aperture->findChildren<QToolButton *>()) {
        if (child->isVisible())
            button = child;
    }
    QVERIFY(button);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(button);
    QVERIFY(accessible);
    const QString said =
        accessible->text(QAccessible::Name) + u'|' + accessible->text(QAccessible::Description);
    QCOMPARE(said, mark);
    // Another reason, the same name.
    aperture->setText(u"1 0"_s);
    QCOMPARE(accessible->text(QAccessible::Name), mark.section(u'|', 0, 0));
    QVERIFY(accessible->text(QAccessible::Description).contains(u"1 0"_s));
}

namespace {

QImage imageOf(const QIcon &icon, int size) {
    return icon.pixmap(size).toImage().convertToFormat(QImage::Format_ARGB32);
}

} // namespace

// The mark beside a field and the message boxes' icons are the program's own pictures,
// compiled in, so that showing them searches no icon theme; the boxes keep their kind
// of icon for screen readers.
void InterfaceLanguageTest::marksAndMessageBoxesShowTheProgramsPictures() {
    auto form = m_fixture.makeForm();
    showAndActivate(*form);
    QLineEdit *field = WindowFixture::edit(*form, in::aperture);
    field->setText(u"1O"_s);
    QIcon mark;
    for (const QAction *action : field->actions()) {
        if (action->isVisible())
            mark = action->icon();
    }
    QCOMPARE(imageOf(mark, 16), imageOf(art::errorMark(), 16));

    QStyle *const original = QApplication::style();
    const QString originalName = original->name();
    art::installPictureStyle();
    const struct {
        QMessageBox::Icon kind;
        QIcon picture;
    } boxes[] = {{QMessageBox::Critical, art::errorMark()},
                 {QMessageBox::Information, QIcon(art::informationMark())},
                 {QMessageBox::Question, QIcon(art::questionMark())}};
    for (const auto &box : boxes) {
        QMessageBox message(box.kind, u"Vistaplan"_s, u"Texte"_s);
        QCOMPARE(message.icon(), box.kind);
        const int size =
            message.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &message);
        QCOMPARE(message.iconPixmap().toImage().convertToFormat(QImage::Format_ARGB32),
                 imageOf(box.picture, size));
    }
    QApplication::setStyle(originalName);
}

QTEST_MAIN(InterfaceLanguageTest)
#include "tst_interfacelanguage.moc"
