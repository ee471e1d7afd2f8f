// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The Oculars plugin's equipment file, mapped to this program's presets. The fixtures
// follow that file's documented format (see oculars.h).
#include "presets/importsource.h"
#include "presets/oculars.h"

#include <QDir>
#include <QTest>

using namespace Qt::StringLiterals;

using presets::Kind;
using presets::SkipReason;

Q_DECLARE_METATYPE(presets::Kind)

namespace {

QString fixture(const QString &name) {
    return QDir(QStringLiteral(VISTAPLAN_FIXTURES)).filePath(name);
}

// The telescope keys without an eyepiece's apparent field, and with it (as the planning
// page adds it), whatever the kind table holds when the tests run.
constexpr presets::SettingsKey telescopeKeysWithoutEyepiece[] = {
    presets::textKey(u"Diametre", calc::in::aperture, u"125"),
    presets::textKey(u"Occulaire", calc::in::eyepieceFocalLength, u"25"),
    presets::flagKey(u"Rapport", calc::mode::focalRatioEntered, false),
    presets::inputOfPairKey(u"Focale", calc::io::focalLength, u"1250", calc::io::focalRatio, u"10"),
};
constexpr presets::SettingsKey telescopeKeysWithEyepiece[] = {
    presets::textKey(u"Diametre", calc::in::aperture, u"125"),
    presets::textKey(u"Occulaire", calc::in::eyepieceFocalLength, u"25"),
    presets::flagKey(u"Rapport", calc::mode::focalRatioEntered, false),
    presets::inputOfPairKey(u"Focale", calc::io::focalLength, u"1250", calc::io::focalRatio, u"10"),
    presets::textKey(u"ChampOculaire", calc::in::apparentField, u"52"),
};

// An item's values by key, in the order asked.
QStringList valuesOf(const presets::OcularsEquipment &item, const QStringList &keys) {
    QStringList out;
    for (const QString &key : keys)
        out << item.values.value(key, u"(none)"_s);
    return out;
}

const QStringList telescopeFigures{u"Diametre"_s, u"Occulaire"_s, u"Rapport"_s, u"Focale"_s};
const QStringList sensorFigures{u"CCDLenghtH"_s, u"CCDLenghtV"_s, u"CCDNumberH"_s,
                                u"CCDNumberV"_s, u"FormatH"_s,    u"FormatV"_s};

QStringList skippedOf(const std::vector<presets::SkippedItem> &items) {
    QStringList out;
    for (const presets::SkippedItem &item : items) {
        const char *reason = item.reason == SkipReason::NotANumber        ? "not a number"
                             : item.reason == SkipReason::EyepieceNotKept ? "eyepiece"
                             : item.reason == SkipReason::Binoculars      ? "binoculars"
                                                                          : "other";
        out << item.name + u": "_s + QLatin1String(reason);
    }
    return out;
}

} // namespace

class TestOculars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void telescopesAndCameras_data();
    void telescopesAndCameras();
    void eyepiecesWithoutTheirKeysAreCounted();
    void eyepiecesPairWithEachTelescopeWhereTheKeysExist();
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
    const presets::OcularsContents contents =
        presets::readOcularsEquipment(file, decimal, telescopeKeysWithoutEyepiece);
    QCOMPARE(contents.equipment.size(), std::size_t(4));
    QCOMPARE(contents.equipment[0].name, u"C8 f/10"_s);
    QCOMPARE(valuesOf(contents.equipment[0], telescopeFigures), c8);
    QCOMPARE(contents.equipment[1].name, u"Lunette 80ED"_s);
    QCOMPARE(contents.equipment[1].values.value(u"Focale"_s), u"600"_s);
    QCOMPARE(contents.equipment[2].kind, Kind::Sensor);
    QCOMPARE(contents.equipment[2].name, u"EOS 450D (APS-C)"_s);
    QCOMPARE(valuesOf(contents.equipment[2], sensorFigures),
             (QStringList{u"5"_s + decimal + u'2', u"5"_s + decimal + u'2', u"4272"_s, u"2848"_s,
                          u"4272"_s, u"2848"_s}));
    QCOMPARE(contents.equipment[3].name, u"Capteur sans taille de pixel"_s);
    QCOMPARE(valuesOf(contents.equipment[3], sensorFigures), derivedCamera);
    QVERIFY(skippedOf(contents.skipped).contains(u"Sans ouverture: not a number"_s));
    QVERIFY(skippedOf(contents.skipped).contains(u"Sans résolution: not a number"_s));
}

// Without an apparent field among the telescope keys, eyepieces have nowhere to go:
// each is counted, binoculars apart.
void TestOculars::eyepiecesWithoutTheirKeysAreCounted() {
    const presets::SettingsFile file(fixture(u"ocular.ini"_s));
    const presets::OcularsContents contents =
        presets::readOcularsEquipment(file, u',', telescopeKeysWithoutEyepiece);
    QCOMPARE(skippedOf(contents.skipped),
             (QStringList{u"Sans ouverture: not a number"_s, u"Sans résolution: not a number"_s,
                          u"Plossl 25mm: eyepiece"_s, u"Nagler 13mm, type 6: eyepiece"_s,
                          u"Jumelles 15x70: binoculars"_s, u"Oculaire cassé: eyepiece"_s}));
    for (const presets::OcularsEquipment &item : contents.equipment)
        QVERIFY(!item.values.contains(u"Occulaire"_s));
}

// With the eyepiece keys, each telescope comes with each readable eyepiece.
void TestOculars::eyepiecesPairWithEachTelescopeWhereTheKeysExist() {
    const presets::SettingsFile file(fixture(u"ocular.ini"_s));
    const presets::OcularsContents contents =
        presets::readOcularsEquipment(file, u',', telescopeKeysWithEyepiece);
    QStringList telescopes;
    for (const presets::OcularsEquipment &item : contents.equipment) {
        if (item.kind == Kind::Telescope)
            telescopes << item.name + u": "_s + item.values.value(u"Occulaire"_s) + u"mm "_s +
                              item.values.value(u"ChampOculaire"_s) + u"°"_s;
    }
    QCOMPARE(telescopes, (QStringList{u"C8 f/10 + Plossl 25mm: 25mm 52°"_s,
                                      u"C8 f/10 + Nagler 13mm, type 6: 13mm 82°"_s,
                                      u"Lunette 80ED + Plossl 25mm: 25mm 52°"_s,
                                      u"Lunette 80ED + Nagler 13mm, type 6: 13mm 82°"_s}));
    QVERIFY(skippedOf(contents.skipped).contains(u"Oculaire cassé: not a number"_s));
    QVERIFY(skippedOf(contents.skipped).contains(u"Jumelles 15x70: binoculars"_s));
}

// The plugin's 0.12 files: one section per item, blanks around "=", the misspelt
// pixel_heght.
void TestOculars::version012Layout() {
    const presets::SettingsFile file(fixture(u"ocular-0.12.ini"_s));
    QVERIFY(presets::isOcularsFile(file));
    const presets::OcularsContents contents =
        presets::readOcularsEquipment(file, u',', telescopeKeysWithoutEyepiece);
    QCOMPARE(contents.equipment.size(), std::size_t(2));
    QCOMPARE(contents.equipment[0].name, u"Newton 114/900"_s);
    QCOMPARE(valuesOf(contents.equipment[0], telescopeFigures),
             (QStringList{u"114"_s, u"(none)"_s, u"0"_s, u"900"_s}));
    QCOMPARE(contents.equipment[1].name, u"Webcam VGA"_s);
    QCOMPARE(valuesOf(contents.equipment[1], sensorFigures),
             (QStringList{u"5,6"_s, u"5,6"_s, u"640"_s, u"480"_s, u"640"_s, u"480"_s}));
    QCOMPARE(skippedOf(contents.skipped), QStringList{u"Erfle 32: eyepiece"_s});
}

// A settings file's own presets come first; an Oculars file is recognised otherwise.
void TestOculars::importedThroughTheImportFile() {
    const presets::ImportBatch batch = presets::readImportFile(fixture(u"ocular.ini"_s), u',');
    QStringList names;
    for (const presets::PresetRecord &preset : batch.presets) {
        names << presets::sectionName(preset.kind, preset.name);
        QCOMPARE(preset.values.size(), qsizetype(presets::kindInfo(preset.kind).keys.size()));
    }
    // The program's telescopes keep an eyepiece: each telescope comes once per eyepiece.
    QVERIFY2(names.startsWith(u"T_C8 f/10 + Plossl 25mm"_s), qPrintable(names.join(u", "_s)));
    QVERIFY(names.contains(u"T_Lunette 80ED + Plossl 25mm"_s));
    const presets::PresetRecord &first = batch.presets.front();
    QCOMPARE(first.values.at(1), u"25"_s);                                      // Occulaire
    QCOMPARE(first.values.at(qsizetype(std::size(presets::telescopeKeys) - 1)), // ChampOculaire
             u"52"_s);
    QVERIFY(names.contains(u"C_EOS 450D (APS-C)"_s));
    QVERIFY(names.contains(u"C_Capteur sans taille de pixel"_s));
    QVERIFY(skippedOf(batch.skipped).contains(u"Jumelles 15x70: binoculars"_s));
}

QTEST_MAIN(TestOculars)
#include "tst_oculars.moc"
