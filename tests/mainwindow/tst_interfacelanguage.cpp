// The real window in both interface languages: a sample of its texts, its messages and
// the About window's.
#include "APropos.h"
#include "AboutDlg.h"
#include "combobox.h"
#include "language.h"
#include "radiogroup.h"
#include "windowfixture.h"

#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

using namespace Qt::StringLiterals;
using calc::Field;
using language::Language;

namespace in = calc::in;

Q_DECLARE_METATYPE(language::Language)

namespace {

void addBothLanguages(const char *name, const QString &french, const QString &english) {
    QTest::newRow((name + " [fr]"_ba).constData()) << Language::French << french;
    QTest::newRow((name + " [en]"_ba).constData()) << Language::English << english;
}

} // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private:
    WindowFixture m_fixture;

private Q_SLOTS:
    void init() { m_fixture.reset(); }
    void cleanup() { language::install(Language::French); }

    void windowTexts_data();
    void windowTexts();
    void errorMessage_data();
    void errorMessage();
    void aboutWindowTexts_data();
    void aboutWindowTexts();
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
    QCOMPARE(m_fixture.errors, QStringList{message.arg(path)});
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

QTEST_MAIN(InterfaceLanguageTest)
#include "tst_interfacelanguage.moc"
