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

QTEST_MAIN(TestStarterSet)
#include "tst_starterset.moc"
