#include "fakewindow.h"
#include "presetlists.h"
#include "testfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using calc::Field;
using calc::Switch;
using presets::Kind;
using presets::PresetLists;
using presets::SettingsError;
using presets::SettingsFile;
using presets::SettingsLocation;

Q_DECLARE_METATYPE(Kind)

namespace {

const QByteArray exampleFile = "[T_Newton 125]\n"
                               "Diametre=125\n"
                               "Occulaire=25\n"
                               "Rapport=0\n"
                               "Focale=1250\n"
                               "[C_Webcam]\n"
                               "CCDLenghtH=5,6\n"
                               "CCDLenghtV=5,6\n"
                               "CCDNumberH=659\n"
                               "CCDNumberV=494\n"
                               "FormatH=640\n"
                               "FormatV=480\n"
                               "[O_Lune]\n"
                               "Visuel=1\n"
                               "Dimension=1800\n"
                               "Mode=0\n"
                               "Objet=3476\n"
                               "[Vistaplan]\n"
                               "Telescope=Newton 125\n"
                               "Capteur=Webcam\n"
                               "Objet=Lune\n";

using Texts = QList<QPair<Field, QString>>;

} // namespace

class TestPresetLists : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;
    QString m_ini;
    std::unique_ptr<FakeWindow> m_window;
    std::unique_ptr<PresetLists> m_lists;

    FakeWindow &window() { return *m_window; }
    PresetLists &lists() { return *m_lists; }

    // The user types or picks a text: the list shows it, then its change handler runs.
    void choose(Kind kind, const QString &text) {
        m_window->setListText(kind, text);
        m_lists->listChanged(kind);
    }
    // A fresh window at its start state, on the same settings file.
    void restart() {
        m_window = std::make_unique<FakeWindow>();
        const QString ini = m_ini;
        m_lists = std::make_unique<PresetLists>(*m_window, [ini] {
            return SettingsLocation{ini, QStringLiteral("Vistaplan")};
        });
    }
    void compareTexts(const Texts &expected) {
        for (const auto &[field, text] : expected)
            QCOMPARE(window().text(field), text);
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("Vistaplan.ini"));
        QFile::remove(m_ini);
        restart();
    }

    void exampleFileLoads() {
        writeBytes(m_ini, exampleFile);
        lists().loadSelections();
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList("Newton 125"));
        QCOMPARE(window().listText(Kind::Telescope), QString("Newton 125"));
        QCOMPARE(window().listText(Kind::Sensor), QString("Webcam"));
        QCOMPARE(window().listText(Kind::Object), QString("Lune"));
        for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object})
            QVERIFY(window().saveEnabled(kind) && window().deleteEnabled(kind));
        // The example holds the start texts: only the final object-mode click runs.
        QCOMPARE(window().takeLog(), QStringList({"RadioGroup1Click", "EditChange"}));
        QCOMPARE(readBytes(m_ini), exampleFile);
    }

    void loadOrder_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("telescope, focal ratio entered")
            << QByteArray("[T_X]\nDiametre=200\nOcculaire=10\nRapport=1\nFocale=5\n")
            << Kind::Telescope
            << QStringList{"Edit111=200",   "EditChange",         "Edit113=10", "EditChange",
                           "RadioButton12", "RadioButton11Click", "Edit122=5",  "EditChange"};
        QTest::newRow("telescope, same texts run nothing")
            << QByteArray("[T_X]\nDiametre=125\nOcculaire=25\nRapport=0\nFocale=1250\n")
            << Kind::Telescope << QStringList();
        QTest::newRow("sensor") << QByteArray(
                                       "[C_X]\nCCDLenghtH=7,4\nCCDLenghtV=7,4\nCCDNumberH=659\n"
                                       "CCDNumberV=494\nFormatH=320\nFormatV=240\n")
                                << Kind::Sensor
                                << QStringList{"Edit211=7,4", "EditChange",  "Edit221=7,4",
                                               "EditChange",  "Edit214=320", "EditChange",
                                               "Edit224=240", "EditChange"};
        QTest::newRow("object changing every mode runs RadioGroup1Click twice")
            << QByteArray("[O_X]\nVisuel=0\nDimension=120\nMode=1\nObjet=2500000\n") << Kind::Object
            << QStringList{"RadioButton32", "RadioButtonClick", "Edit8=120",  "EditChange",
                           "RadioGroup1=1", "RadioGroup1Click", "EditChange", "Edit9=2500000",
                           "EditChange",    "RadioGroup1Click", "EditChange"};
        QTest::newRow("object without keys empties the entered size and Edit9")
            << QByteArray("[O_X]\n") << Kind::Object
            << QStringList{"Edit7=",     "EditChange",       "Edit9=",
                           "EditChange", "RadioGroup1Click", "EditChange"};
    }
    void loadOrder() {
        QFETCH(QByteArray, file);
        QFETCH(Kind, kind);
        QFETCH(QStringList, events);
        writeBytes(m_ini, file);
        FillPresetList(window(), kind, SettingsFile(m_ini));
        choose(kind, QStringLiteral("X"));
        QCOMPARE(window().takeLog(), events);
    }

    void missingKeysLoadDefaults() {
        writeBytes(m_ini, "[T_X]\n[C_X]\n[O_X]\n");
        window().setChecked(Switch::RadioButton12, true);
        window().setChecked(Switch::RadioButton32, true);
        window().setObjectMode(1);
        for (Field field :
             {Field::Edit111, Field::Edit113, Field::Edit121, Field::Edit122, Field::Edit211,
              Field::Edit221, Field::Edit212, Field::Edit222, Field::Edit214, Field::Edit224,
              Field::Edit7, Field::Edit8, Field::Edit9})
            window().preset(field, QStringLiteral("?"));
        lists().loadSelections();
        for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object}) {
            FillPresetList(window(), kind, SettingsFile(m_ini));
            choose(kind, QStringLiteral("X"));
        }
        compareTexts({{Field::Edit111, "125"},
                      {Field::Edit113, "25"},
                      {Field::Edit121, "1250"},
                      {Field::Edit122, "?"},
                      {Field::Edit211, "5,6"},
                      {Field::Edit221, "5,6"},
                      {Field::Edit212, "659"},
                      {Field::Edit222, "494"},
                      {Field::Edit214, "640"},
                      {Field::Edit224, "480"},
                      {Field::Edit7, ""},
                      {Field::Edit8, "?"},
                      {Field::Edit9, ""}});
        QVERIFY(window().isChecked(Switch::RadioButton11));
        QVERIFY(window().isChecked(Switch::RadioButton31));
        QCOMPARE(window().objectMode(), 0);
    }

    void ratioDefault() {
        writeBytes(m_ini, "[T_X]\nRapport=1\n");
        FillPresetList(window(), Kind::Telescope, SettingsFile(m_ini));
        choose(Kind::Telescope, QStringLiteral("X"));
        QCOMPARE(window().text(Field::Edit122), QString("10"));
        QCOMPARE(window().text(Field::Edit121), QString("1250"));
    }

    void objectModeRange_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<int>("mode");
        QTest::newRow("5 is deep sky") << QByteArray("5") << 1;
        QTest::newRow("-3 is no item") << QByteArray("-3") << -1;
        QTest::newRow("-1 is no item") << QByteArray("-1") << -1;
        QTest::newRow("hex 1 is deep sky") << QByteArray("$1") << 1;
        QTest::newRow("a word is planetary") << QByteArray("un") << 0;
    }
    void objectModeRange() {
        QFETCH(QByteArray, stored);
        writeBytes(m_ini, "[O_X]\nMode=" + stored + "\n");
        window().setObjectMode(1);
        FillPresetList(window(), Kind::Object, SettingsFile(m_ini));
        choose(Kind::Object, QStringLiteral("X"));
        QTEST(window().objectMode(), "mode");
    }

    void saveLoadRoundTrip_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Switch>("mode");
        QTest::addColumn<int>("objectMode");
        QTest::addColumn<Texts>("texts");
        QTest::addColumn<QByteArray>("section");
        QTest::newRow("telescope, focal length entered")
            << Kind::Telescope << Switch::RadioButton11 << 0
            << Texts{{Field::Edit111, "203,2"}, {Field::Edit113, "9"}, {Field::Edit121, "2032"}}
            << QByteArray("Diametre=203,2\nOcculaire=9\nRapport=0\nFocale=2032\n");
        QTest::newRow("telescope, focal ratio entered")
            << Kind::Telescope << Switch::RadioButton12 << 0
            << Texts{{Field::Edit111, "80"}, {Field::Edit113, "40"}, {Field::Edit122, "6,25"}}
            << QByteArray("Diametre=80\nOcculaire=40\nRapport=1\nFocale=6,25\n");
        QTest::newRow("sensor")
            << Kind::Sensor << Switch::RadioButton11 << 0
            << Texts{{Field::Edit211, "3,75"}, {Field::Edit221, "3,8"},  {Field::Edit212, "1280"},
                     {Field::Edit222, "960"},  {Field::Edit214, "1280"}, {Field::Edit224, "960"}}
            << QByteArray("CCDLenghtH=3,75\nCCDLenghtV=3,8\nCCDNumberH=1280\nCCDNumberV=960\n"
                          "FormatH=1280\nFormatV=960\n");
        QTest::newRow("object, apparent size, planetary")
            << Kind::Object << Switch::RadioButton31 << 0
            << Texts{{Field::Edit7, "25"}, {Field::Edit9, "6779"}}
            << QByteArray("Visuel=1\nDimension=25\nMode=0\nObjet=6779\n");
        QTest::newRow("object, image size, deep sky")
            << Kind::Object << Switch::RadioButton32 << 1
            << Texts{{Field::Edit8, "340"}, {Field::Edit9, "2,5e6"}}
            << QByteArray("Visuel=0\nDimension=340\nMode=1\nObjet=2,5e6\n");
        QTest::newRow("object, no mode item")
            << Kind::Object << Switch::RadioButton31 << -1
            << Texts{{Field::Edit7, "  pas un nombre "}, {Field::Edit9, ""}}
            << QByteArray("Visuel=1\nDimension=  pas un nombre \nMode=-1\nObjet=\n");
    }
    void saveLoadRoundTrip() {
        QFETCH(Kind, kind);
        QFETCH(Switch, mode);
        QFETCH(int, objectMode);
        QFETCH(Texts, texts);
        QFETCH(QByteArray, section);
        window().setChecked(mode, true);
        window().setObjectMode(objectMode);
        for (const auto &[field, text] : texts)
            window().setText(field, text);
        window().setListText(kind, QStringLiteral("Mon préréglage"));
        window().takeLog();
        lists().save(kind);
        QCOMPARE(window().takeLog(), QStringList()); // a save reloads nothing
        QCOMPARE(window().listEntries(kind), QStringList("Mon préréglage"));
        QCOMPARE(window().listText(kind), QString("Mon préréglage"));
        const char *prefix = kind == Kind::Telescope ? "T_" : kind == Kind::Sensor ? "C_" : "O_";
        QCOMPARE(readBytes(m_ini), "[" + QByteArray(prefix) + "Mon préréglage]\n" + section);

        lists().saveSelections();
        restart();
        lists().loadSelections();
        QCOMPARE(window().listText(kind), QString("Mon préréglage"));
        compareTexts(texts);
        QVERIFY(window().isChecked(mode));
        if (kind == Kind::Object)
            QCOMPARE(window().objectMode(), objectMode);
    }

    void saveReplacesWholeSection() {
        writeBytes(m_ini, "[Autre]\nA=1\n[C_Webcam]\nFormatH=1\nManuel=oui\n[Fin]\n");
        window().setListText(Kind::Sensor, QStringLiteral("Webcam"));
        lists().save(Kind::Sensor);
        QCOMPARE(readBytes(m_ini), QByteArray("[Autre]\nA=1\n[Fin]\n[C_Webcam]\nCCDLenghtH=5,6\n"
                                              "CCDLenghtV=5,6\nCCDNumberH=659\nCCDNumberV=494\n"
                                              "FormatH=640\nFormatV=480\n"));
    }

    // A file brought from Windows: ANSI code page, CRLF, no final line end.
    void windowsFileLoadsAndStaysWindows() {
        const QByteArray original = "[O_Lune \xE9toil\xE9\x65]\r\nObjet=3476 km \xB5\r\n"
                                    "[Vistaplan]\r\nObjet=Lune \xE9toil\xE9\x65";
        writeBytes(m_ini, original);
        lists().loadSelections();
        QCOMPARE(window().listEntries(Kind::Object), QStringList("Lune étoilée"));
        QCOMPARE(window().listText(Kind::Object), QString("Lune étoilée"));
        QCOMPARE(window().text(Field::Edit9), QString("3476 km µ"));
        lists().save(Kind::Object);
        lists().saveSelections();
        QCOMPARE(readBytes(m_ini), QByteArray("[Vistaplan]\r\nObjet=Lune \xE9toil\xE9\x65\r\n"
                                              "Telescope=\r\nCapteur=\r\n"
                                              "[O_Lune \xE9toil\xE9\x65]\r\nVisuel=1\r\n"
                                              "Dimension=\r\nMode=0\r\nObjet=3476 km \xB5"));
    }

    void typingLetterByLetter() {
        writeBytes(m_ini, "[T_C8 XLT]\nDiametre=203\n[T_C8]\nDiametre=200\n");
        lists().loadSelections();
        window().takeLog();
        const QString name = QStringLiteral("C8 XLT");
        QStringList loads;
        for (qsizetype length = 1; length <= name.size(); ++length) {
            choose(Kind::Telescope, name.left(length));
            if (!window().takeLog().isEmpty())
                loads << name.left(length) + u':' + window().text(Field::Edit111);
        }
        QCOMPARE(loads, QStringList({"C8:200", "C8 XLT:203"}));
        QVERIFY(window().saveEnabled(Kind::Telescope) && window().deleteEnabled(Kind::Telescope));
    }

    void onlyExactNamesLoad_data() {
        QTest::addColumn<QString>("typed");
        QTest::newRow("other case") << "c8";
        QTest::newRow("trailing blank") << "C8 ";
        QTest::newRow("leading blank") << " C8";
        QTest::newRow("unknown") << "Dobson";
    }
    void onlyExactNamesLoad() {
        QFETCH(QString, typed);
        writeBytes(m_ini, "[T_C8]\nDiametre=200\n");
        lists().loadSelections();
        choose(Kind::Telescope, typed);
        QCOMPARE(window().takeLog(), QStringList());
        QVERIFY(window().saveEnabled(Kind::Telescope) && window().deleteEnabled(Kind::Telescope));
    }

    void deleteThenEmptyNamedPreset() {
        writeBytes(m_ini, "[O_Lune]\nObjet=3476\n[O_Mars]\nObjet=6779\n");
        lists().loadSelections();
        choose(Kind::Object, QStringLiteral("Mars"));
        window().takeLog();
        lists().remove(Kind::Object);
        QCOMPARE(readBytes(m_ini), QByteArray("[O_Lune]\nObjet=3476\n"));
        QCOMPARE(window().listEntries(Kind::Object), QStringList("Lune"));
        QCOMPARE(window().listText(Kind::Object), QString());
        QVERIFY(window().saveEnabled(Kind::Object) && window().deleteEnabled(Kind::Object));
        QCOMPARE(window().takeLog(), QStringList());
        QCOMPARE(window().text(Field::Edit9), QString("6779"));

        lists().save(Kind::Object); // the empty name: the prefix alone
        QCOMPARE(window().listEntries(Kind::Object), QStringList({"", "Lune"}));
        QVERIFY(readBytes(m_ini).contains("\n[O_]\nVisuel=1\n"));
        choose(Kind::Object, QString());
        QCOMPARE(window().takeLog(), QStringList());
        QVERIFY(!window().saveEnabled(Kind::Object) && !window().deleteEnabled(Kind::Object));
    }

    void deleteUnknownNameOnlyEmptiesText() {
        window().setListText(Kind::Sensor, QStringLiteral("Inconnu"));
        lists().remove(Kind::Sensor);
        QCOMPARE(window().listText(Kind::Sensor), QString());
        QVERIFY(!QFile::exists(m_ini));
    }

    void noFile() {
        lists().loadSelections();
        for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object}) {
            QCOMPARE(window().listEntries(kind), QStringList());
            QCOMPARE(window().listText(kind), QString());
            QVERIFY(!window().saveEnabled(kind) && !window().deleteEnabled(kind));
        }
        QCOMPARE(window().takeLog(), QStringList());
        QVERIFY(!QFile::exists(m_ini));
        lists().saveSelections();
        QCOMPARE(readBytes(m_ini), QByteArray("[Vistaplan]\nTelescope=\nCapteur=\nObjet=\n"));
    }

    void rememberedNameWithoutSection() {
        writeBytes(m_ini, "[Vistaplan]\nTelescope=Disparu\n[T_Autre]\nDiametre=1\n");
        lists().loadSelections();
        QCOMPARE(window().listText(Kind::Telescope), QString("Disparu"));
        QVERIFY(window().saveEnabled(Kind::Telescope) && window().deleteEnabled(Kind::Telescope));
        QCOMPARE(window().takeLog(), QStringList());
    }

    void protectedFile() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n[Vistaplan]\nTelescope=Newton\n";
        writeBytes(m_ini, original);
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::ReadGroup);
        lists().loadSelections();
        QCOMPARE(window().listText(Kind::Telescope), QString("Newton"));
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList("Newton"));
        QVERIFY(window().saveEnabled(Kind::Telescope) && !window().saveEnabled(Kind::Sensor));
        QCOMPARE(window().takeLog(), QStringList());
        lists().save(Kind::Telescope);
        window().setListText(Kind::Sensor, QStringLiteral("Webcam"));
        lists().saveSelections();
        lists().remove(Kind::Telescope);
        QCOMPARE(window().listText(Kind::Telescope), QString("Newton"));
        QCOMPARE(readBytes(m_ini), original);
    }

    void failedSaveKeepsFileAndList() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n";
        writeBytes(m_ini, original);
        lists().loadSelections();
        window().setListText(Kind::Telescope, QStringLiteral("Dobson"));
        try {
            const FileSizeLimit limit(original.size());
            lists().save(Kind::Telescope);
            QFAIL("the save was reported as done");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Ne peut écrire dans ") + m_ini);
        }
        QCOMPARE(readBytes(m_ini), original);
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList("Newton"));
    }

    void unwritableLocation() {
        writeBytes(m_dir.filePath("fichier"), "x");
        const QString path = m_dir.filePath("fichier/Vistaplan.ini");
        PresetLists lists(window(), [path] { return SettingsLocation{path, "Vistaplan"}; });
        lists.loadSelections();
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists.saveSelections());
        window().setListText(Kind::Object, "Lune");
        try {
            lists.remove(Kind::Object);
        } catch (const SettingsError &) {
            QFAIL("deleting from a missing file wrote nothing and cannot fail");
        }
        window().setListText(Kind::Object, "Lune");
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists.save(Kind::Object));
        QCOMPARE(window().listText(Kind::Object), QString("Lune"));
    }

    void nameWithLineBreakRefused() {
        writeBytes(m_ini, exampleFile);
        window().setListText(Kind::Sensor, QStringLiteral("Web\ncam"));
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists().save(Kind::Sensor));
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists().saveSelections());
        QCOMPARE(readBytes(m_ini), exampleFile);
    }
};

int runPresetListsTests(int argc, char **argv) {
    TestPresetLists test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_presetlists.moc"
