// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The Oculars plugin's equipment file, mapped to this program's presets. The fixtures
// follow that file's documented format (see oculars.h).
#include "presets/importsource.h"
#include "presets/oculars.h"

#include <QDir>
#include <QRegularExpression>
#include <QTest>

using namespace Qt::StringLiterals;

using presets::Kind;
using presets::SkipReason;

Q_DECLARE_METATYPE(presets::Kind)

namespace {

QString fixture(const QString &name) {
    return QDir(QStringLiteral(VISTAPLAN_FIXTURES)).filePath(name);
}

// An item's values by key, in the order asked.
QStringList valuesOf(const presets::OcularsEquipment &item, const QStringList &keys) {
    QStringList out;
    for (const QString &key : keys)
        out << item.values.value(key, u"(none)"_s);
    return out;
}

const QStringList telescopeFigures{u"Diametre"_s, u"Occulaire"_s, u"Rapport"_s, u"Focale"_s};
const QStringList eyepieceFigures{u"Occulaire"_s, u"ChampOculaire"_s, u"DiaphragmeDeChamp"_s};
const QStringList sensorFigures{u"CCDLenghtH"_s, u"CCDLenghtV"_s, u"CCDNumberH"_s,
                                u"CCDNumberV"_s, u"FormatH"_s,    u"FormatV"_s};

QStringList skippedOf(const std::vector<presets::SkippedItem> &items) {
    QStringList out;
    for (const presets::SkippedItem &item : items) {
        const char *reason = item.reason == SkipReason::NotANumber   ? "not a number"
                             : item.reason == SkipReason::Lens       ? "lens"
                             : item.reason == SkipReason::Binoculars ? "binoculars"
                                                                     : "other";
        out << item.name + u": "_s + QLatin1String(reason);
    }
    return out;
}

// The items of one kind, in the order read.
std::vector<presets::OcularsEquipment> ofKind(const presets::OcularsContents &contents, Kind kind) {
    std::vector<presets::OcularsEquipment> items;
    for (const presets::OcularsEquipment &item : contents.equipment) {
        if (item.kind == kind)
            items.push_back(item);
    }
    return items;
}

QStringList sectionsOf(const presets::ImportBatch &batch) {
    QStringList names;
    for (const presets::PresetRecord &preset : batch.presets)
        names << presets::sectionName(preset.kind, preset.name);
    return names;
}

} // namespace

class TestOculars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void telescopesAndCameras_data();
    void telescopesAndCameras();
    void eyepiecesComeOnceAsEyepieces();
    void thePluginsFileShape();
    void eyepiecesAlone();
    void version012Layout();
    void importedThroughTheImportFile();
};

// Under both decimal separators: the figures keep their digits, the separator is the
// user's; cell sizes missing from the file come from the chip size and resolution.
void TestOculars::telescopesAndCameras_data() {
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QStringList>("c8");
    QTest::addColumn<QStringList>("derivedCamera");
    QTest::newRow("decimal comma")
        << QChar(u',') << QStringList{u"203,2"_s, u"(none)"_s, u"0"_s, u"2032"_s}
        << QStringList{u"3,72"_s, u"3,73"_s, u"6000"_s, u"4000"_s, u"6000"_s, u"4000"_s};
    QTest::newRow("decimal point")
        << QChar(u'.') << QStringList{u"203.2"_s, u"(none)"_s, u"0"_s, u"2032"_s}
        << QStringList{u"3.72"_s, u"3.73"_s, u"6000"_s, u"4000"_s, u"6000"_s, u"4000"_s};
}

void TestOculars::telescopesAndCameras() {
    QFETCH(QChar, decimal);
    QFETCH(QStringList, c8);
    QFETCH(QStringList, derivedCamera);
    const presets::SettingsFile file(fixture(u"ocular.ini"_s));
    QVERIFY(presets::isOcularsFile(file));
    const presets::OcularsContents contents = presets::readOcularsEquipment(file, decimal);
    const auto telescopes = ofKind(contents, Kind::Telescope);
    QCOMPARE(telescopes.size(), std::size_t(2));
    QCOMPARE(telescopes[0].name, u"C8 f/10"_s);
    QCOMPARE(valuesOf(telescopes[0], telescopeFigures), c8);
    QCOMPARE(telescopes[1].name, u"Lunette 80ED"_s);
    QCOMPARE(telescopes[1].values.value(u"Focale"_s), u"600"_s);
    const auto cameras = ofKind(contents, Kind::Sensor);
    QCOMPARE(cameras.size(), std::size_t(2));
    QCOMPARE(cameras[0].name, u"EOS 450D (APS-C)"_s);
    QCOMPARE(valuesOf(cameras[0], sensorFigures),
             (QStringList{u"5"_s + decimal + u'2', u"5"_s + decimal + u'2', u"4272"_s, u"2848"_s,
                          u"4272"_s, u"2848"_s}));
    QCOMPARE(cameras[1].name, u"Capteur sans taille de pixel"_s);
    QCOMPARE(valuesOf(cameras[1], sensorFigures), derivedCamera);
    QVERIFY(skippedOf(contents.skipped).contains(u"Sans ouverture: not a number"_s));
    QVERIFY(skippedOf(contents.skipped).contains(u"Sans résolution: not a number"_s));
}

// Each eyepiece once, as an eyepiece: no telescope is multiplied by the eyepieces, and
// what fits no list here (binoculars, a Barlow) is named.
void TestOculars::eyepiecesComeOnceAsEyepieces() {
    const presets::SettingsFile file(fixture(u"ocular.ini"_s));
    const presets::OcularsContents contents = presets::readOcularsEquipment(file, u',');
    QCOMPARE(contents.equipment.size(), std::size_t(6));
    const auto eyepieces = ofKind(contents, Kind::Eyepiece);
    QCOMPARE(eyepieces.size(), std::size_t(2));
    QCOMPARE(eyepieces[0].name, u"Plossl 25mm"_s);
    // A field stop of 0 is the plugin's "unknown": no value.
    QCOMPARE(valuesOf(eyepieces[0], eyepieceFigures), (QStringList{u"25"_s, u"52"_s, u"(none)"_s}));
    QCOMPARE(eyepieces[1].name, u"Nagler 13mm, type 6"_s);
    QCOMPARE(valuesOf(eyepieces[1], eyepieceFigures), (QStringList{u"13"_s, u"82"_s, u"(none)"_s}));
    for (const presets::OcularsEquipment &item : ofKind(contents, Kind::Telescope)) {
        QVERIFY2(!item.name.contains(u'+'), qPrintable(item.name));
        QVERIFY(!item.values.contains(u"Occulaire"_s));
        QVERIFY(!item.values.contains(u"ChampOculaire"_s));
    }
    QCOMPARE(skippedOf(contents.skipped),
             (QStringList{u"Sans ouverture: not a number"_s, u"Jumelles 15x70: binoculars"_s,
                          u"Oculaire cassé: not a number"_s, u"Sans résolution: not a number"_s,
                          u"Barlow 2x: lens"_s}));
}

// The shape of the plugin's default file (22 telescopes, 9 eyepieces, 3 lenses, no
// camera): 22 + 9 presets, where the telescopes once came once per eyepiece (198), and
// the three lenses named.
void TestOculars::thePluginsFileShape() {
    const presets::ImportBatch batch =
        presets::readImportFile(fixture(u"ocular-plugin-shape.ini"_s), u',');
    const QStringList sections = sectionsOf(batch);
    QCOMPARE(sections.size(), 31);
    QCOMPARE(sections.filter(QRegularExpression(u"^T_"_s)).size(), 22);
    QCOMPARE(sections.filter(QRegularExpression(u"^E_"_s)).size(), 9);
    QCOMPARE(sections.first(), u"T_Newton 114/900"_s);
    QVERIFY(sections.contains(u"E_Ultra grand champ 9 mm"_s));
    for (const presets::PresetRecord &preset : batch.presets) {
        if (preset.kind == Kind::Eyepiece && preset.name == u"Grand champ 20 mm") {
            QCOMPARE(preset.values, (QStringList{u"20"_s, u"68"_s, u"22,5"_s}));
        }
        if (preset.kind == Kind::Eyepiece && preset.name == u"Plössl 25 mm") {
            QCOMPARE(preset.values, (QStringList{u"25"_s, u"52"_s, QString()}));
        }
    }
    QCOMPARE(skippedOf(batch.skipped),
             (QStringList{u"Barlow ×2: lens"_s, u"Barlow ×3: lens"_s, u"Réducteur 0,63: lens"_s}));
}

// A file of eyepieces alone is an Oculars file worth importing.
void TestOculars::eyepiecesAlone() {
    const presets::ImportBatch batch =
        presets::readImportFile(fixture(u"ocular-eyepieces-only.ini"_s), u'.');
    QCOMPARE(sectionsOf(batch),
             (QStringList{u"E_Plössl 32 mm"_s, u"E_Plössl 25 mm"_s, u"E_Plössl 10 mm"_s}));
    QCOMPARE(batch.presets.front().values, (QStringList{u"32"_s, u"52"_s, u"27"_s}));
    QVERIFY(batch.skipped.empty());
}

// The plugin's 0.12 files: one section per item, blanks around "=", the misspelt
// pixel_heght.
void TestOculars::version012Layout() {
    const presets::SettingsFile file(fixture(u"ocular-0.12.ini"_s));
    QVERIFY(presets::isOcularsFile(file));
    const presets::OcularsContents contents = presets::readOcularsEquipment(file, u',');
    QCOMPARE(contents.equipment.size(), std::size_t(3));
    QCOMPARE(contents.equipment[0].name, u"Newton 114/900"_s);
    QCOMPARE(valuesOf(contents.equipment[0], telescopeFigures),
             (QStringList{u"114"_s, u"(none)"_s, u"0"_s, u"900"_s}));
    QCOMPARE(contents.equipment[1].kind, Kind::Eyepiece);
    QCOMPARE(contents.equipment[1].name, u"Erfle 32"_s);
    QCOMPARE(valuesOf(contents.equipment[1], eyepieceFigures),
             (QStringList{u"32"_s, u"60"_s, u"(none)"_s}));
    QCOMPARE(contents.equipment[2].name, u"Webcam VGA"_s);
    QCOMPARE(valuesOf(contents.equipment[2], sensorFigures),
             (QStringList{u"5,6"_s, u"5,6"_s, u"640"_s, u"480"_s, u"640"_s, u"480"_s}));
    QVERIFY(contents.skipped.empty());
}

// A settings file's own presets come first; an Oculars file is recognised otherwise.
// Every preset has a value for each key of its kind.
void TestOculars::importedThroughTheImportFile() {
    const presets::ImportBatch batch = presets::readImportFile(fixture(u"ocular.ini"_s), u',');
    for (const presets::PresetRecord &preset : batch.presets)
        QCOMPARE(preset.values.size(), qsizetype(presets::kindInfo(preset.kind).keys.size()));
    QCOMPARE(sectionsOf(batch),
             (QStringList{u"T_C8 f/10"_s, u"T_Lunette 80ED"_s, u"E_Plossl 25mm"_s,
                          u"E_Nagler 13mm, type 6"_s, u"C_EOS 450D (APS-C)"_s,
                          u"C_Capteur sans taille de pixel"_s}));
    // The telescopes keep the window's start texts for what the file does not give.
    const presets::PresetRecord &c8 = batch.presets.front();
    QCOMPARE(c8.values.at(1), u"25"_s); // Occulaire: its fallback
    QVERIFY(skippedOf(batch.skipped).contains(u"Jumelles 15x70: binoculars"_s));
    QVERIFY(skippedOf(batch.skipped).contains(u"Barlow 2x: lens"_s));
}

QTEST_MAIN(TestOculars)
#include "tst_oculars.moc"
