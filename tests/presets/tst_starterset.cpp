// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The starter set shipped with the program: it loads whole, and under either decimal
// separator each of its figures reads as a number by the window's own number rules.
#include "calculations/numbertext.h"
#include "presets/starterset.h"
#include "testfiles.h"

#include <QDir>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using presets::Kind;

namespace {

const QString source = QStringLiteral(VISTAPLAN_STARTER_SET);

} // namespace

class TestStarterSet : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void loadsWhole();
    void everyFigureReadsAsANumber_data();
    void everyFigureReadsAsANumber();
    void foundBesideTheProgram();
    void namesInTheInterfaceLanguage_data();
    void namesInTheInterfaceLanguage();
    void everyObjectHasItsEnglishName();
    void placesLookedInAreNamed();
};

void TestStarterSet::loadsWhole() {
    const presets::ImportBatch batch = presets::readStarterSet(source, u',');
    QVERIFY(batch.skipped.empty());
    std::array<int, presets::kindCount> perKind{};
    QSet<QString> sections;
    for (const presets::PresetRecord &preset : batch.presets) {
        ++perKind[std::size_t(preset.kind)];
        sections.insert(presets::sectionName(preset.kind, preset.name));
    }
    QCOMPARE(sections.size(), qsizetype(batch.presets.size()));
    QVERIFY(perKind[std::size_t(Kind::Telescope)] >= 10);
    QVERIFY(perKind[std::size_t(Kind::Sensor)] >= 10);
    QVERIFY(perKind[std::size_t(Kind::Object)] >= 9 + 20); // Sun, Moon, 7 planets, deep sky
    // Read as the settings file it is, it holds presets and nothing else.
    const presets::SettingsFile file(source);
    QCOMPARE(file.sections().size(), qsizetype(batch.presets.size()));
}

void TestStarterSet::everyFigureReadsAsANumber_data() {
    QTest::addColumn<QChar>("decimal");
    QTest::addColumn<QChar>("thousands");
    QTest::newRow("French separators") << QChar(u',') << QChar(u'\u202F');
    QTest::newRow("English separators") << QChar(u'.') << QChar(u',');
}

void TestStarterSet::everyFigureReadsAsANumber() {
    QFETCH(QChar, decimal);
    QFETCH(QChar, thousands);
    const calc::Separators separators{decimal, thousands};
    for (const presets::PresetRecord &preset : presets::readStarterSet(source, decimal).presets) {
        const auto keys = presets::kindInfo(preset.kind).keys;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            // The figures: fields' texts. Flags and the object mode are switches.
            if (keys[i].type != presets::SettingsKey::Type::Text &&
                keys[i].type != presets::SettingsKey::Type::InputOfPair)
                continue;
            const QString value = preset.values.value(qsizetype(i));
            // The sky's keys: a place or a name is no number, and a shape may be unknown.
            if (calc::textKind(keys[i].field) != calc::TextKind::Number ||
                (value.isEmpty() && calc::fieldInfo(keys[i].field).startText.empty()))
                continue;
            const auto number = calc::parseNumber(value, separators);
            QVERIFY2(
                number && *number > 0,
                qPrintable(preset.name + u": "_s + presets::toQString(keys[i].key) + u'=' + value));
        }
    }
}

// The build tree holds a copy where the built program looks: ../share/vistaplan/ from
// its folder; so does an installed program's prefix.
void TestStarterSet::foundBesideTheProgram() {
    const QString found = presets::findStarterSet(QStringLiteral(VISTAPLAN_PROGRAM_FOLDER));
    QVERIFY2(!found.isEmpty(), VISTAPLAN_PROGRAM_FOLDER);
    QCOMPARE(readBytes(found), readBytes(source));

    QTemporaryDir prefix;
    QVERIFY(QDir(prefix.path()).mkpath(u"bin"_s));
    QVERIFY(QDir(prefix.path()).mkpath(u"share/vistaplan"_s));
    writeBytes(prefix.filePath(u"share/vistaplan/vistaplan-examples.ini"_s), "[T_A]\n");
    QCOMPARE(presets::findStarterSet(prefix.filePath(u"bin"_s)),
             prefix.filePath(u"share/vistaplan/vistaplan-examples.ini"_s));
}

// The names are French; an English interface takes each object's English name, and
// names that are the same in both (makes of telescopes and cameras) stay.
void TestStarterSet::namesInTheInterfaceLanguage_data() {
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("name");
    QTest::newRow("French, the Moon") << u"fr"_s << u"O_Lune"_s << u"Lune"_s;
    QTest::newRow("no language, the Moon") << QString() << u"O_Lune"_s << u"Lune"_s;
    QTest::newRow("English, the Moon") << u"en"_s << u"O_Lune"_s << u"Moon"_s;
    QTest::newRow("English, a planet")
        << u"en"_s << u"O_Mercure (élongation maximale)"_s << u"Mercury (greatest elongation)"_s;
    QTest::newRow("English, a nebula")
        << u"en"_s << u"O_M1 Nébuleuse du Crabe"_s << u"M1 Crab Nebula"_s;
    QTest::newRow("English, a telescope") << u"en"_s << u"T_Celestron C8"_s << u"Celestron C8"_s;
    QTest::newRow("a language it lacks") << u"de"_s << u"O_Lune"_s << u"Lune"_s;
}

void TestStarterSet::namesInTheInterfaceLanguage() {
    QFETCH(QString, language);
    QFETCH(QString, section);
    QFETCH(QString, name);
    const presets::ImportBatch french = presets::readStarterSet(source, u',');
    const presets::ImportBatch batch = presets::readStarterSet(source, u',', language);
    QCOMPARE(batch.presets.size(), french.presets.size());
    for (std::size_t i = 0; i < batch.presets.size(); ++i) {
        const presets::PresetRecord &preset = french.presets[i];
        if (presets::sectionName(preset.kind, preset.name) != section)
            continue;
        QCOMPARE(batch.presets[i].name, name);
        QCOMPARE(batch.presets[i].values, preset.values);
        return;
    }
    QFAIL("no such preset");
}

// Every object of the set has its English name.
void TestStarterSet::everyObjectHasItsEnglishName() {
    const presets::SettingsFile file(source);
    for (const QString &section : file.sections()) {
        if (section.startsWith(u"O_"_s))
            QVERIFY2(!file.readText(section, u"Name[en]"_s, QString()).isEmpty(),
                     qPrintable(section));
    }
}

// Where the set is looked for, first beside the program, as a user is told when it is
// nowhere.
void TestStarterSet::placesLookedInAreNamed() {
    QTemporaryDir prefix;
    const QStringList places = presets::starterSetPlaces(prefix.filePath(u"bin"_s));
    QCOMPARE(places.value(0), prefix.filePath(u"share/vistaplan"_s));
    QVERIFY(places.size() >= 2); // and the system's data folders
}

QTEST_MAIN(TestStarterSet)
#include "tst_starterset.moc"
