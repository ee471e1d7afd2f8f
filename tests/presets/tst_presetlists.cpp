// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fakewindow.h"
#include "presets/presetlists.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

using calc::Field;
using calc::Switch;
using presets::Kind;
using presets::PresetLists;
using presets::SettingsError;
using presets::SettingsFile;
using presets::SettingsLocation;

namespace in = calc::in;
namespace io = calc::io;
namespace mode = calc::mode;
namespace site = calc::site;

Q_DECLARE_METATYPE(Kind)
Q_DECLARE_METATYPE(QLocale)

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
        QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
        QVERIFY(m_dir.isValid());
        m_ini = m_dir.filePath(QStringLiteral("Vistaplan.ini"));
        // Windows removes no read-only file (protectedFile leaves one).
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::WriteOwner);
        QFile::remove(m_ini);
        restart();
    }

    void exampleFileLoads() {
        writeBytes(m_ini, exampleFile);
        lists().loadSelections();
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList(u"Newton 125"_s));
        QCOMPARE(window().listText(Kind::Telescope), u"Newton 125"_s);
        QCOMPARE(window().listText(Kind::Sensor), u"Webcam"_s);
        QCOMPARE(window().listText(Kind::Object), u"Lune"_s);
        for (Kind kind : {Kind::Telescope, Kind::Sensor, Kind::Object})
            QVERIFY(window().saveEnabled(kind) && window().deleteEnabled(kind));
        // The file names no site: that list stays empty.
        QVERIFY(window().listText(Kind::Site).isEmpty());
        QVERIFY(!window().saveEnabled(Kind::Site));
        // Nor an eyepiece: that list stays empty, and loading one sets nothing.
        QVERIFY(window().listEntries(Kind::Eyepiece).isEmpty());
        QVERIFY(window().listText(Kind::Eyepiece).isEmpty());
        QVERIFY(!window().saveEnabled(Kind::Eyepiece));
        // The example holds the start texts: only the final object-mode click runs.
        QCOMPARE(window().takeLog(), QStringList({u"RadioGroup1Click"_s, u"EditChange"_s}));
        QCOMPARE(readBytes(m_ini), exampleFile);
    }

    void loadOrder_data() {
        QTest::addColumn<QByteArray>("file");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<QStringList>("events");
        QTest::newRow("telescope, focal ratio entered")
            << QByteArray("[T_X]\nDiametre=200\nOcculaire=10\nRapport=1\nFocale=5\n")
            << Kind::Telescope
            << QStringList{u"Edit111=200"_s, u"EditChange"_s,    u"Edit113=10"_s,
                           u"EditChange"_s,  u"RadioButton12"_s, u"RadioButton11Click"_s,
                           u"Edit122=5"_s,   u"EditChange"_s};
        QTest::newRow("telescope, the framing keys last")
            << QByteArray("[T_X]\nChampOculaire=82\nBarlow=0,8\nDiametre=80\n") << Kind::Telescope
            << QStringList{u"Edit111=80"_s, u"EditChange"_s, u"Edit301=0,8"_s,
                           u"EditChange"_s, u"Edit302=82"_s, u"EditChange"_s};
        QTest::newRow("sensor, binning last")
            << QByteArray("[C_X]\nBinning=2\nFormatH=320\n") << Kind::Sensor
            << QStringList{u"Edit214=320"_s, u"EditChange"_s, u"Edit303=2"_s, u"EditChange"_s};
        QTest::newRow("telescope, same texts run nothing")
            << QByteArray("[T_X]\nDiametre=125\nOcculaire=25\nRapport=0\nFocale=1250\n")
            << Kind::Telescope << QStringList();
        QTest::newRow("sensor") << QByteArray(
                                       "[C_X]\nCCDLenghtH=7,4\nCCDLenghtV=7,4\nCCDNumberH=659\n"
                                       "CCDNumberV=494\nFormatH=320\nFormatV=240\n")
                                << Kind::Sensor
                                << QStringList{u"Edit211=7,4"_s, u"EditChange"_s,  u"Edit221=7,4"_s,
                                               u"EditChange"_s,  u"Edit214=320"_s, u"EditChange"_s,
                                               u"Edit224=240"_s, u"EditChange"_s};
        QTest::newRow("object changing every mode runs RadioGroup1Click twice")
            << QByteArray("[O_X]\nVisuel=0\nDimension=120\nMode=1\nObjet=2500000\n") << Kind::Object
            << QStringList{u"RadioButton32"_s,    u"RadioButtonClick"_s, u"Edit8=120"_s,
                           u"EditChange"_s,       u"RadioGroup1=1"_s,    u"RadioGroup1Click"_s,
                           u"EditChange"_s,       u"Edit9=2500000"_s,    u"EditChange"_s,
                           u"RadioGroup1Click"_s, u"EditChange"_s};
        QTest::newRow("object without keys empties the entered size and Edit9")
            << QByteArray("[O_X]\n") << Kind::Object
            << QStringList{u"Edit7="_s,     u"EditChange"_s,       u"Edit9="_s,
                           u"EditChange"_s, u"RadioGroup1Click"_s, u"EditChange"_s};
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
        window().setChecked(mode::focalRatioEntered, true);
        window().setChecked(mode::imageSizeEntered, true);
        window().setObjectMode(1);
        for (const calc::FieldInfo &row : calc::fieldTable) {
            if (row.role.kind != calc::RoleRule::Kind::AlwaysOutput)
                window().preset(row.field, QStringLiteral("?"));
        }
        lists().loadSelections();
        for (Kind kind : presets::allKinds()) {
            FillPresetList(window(), kind, SettingsFile(m_ini));
            choose(kind, QStringLiteral("X"));
        }
        compareTexts({{in::aperture, u"125"_s},
                      {in::eyepieceFocalLength, u"25"_s},
                      {io::focalLength, u"1250"_s},
                      {io::focalRatio, u"?"_s},
                      {in::cellWidth, u"5,6"_s},
                      {in::cellHeight, u"5,6"_s},
                      {in::cellsAcross, u"659"_s},
                      {in::cellsDown, u"494"_s},
                      {in::captureWidth, u"640"_s},
                      {in::captureHeight, u"480"_s},
                      {io::apparentSize, u""_s},
                      {io::imageSize, u"?"_s},
                      {in::objectDiameterOrDistance, u""_s},
                      {in::focalFactor, u"1"_s},
                      {in::apparentField, u"52"_s},
                      {in::binning, u"1"_s},
                      {in::seeing, u"2,5"_s}});
        QVERIFY(window().isChecked(mode::focalLengthEntered));
        QVERIFY(window().isChecked(mode::apparentSizeEntered));
        QCOMPARE(window().objectMode(), 0);
    }

    void ratioDefault() {
        writeBytes(m_ini, "[T_X]\nRapport=1\n");
        FillPresetList(window(), Kind::Telescope, SettingsFile(m_ini));
        choose(Kind::Telescope, QStringLiteral("X"));
        QCOMPARE(window().text(io::focalRatio), u"10"_s);
        QCOMPARE(window().text(io::focalLength), u"1250"_s);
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
            << Kind::Telescope << mode::focalLengthEntered << 0
            << Texts{{in::aperture, u"203,2"_s},
                     {in::eyepieceFocalLength, u"9"_s},
                     {io::focalLength, u"2032"_s},
                     {in::focalFactor, u"0,63"_s},
                     {in::apparentField, u"82"_s}}
            << QByteArray("Diametre=203,2\nOcculaire=9\nRapport=0\nFocale=2032\nBarlow=0,63\n"
                          "ChampOculaire=82\n");
        QTest::newRow("telescope, focal ratio entered")
            << Kind::Telescope << mode::focalRatioEntered << 0
            << Texts{{in::aperture, u"80"_s},
                     {in::eyepieceFocalLength, u"40"_s},
                     {io::focalRatio, u"6,25"_s}}
            << QByteArray("Diametre=80\nOcculaire=40\nRapport=1\nFocale=6,25\nBarlow=1\n"
                          "ChampOculaire=52\n");
        QTest::newRow("sensor")
            << Kind::Sensor << mode::focalLengthEntered << 0
            << Texts{{in::cellWidth, u"3,75"_s},    {in::cellHeight, u"3,8"_s},
                     {in::cellsAcross, u"1280"_s},  {in::cellsDown, u"960"_s},
                     {in::captureWidth, u"1280"_s}, {in::captureHeight, u"960"_s},
                     {in::binning, u"2"_s}}
            << QByteArray("CCDLenghtH=3,75\nCCDLenghtV=3,8\nCCDNumberH=1280\nCCDNumberV=960\n"
                          "FormatH=1280\nFormatV=960\nBinning=2\n");
        QTest::newRow("object, apparent size, planetary")
            << Kind::Object << mode::apparentSizeEntered << 0
            << Texts{{io::apparentSize, u"25"_s}, {in::objectDiameterOrDistance, u"6779"_s}}
            << QByteArray(
                   "Visuel=1\nDimension=25\nMode=0\nObjet=6779\n"
                   "AscensionDroite=\nDeclinaison=\nPetitAxe=\nAnglePosition=\nCatalogue=\n");
        QTest::newRow("object, image size, deep sky")
            << Kind::Object << mode::imageSizeEntered << 1
            << Texts{{io::imageSize, u"340"_s}, {in::objectDiameterOrDistance, u"2,5e6"_s}}
            << QByteArray(
                   "Visuel=0\nDimension=340\nMode=1\nObjet=2,5e6\n"
                   "AscensionDroite=\nDeclinaison=\nPetitAxe=\nAnglePosition=\nCatalogue=\n");
        QTest::newRow("eyepiece, field stop unknown")
            << Kind::Eyepiece << mode::focalLengthEntered << 0
            << Texts{{in::eyepieceFocalLength, u"13"_s}, {in::apparentField, u"82"_s}}
            << QByteArray("Occulaire=13\nChampOculaire=82\n");
        QTest::newRow("object, no mode item")
            << Kind::Object << mode::apparentSizeEntered << -1
            << Texts{{io::apparentSize, u"  pas un nombre "_s},
                     {in::objectDiameterOrDistance, u""_s}}
            << QByteArray(
                   "Visuel=1\nDimension=  pas un nombre \nMode=-1\nObjet=\n"
                   "AscensionDroite=\nDeclinaison=\nPetitAxe=\nAnglePosition=\nCatalogue=\n");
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
        QCOMPARE(window().listEntries(kind), QStringList(u"Mon préréglage"_s));
        QCOMPARE(window().listText(kind), u"Mon préréglage"_s);
        QCOMPARE(readBytes(m_ini),
                 "[" + presets::prefix(kind).toUtf8() + "Mon préréglage]\n" + section);

        lists().saveSelections();
        restart();
        lists().loadSelections();
        QCOMPARE(window().listText(kind), u"Mon préréglage"_s);
        compareTexts(texts);
        QVERIFY(window().isChecked(mode));
        if (kind == Kind::Object)
            QCOMPARE(window().objectMode(), objectMode);
    }

    // An eyepiece loads its focal length into the telescope page's field and its apparent
    // field into the framing page's, after the telescope (the eyepiece chosen last
    // stands); a missing key reads as the start text, the field stop goes nowhere.
    void eyepieceLoadsAfterTheTelescope() {
        writeBytes(m_ini, "[T_Newton]\nDiametre=200\nOcculaire=25\nRapport=0\nFocale=1000\n"
                          "ChampOculaire=52\n[E_Nagler 13]\nOcculaire=13\nChampOculaire=82\n"
                          "DiaphragmeDeChamp=17,6\n[E_Sans champ]\nOcculaire=6\n"
                          "[Vistaplan]\nTelescope=Newton\nOculaire=Nagler 13\n");
        lists().loadSelections();
        QCOMPARE(window().listEntries(Kind::Eyepiece),
                 (QStringList{u"Nagler 13"_s, u"Sans champ"_s}));
        QCOMPARE(window().listText(Kind::Eyepiece), u"Nagler 13"_s);
        QVERIFY(window().saveEnabled(Kind::Eyepiece) && window().deleteEnabled(Kind::Eyepiece));
        QCOMPARE(window().takeLog(),
                 QStringList({u"Edit111=200"_s, u"EditChange"_s, u"Edit121=1000"_s, u"EditChange"_s,
                              u"Edit113=13"_s, u"EditChange"_s, u"Edit302=82"_s, u"EditChange"_s}));
        choose(Kind::Eyepiece, u"Sans champ"_s);
        compareTexts({{in::eyepieceFocalLength, u"6"_s}, {in::apparentField, u"52"_s}});
    }

    // Saving what was loaded keeps the field stop, which no field shows; a new name has
    // none, and no line for it.
    void eyepieceSaveKeepsTheFieldStop() {
        const QByteArray nagler = "[E_Nagler 13]\nOcculaire=13\nChampOculaire=82\n"
                                  "DiaphragmeDeChamp=17,6\n";
        writeBytes(m_ini, nagler);
        lists().loadSelections();
        choose(Kind::Eyepiece, u"Nagler 13"_s);
        window().setText(in::apparentField, u"80"_s);
        lists().save(Kind::Eyepiece);
        QCOMPARE(readBytes(m_ini), QByteArray("[E_Nagler 13]\nOcculaire=13\nChampOculaire=80\n"
                                              "DiaphragmeDeChamp=17,6\n"));
        window().setListText(Kind::Eyepiece, u"Copie"_s);
        lists().save(Kind::Eyepiece);
        QVERIFY(readBytes(m_ini).endsWith("[E_Copie]\nOcculaire=13\nChampOculaire=80\n"));
        QCOMPARE(window().listEntries(Kind::Eyepiece), (QStringList{u"Copie"_s, u"Nagler 13"_s}));
    }

    // The seeing is the user's own setting: stored at close after the lists' texts, read
    // at start after the presets they name.
    void seeingIsKeptInTheSelectionSection() {
        writeBytes(m_ini, "[T_Newton]\nDiametre=200\n");
        window().preset(in::seeing, u"3,2"_s);
        window().setListText(Kind::Telescope, u"Newton"_s);
        lists().saveSelections();
        QCOMPARE(readBytes(m_ini),
                 QByteArray("[T_Newton]\nDiametre=200\n[Vistaplan]\n"
                            "Telescope=Newton\nCapteur=\nObjet=\nSite=\nOculaire=\nListe=\n"
                            "Seeing=3,2\nAngleCamera=0\nRecouvrement=20\n"));
        restart();
        lists().loadSelections();
        QCOMPARE(window().takeLog(), QStringList({u"Edit111=200"_s, u"EditChange"_s,
                                                  u"Edit304=3,2"_s, u"EditChange"_s}));
    }

    // A file from before the framing page: its keys are missing and read as the start
    // texts, numbers with the user's decimal separator.
    void missingFramingKeysFollowTheLocale_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("seeing");
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France) << u"2,5"_s;
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << u"2.5"_s;
    }
    void missingFramingKeysFollowTheLocale() {
        QFETCH(QLocale, locale);
        QFETCH(QString, seeing);
        QLocale::setDefault(locale);
        restart();
        QCOMPARE(window().text(in::seeing), seeing); // the window's own start text
        writeBytes(m_ini, "[T_X]\nDiametre=200\n[C_X]\nFormatH=320\n[Vistaplan]\nTelescope=X\n"
                          "Capteur=X\n");
        for (const calc::Field field :
             {in::focalFactor, in::apparentField, in::binning, in::seeing})
            window().preset(field, QStringLiteral("?"));
        lists().loadSelections();
        compareTexts({{in::focalFactor, u"1"_s},
                      {in::apparentField, u"52"_s},
                      {in::binning, u"1"_s},
                      {in::seeing, seeing}});
    }

    // A reader that knows only the keys the program had before the framing page (it
    // reads each key by name and skips the others) finds all of them in a file written
    // now, with their values, first in their sections and in their order.
    void fileWrittenNowServesAnEarlierReader() {
        const Texts texts = {
            {in::aperture, u"203"_s},       {in::eyepieceFocalLength, u"9"_s},
            {io::focalLength, u"2032"_s},   {in::focalFactor, u"2"_s},
            {in::apparentField, u"68"_s},   {in::cellWidth, u"2,9"_s},
            {in::cellHeight, u"2,9"_s},     {in::cellsAcross, u"1920"_s},
            {in::cellsDown, u"1080"_s},     {in::captureWidth, u"1920"_s},
            {in::captureHeight, u"1080"_s}, {in::binning, u"2"_s},
            {io::apparentSize, u"1865"_s},  {in::objectDiameterOrDistance, u"3476"_s},
            {in::seeing, u"1,8"_s}};
        for (const auto &[field, text] : texts)
            window().setText(field, text);
        for (Kind kind : presets::allKinds()) {
            window().setListText(kind, u"X"_s);
            lists().save(kind);
        }
        lists().saveSelections();

        struct Section {
            QString name;
            QStringList keys;
            QStringList values;
        };
        const Section earlier[] = {
            {u"T_X"_s,
             {u"Diametre"_s, u"Occulaire"_s, u"Rapport"_s, u"Focale"_s},
             {u"203"_s, u"9"_s, u"0"_s, u"2032"_s}},
            {u"C_X"_s,
             {u"CCDLenghtH"_s, u"CCDLenghtV"_s, u"CCDNumberH"_s, u"CCDNumberV"_s, u"FormatH"_s,
              u"FormatV"_s},
             {u"2,9"_s, u"2,9"_s, u"1920"_s, u"1080"_s, u"1920"_s, u"1080"_s}},
            {u"O_X"_s,
             {u"Visuel"_s, u"Dimension"_s, u"Mode"_s, u"Objet"_s},
             {u"1"_s, u"1865"_s, u"0"_s, u"3476"_s}},
            {u"Vistaplan"_s, {u"Telescope"_s, u"Capteur"_s, u"Objet"_s}, {u"X"_s, u"X"_s, u"X"_s}},
        };
        const SettingsFile file(m_ini);
        const QStringList lines = QString::fromUtf8(readBytes(m_ini)).split(u'\n');
        for (const Section &section : earlier) {
            const qsizetype start = lines.indexOf(u'[' + section.name + u']');
            QVERIFY2(start >= 0, qPrintable(section.name));
            QStringList keys;
            for (const QString &line : lines.sliced(start + 1, section.keys.size()))
                keys << line.section(u'=', 0, 0);
            QCOMPARE(keys, section.keys);
            for (qsizetype i = 0; i < section.keys.size(); ++i)
                QCOMPARE(file.readText(section.name, section.keys[i], u"?"_s), section.values[i]);
        }
        // And this program reads it all back.
        restart();
        lists().loadSelections();
        compareTexts(texts);
    }

    void saveReplacesWholeSection() {
        writeBytes(m_ini, "[Autre]\nA=1\n[C_Webcam]\nFormatH=1\nManuel=oui\n[Fin]\n");
        window().setListText(Kind::Sensor, QStringLiteral("Webcam"));
        lists().save(Kind::Sensor);
        QCOMPARE(readBytes(m_ini), QByteArray("[Autre]\nA=1\n[Fin]\n[C_Webcam]\nCCDLenghtH=5,6\n"
                                              "CCDLenghtV=5,6\nCCDNumberH=659\nCCDNumberV=494\n"
                                              "FormatH=640\nFormatV=480\nBinning=1\n"));
    }

    // A file brought from Windows: ANSI code page, CRLF, no final line end.
    void windowsFileLoadsAndStaysWindows() {
        const QByteArray original = "[O_Lune \xE9toil\xE9\x65]\r\nObjet=3476 km \xB5\r\n"
                                    "[Vistaplan]\r\nObjet=Lune \xE9toil\xE9\x65";
        writeBytes(m_ini, original);
        lists().loadSelections();
        QCOMPARE(window().listEntries(Kind::Object), QStringList(u"Lune étoilée"_s));
        QCOMPARE(window().listText(Kind::Object), u"Lune étoilée"_s);
        QCOMPARE(window().text(in::objectDiameterOrDistance), u"3476 km µ"_s);
        lists().save(Kind::Object);
        lists().saveSelections();
        QCOMPARE(
            readBytes(m_ini),
            QByteArray("[Vistaplan]\r\nObjet=Lune \xE9toil\xE9\x65\r\n"
                       "Telescope=\r\nCapteur=\r\nSite=\r\nOculaire=\r\nListe=\r\nSeeing=2,5\r\n"
                       "AngleCamera=0\r\nRecouvrement=20\r\n"
                       "[O_Lune \xE9toil\xE9\x65]\r\nVisuel=1\r\n"
                       "Dimension=\r\nMode=0\r\nObjet=3476 km \xB5\r\n"
                       "AscensionDroite=\r\nDeclinaison=\r\nPetitAxe=\r\n"
                       "AnglePosition=\r\nCatalogue="));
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
                loads << name.left(length) + u':' + window().text(in::aperture);
        }
        QCOMPARE(loads, QStringList({u"C8:200"_s, u"C8 XLT:203"_s}));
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
        writeBytes(m_ini,
                   "[O_Lune]\nObjet=3476\n[O_Mars]\nObjet=6779\n"
                   "AscensionDroite=\nDeclinaison=\nPetitAxe=\nAnglePosition=\nCatalogue=\n");
        lists().loadSelections();
        choose(Kind::Object, QStringLiteral("Mars"));
        window().takeLog();
        lists().remove(Kind::Object);
        QCOMPARE(readBytes(m_ini), QByteArray("[O_Lune]\nObjet=3476\n"));
        QCOMPARE(window().listEntries(Kind::Object), QStringList(u"Lune"_s));
        QCOMPARE(window().listText(Kind::Object), QString());
        QVERIFY(window().saveEnabled(Kind::Object) && window().deleteEnabled(Kind::Object));
        QCOMPARE(window().takeLog(), QStringList());
        QCOMPARE(window().text(in::objectDiameterOrDistance), u"6779"_s);

        lists().save(Kind::Object); // the empty name: the prefix alone
        QCOMPARE(window().listEntries(Kind::Object), QStringList({u""_s, u"Lune"_s}));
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
        for (Kind kind : presets::allKinds()) {
            QCOMPARE(window().listEntries(kind), QStringList());
            QCOMPARE(window().listText(kind), QString());
            QVERIFY(!window().saveEnabled(kind) && !window().deleteEnabled(kind));
        }
        QCOMPARE(window().takeLog(), QStringList());
        QVERIFY(!QFile::exists(m_ini));
        lists().saveSelections();
        QCOMPARE(
            readBytes(m_ini),
            QByteArray(
                "[Vistaplan]\nTelescope=\nCapteur=\nObjet=\nSite=\nOculaire=\nListe=\nSeeing=2,5\n"
                "AngleCamera=0\nRecouvrement=20\n"));
    }

    void rememberedNameWithoutSection() {
        writeBytes(m_ini, "[Vistaplan]\nTelescope=Disparu\n[T_Autre]\nDiametre=1\n");
        lists().loadSelections();
        QCOMPARE(window().listText(Kind::Telescope), u"Disparu"_s);
        QVERIFY(window().saveEnabled(Kind::Telescope) && window().deleteEnabled(Kind::Telescope));
        QCOMPARE(window().takeLog(), QStringList());
    }

    void protectedFile() {
        const QByteArray original = "[T_Newton]\nDiametre=200\n[Vistaplan]\nTelescope=Newton\n";
        writeBytes(m_ini, original);
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::ReadGroup);
        lists().loadSelections();
        QCOMPARE(window().listText(Kind::Telescope), u"Newton"_s);
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList(u"Newton"_s));
        QVERIFY(window().saveEnabled(Kind::Telescope) && !window().saveEnabled(Kind::Sensor));
        QCOMPARE(window().takeLog(), QStringList());
        lists().save(Kind::Telescope);
        window().setListText(Kind::Sensor, QStringLiteral("Webcam"));
        lists().saveSelections();
        lists().remove(Kind::Telescope);
        QCOMPARE(window().listText(Kind::Telescope), u"Newton"_s);
        QCOMPARE(readBytes(m_ini), original);
    }

    // With a read-only file a site or an eyepiece does not load, save or delete, and says
    // why, at start too; a telescope's list stays silent, as it always was.
    void protectedFileSaysWhyForLaterKinds_data() {
        QTest::addColumn<Kind>("kind");
        QTest::newRow("site") << Kind::Site;
        QTest::newRow("eyepiece") << Kind::Eyepiece;
    }
    void protectedFileSaysWhyForLaterKinds() {
        QFETCH(Kind, kind);
        const QString section = presets::prefix(kind) + u"Maison"_s;
        const QByteArray original = "[" + section.toUtf8() + "]\nHauteurMin=20\nOcculaire=9\n" +
                                    "[Vistaplan]\n" + presets::selectionKey(kind).toUtf8() +
                                    "=Maison\nTelescope=Newton\n[T_Newton]\nDiametre=200\n";
        writeBytes(m_ini, original);
        QFile::setPermissions(m_ini, QFile::ReadOwner | QFile::ReadGroup);
        const auto refusal = [this](const char *what) {
            return u"« Maison » n'est pas "_s + QString::fromUtf8(what) +
                   u" : le fichier de réglages "_s + QDir::toNativeSeparators(m_ini) +
                   u" est en lecture seule."_s;
        };
        try {
            lists().loadSelections();
            QFAIL("the start said nothing");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), refusal("chargé"));
        }
        QCOMPARE(window().listText(kind), u"Maison"_s);
        QCOMPARE(window().takeLog(), QStringList());
        const auto said = [](const std::function<void()> &action) {
            try {
                action();
            } catch (const SettingsError &error) {
                return error.message();
            }
            return QString();
        };
        QCOMPARE(said([&] { lists().listChanged(kind); }), refusal("chargé"));
        QCOMPARE(said([&] { lists().save(kind); }), refusal("enregistré"));
        QCOMPARE(said([&] { lists().remove(kind); }), refusal("supprimé"));
        QCOMPARE(said([&] { lists().listChanged(Kind::Telescope); }), QString());
        QCOMPARE(said([&] { lists().save(Kind::Telescope); }), QString());
        QCOMPARE(window().takeLog(), QStringList());
        QCOMPARE(window().listText(kind), u"Maison"_s);
        QCOMPARE(readBytes(m_ini), original);
    }

    // A settings file that is not text: a message at start names it and says why; the
    // lists come up empty, and nothing is written to it while the window lives.
    void settingsFileThatIsNotText_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("why");
        const QByteArray utf16 = QByteArray::fromRawData(
            reinterpret_cast<const char *>(u"[T_Newton]\nDiametre=200\n"), 2 * 24);
        QTest::newRow("UTF-16 with a byte order mark") << "\xFF\xFE" + utf16 << u"UTF-16"_s;
        QTest::newRow("UTF-16 without a byte order mark") << utf16 << u"UTF-16"_s;
        QTest::newRow("binary") << QByteArray("\x7F"
                                              "ELF\x02\x01\x01\0\0\0[T_A]\nDiametre=1\n",
                                              27)
                                << u"pas un fichier texte"_s;
    }
    void settingsFileThatIsNotText() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, why);
        writeBytes(m_ini, bytes);
        try {
            lists().loadSelections();
            QFAIL("the start said nothing");
        } catch (const SettingsError &error) {
            QVERIFY2(error.message().contains(QDir::toNativeSeparators(m_ini)) &&
                         error.message().contains(why),
                     qPrintable(error.message()));
        }
        for (Kind kind : presets::allKinds()) {
            QCOMPARE(window().listEntries(kind), QStringList());
            QCOMPARE(window().listText(kind), QString());
        }
        window().setListText(Kind::Telescope, u"Dobson"_s);
        lists().save(Kind::Telescope);
        lists().saveSelections();
        QCOMPARE(readBytes(m_ini), bytes);
    }

    void failedSaveKeepsFileAndList() {
        SKIP_WITHOUT_FILE_SIZE_LIMIT();
        const QByteArray original = "[T_Newton]\nDiametre=200\n";
        writeBytes(m_ini, original);
        lists().loadSelections();
        window().setListText(Kind::Telescope, QStringLiteral("Dobson"));
        try {
            const FileSizeLimit limit(original.size());
            lists().save(Kind::Telescope);
            QFAIL("the save was reported as done");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), QStringLiteral("Ne peut écrire dans ") +
                                          QDir::toNativeSeparators(m_ini) +
                                          FileSizeLimit::causeSaid());
        }
        QCOMPARE(readBytes(m_ini), original);
        QCOMPARE(window().listEntries(Kind::Telescope), QStringList(u"Newton"_s));
    }

    void unwritableLocation() {
        writeBytes(m_dir.filePath(u"fichier"_s), "x");
        const QString path = m_dir.filePath(u"fichier/Vistaplan.ini"_s);
        PresetLists lists(window(), [path] { return SettingsLocation{path, u"Vistaplan"_s}; });
        lists.loadSelections();
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists.saveSelections());
        window().setListText(Kind::Object, u"Lune"_s);
        try {
            lists.remove(Kind::Object);
        } catch (const SettingsError &) {
            QFAIL("deleting from a missing file wrote nothing and cannot fail");
        }
        window().setListText(Kind::Object, u"Lune"_s);
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists.save(Kind::Object));
        QCOMPARE(window().listText(Kind::Object), u"Lune"_s);
    }

    // A value of a key the first version had not reads back whole, whatever its length:
    // a horizon of 3 600 points, a catalogue name, a site's name kept at close.
    void laterKeysReadBackWhole_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Field>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("name");
        QString horizon;
        for (int point = 0; point < 3600; ++point)
            horizon += QStringLiteral("%1/%2; ").arg(point / 10.0).arg(point % 17);
        QTest::newRow("horizon of 3 600 points")
            << Kind::Site << site::horizonProfile << horizon.trimmed() << u"Jardin"_s;
        QTest::newRow("catalogue name of 1 500 characters")
            << Kind::Object << in::catalogueName << QString(1500, u'n') << u"Long"_s;
        QTest::newRow("site name of 1 500 characters")
            << Kind::Site << site::latitude << u"44,5"_s << QString(1500, u's');
    }
    void laterKeysReadBackWhole() {
        QFETCH(Kind, kind);
        QFETCH(Field, field);
        QFETCH(QString, text);
        QFETCH(QString, name);
        window().setText(field, text);
        window().setListText(kind, name);
        lists().save(kind);
        lists().saveSelections();
        // Saved again after a reload, as the user does: nothing is lost either.
        for (int round = 0; round < 2; ++round) {
            restart();
            lists().loadSelections();
            QCOMPARE(window().listText(kind), name);
            QCOMPARE(window().text(field), text);
            lists().save(kind);
        }
    }

    // A value of the first version's keys reads back at most 1023 characters, as it always
    // did: one longer is refused at save, with nothing written, and one in a file edited
    // by hand loads cut; a later key of the same file loads whole.
    void firstVersionValuesKeepTheirLimit() {
        writeBytes(m_ini, exampleFile);
        window().setText(in::aperture, QString(1023, u'9'));
        window().setListText(Kind::Telescope, u"Newton 125"_s);
        lists().save(Kind::Telescope);
        restart();
        lists().loadSelections();
        QCOMPARE(window().text(in::aperture), QString(1023, u'9'));
        const QByteArray saved = readBytes(m_ini);
        window().setText(in::aperture, QString(1024, u'9'));
        try {
            lists().save(Kind::Telescope);
            QFAIL("a value that would read back cut was saved");
        } catch (const SettingsError &error) {
            QCOMPARE(error.message(), u"Ne peut écrire dans "_s + QDir::toNativeSeparators(m_ini) +
                                          u" : « 9999999999999999999… » a 1024 caractères, et ce "
                                          "fichier n'en rend que 1023 à la lecture."_s);
        }
        QCOMPARE(readBytes(m_ini), saved);

        writeBytes(m_ini, "[T_Main]\nDiametre=" + QByteArray(1500, '8') + "\nBarlow=" +
                              QByteArray(1500, '7') + "\n[Vistaplan]\nTelescope=Main\n");
        restart();
        lists().loadSelections();
        QCOMPARE(window().text(in::aperture), QString(1023, u'8'));
        QCOMPARE(window().text(in::focalFactor), QString(1500, u'7'));
    }

    void nameWithLineBreakRefused() {
        writeBytes(m_ini, exampleFile);
        window().setListText(Kind::Sensor, QStringLiteral("Web\ncam"));
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists().save(Kind::Sensor));
        QVERIFY_THROWS_EXCEPTION(SettingsError, lists().saveSelections());
        QCOMPARE(readBytes(m_ini), exampleFile);
    }
};

QTEST_GUILESS_MAIN(TestPresetLists)

#include "tst_presetlists.moc"
