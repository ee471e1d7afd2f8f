// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Export and import of presets through the settings file's own format: the round trip,
// the conflict rule, other copies' files, and files that are no settings file at all.
#include "presets/importsource.h"
#include "presets/presetexport.h"
#include "presets/presetimport.h"
#include "testfiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace Qt::StringLiterals;

using presets::ConflictAnswer;
using presets::ImportBatch;
using presets::ImportSummary;
using presets::Kind;
using presets::PresetRecord;
using presets::SettingsError;
using presets::SettingsFile;
using presets::SkipReason;
using Choice = ConflictAnswer::Choice;

Q_DECLARE_METATYPE(presets::SkipReason)

namespace {

// Answers the import's questions from a script, and records them.
class ScriptedQuestion : public presets::ConflictQuestion {
public:
    explicit ScriptedQuestion(std::vector<ConflictAnswer> answers = {})
        : m_answers(std::move(answers)) {}
    ConflictAnswer ask(const presets::Conflict &conflict) override {
        asked << conflict.imported.name;
        renamedTo << conflict.renamed;
        if (m_answers.empty()) {
            qWarning("unexpected question about %s", qPrintable(conflict.imported.name));
            return {Choice::Cancel, false};
        }
        const ConflictAnswer answer = m_answers.front();
        m_answers.erase(m_answers.begin());
        return answer;
    }
    QStringList asked;
    QStringList renamedTo;

private:
    std::vector<ConflictAnswer> m_answers;
};

// Records what an import tells of its progress, and stops it at one stage (none: -1).
class RecordedProgress : public presets::ImportProgress {
public:
    explicit RecordedProgress(int stopAt)
        : m_stopAt(stopAt) {}
    bool advance(presets::ImportStage stage, std::size_t done, std::size_t total) override {
        reports.push_back({stage, done, total});
        return int(stage) != m_stopAt;
    }
    struct Report {
        presets::ImportStage stage;
        std::size_t done;
        std::size_t total;
    };
    std::vector<Report> reports;

private:
    int m_stopAt;
};

// count telescopes named "Scope <n>" from first on, each with the aperture given.
QByteArray manyTelescopes(int first, int count, const QByteArray &aperture) {
    QByteArray bytes;
    for (int n = first; n < first + count; ++n)
        bytes += "[T_Scope " + QByteArray::number(n) + "]\nDiametre=" + aperture + "\n";
    return bytes;
}

// The bytes of a literal that holds NULs, all of them but the terminating one.
template <std::size_t N> QByteArray literalBytes(const char (&text)[N]) {
    return QByteArray(text, qsizetype(N - 1));
}

ino_t inodeOf(const QString &path) {
    struct stat status {};
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

QStringList namesOf(const std::vector<presets::PresetName> &names) {
    QStringList out;
    for (const presets::PresetName &name : names)
        out << presets::sectionName(name.kind, name.name);
    return out;
}

QList<SkipReason> reasonsOf(const std::vector<presets::SkippedItem> &items) {
    QList<SkipReason> out;
    for (const presets::SkippedItem &item : items)
        out << item.reason;
    return out;
}

// Presets of every kind whose names and values try the format: a "]" and a ";" in the
// names, letters beyond ASCII (all in Windows-1252), both decimal marks.
const QByteArray trickyPresets =
    "[T_Newton ]200[ f/5]\nDiametre=200,5\nOcculaire=25.4\nRapport=0\nFocale=1000\n"
    "[T_Mak; 127]\nDiametre=127\nOcculaire=9\nRapport=1\nFocale=11,8\n"
    "[T_Lunette Été Œil]\nDiametre=80\nOcculaire=\nRapport=0\nFocale=480.0\n"
    "[C_Caméra µ]\nCCDLenghtH=3,76\nCCDLenghtV=3.76\nCCDNumberH=6248\nCCDNumberV=4176\n"
    "FormatH=6248\nFormatV=4176\n"
    "[O_Nébuleuse d'Orion]\nVisuel=1\nDimension=5100\nMode=1\nObjet=1600\n"
    "[O_Saturne [anneaux]]\nVisuel=0\nDimension=42,5\nMode=0\nObjet=120536\n"
    "[Vistaplan]\nTelescope=Mak; 127\nCapteur=Caméra µ\nObjet=\n";

} // namespace

class TestPresetExchange : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_dir;

    QString path(const QString &name) const { return m_dir.filePath(name); }
    // Writes the file and reads what it offers to import.
    ImportBatch batchOf(const QByteArray &bytes, const QString &name = u"import.ini"_s) {
        writeBytes(path(name), bytes);
        return presets::readImportFile(path(name), u',');
    }
    static std::vector<PresetRecord> everyPreset(const QString &file) {
        const SettingsFile settings(file);
        std::vector<PresetRecord> all;
        for (Kind kind : presets::allKinds()) {
            for (PresetRecord &preset : presets::readPresets(settings, kind))
                all.push_back(std::move(preset));
        }
        return all;
    }

private Q_SLOTS:
    void init() {
        QVERIFY(m_dir.isValid());
        for (const QString &name : QDir(m_dir.path()).entryList(QDir::Files))
            QFile::remove(path(name));
    }

    void roundTripEveryKind_data();
    void roundTripEveryKind();
    void eyepiecesTravelWithTheirFieldStop();
    void missingKeysTakeTheirFallbacks();
    void conflictAnswers_data();
    void conflictAnswers();
    void keepBothFindsAFreeName();
    void replacedPresetKeepsItsPlace_data();
    void replacedPresetKeepsItsPlace();
    void importAddsAtMostTheLimit();
    void identicalPresetsAreSkippedWithoutWriting();
    void windows1252CrlfFile();
    void foreignSelectionSectionIsLeftOut();
    void textTheSettingsFileCannotHoldSkipsThatPresetOnly();
    void readOnlySettingsFileRefusesTheImport();
    void exportRefusesTheSettingsFileItself();
    void exportReplacesTheTargetWhole();
    void failedExportLeavesTheOldFile();
    void exportRefusesAReadOnlyTarget();
    void exportWritesThroughALink();
    void exportMessagesNameTheTarget();
    void refusedFiles_data();
    void refusedFiles();
    void partlyReadableFiles_data();
    void partlyReadableFiles();
    void longHorizonTravelsWhole();
    void malformedFixturesNeverHarmTheSettings_data();
    void malformedFixturesNeverHarmTheSettings();
    void progressHearsEachStageAndAStopWritesNothing_data();
    void progressHearsEachStageAndAStopWritesNothing();
};

// Every kind exported from a settings file in either encoding comes back exactly,
// names and values character for character, into a new settings file.
void TestPresetExchange::roundTripEveryKind_data() {
    QTest::addColumn<QByteArray>("settings");
    QTest::newRow("UTF-8 settings file") << trickyPresets;
    QByteArray cp1252;
    for (QChar c : QString::fromUtf8(trickyPresets)) {
        const char16_t u = c.unicode();
        cp1252 += u == u'Œ' ? '\x8C' : char(u); // everything else is Latin-1
    }
    cp1252.replace("\n", "\r\n");
    QTest::newRow("Windows-1252 CRLF settings file") << cp1252;
}

void TestPresetExchange::roundTripEveryKind() {
    QFETCH(QByteArray, settings);
    writeBytes(path(u"mine.ini"_s), settings);
    const std::vector<PresetRecord> original = everyPreset(path(u"mine.ini"_s));
    QCOMPARE(original.size(), std::size_t(6));
    QCOMPARE(original[0].name, u"Newton ]200[ f/5"_s);
    QCOMPARE(original[2].name, u"Lunette Été Œil"_s);

    presets::exportPresets(original, path(u"export.ini"_s), path(u"mine.ini"_s));
    ScriptedQuestion noQuestion;
    const ImportSummary summary = presets::importPresets(
        path(u"other.ini"_s), presets::readImportFile(path(u"export.ini"_s), u','), noQuestion);
    QVERIFY(noQuestion.asked.isEmpty());
    QCOMPARE(summary.added.size(), original.size());
    QVERIFY(summary.skipped.empty());
    QVERIFY(everyPreset(path(u"other.ini"_s)) == original);

    // Imported back into the file it came from, everything is already there.
    const QByteArray before = readBytes(path(u"mine.ini"_s));
    const ImportSummary again = presets::importPresets(
        path(u"mine.ini"_s), presets::readImportFile(path(u"export.ini"_s), u','), noQuestion);
    QVERIFY(!again.changedFile());
    QCOMPARE(reasonsOf(again.skipped), QList<SkipReason>(6, SkipReason::Identical));
    QCOMPARE(readBytes(path(u"mine.ini"_s)), before);
}

// A site's horizon of thousands of points exports and imports whole: the first
// version's limit of 1023 characters is its keys' alone.
void TestPresetExchange::longHorizonTravelsWhole() {
    QByteArray horizon;
    for (int point = 0; point < 3600; ++point)
        horizon += QByteArray::number(point / 10.0) + '/' + QByteArray::number(point % 19) + "; ";
    const QByteArray site = "[S_Jardin]\nLatitude=45\nHorizon=" + horizon + "\n";
    writeBytes(path(u"mine.ini"_s), site);
    const std::vector<PresetRecord> original = everyPreset(path(u"mine.ini"_s));
    QCOMPARE(original.size(), std::size_t(1));
    presets::exportPresets(original, path(u"export.ini"_s), path(u"mine.ini"_s));
    ScriptedQuestion noQuestion;
    const ImportSummary summary = presets::importPresets(
        path(u"other.ini"_s), presets::readImportFile(path(u"export.ini"_s), u','), noQuestion);
    QCOMPARE(namesOf(summary.added), QStringList{u"S_Jardin"_s});
    QVERIFY(everyPreset(path(u"other.ini"_s)) == original);
    QVERIFY(readBytes(path(u"other.ini"_s)).contains("Horizon=" + horizon + "\n"));
}

// An eyepiece exports and imports whole, its field stop only where it is known; the
// field stop alone makes two eyepieces differ.
void TestPresetExchange::eyepiecesTravelWithTheirFieldStop() {
    const QByteArray eyepieces = "[E_Nagler 13]\nOcculaire=13\nChampOculaire=82\n"
                                 "DiaphragmeDeChamp=17,6\n[E_Plössl 25]\nOcculaire=25\n"
                                 "ChampOculaire=52\n";
    writeBytes(path(u"mine.ini"_s), eyepieces);
    const std::vector<PresetRecord> original = everyPreset(path(u"mine.ini"_s));
    QCOMPARE(original.size(), std::size_t(2));
    presets::exportPresets(original, path(u"export.ini"_s), path(u"mine.ini"_s));
    QCOMPARE(readBytes(path(u"export.ini"_s)), eyepieces);
    ScriptedQuestion noQuestion;
    const ImportSummary summary = presets::importPresets(
        path(u"other.ini"_s), presets::readImportFile(path(u"export.ini"_s), u','), noQuestion);
    QCOMPARE(namesOf(summary.added), (QStringList{u"E_Nagler 13"_s, u"E_Plössl 25"_s}));
    QCOMPARE(readBytes(path(u"other.ini"_s)), eyepieces);

    writeBytes(path(u"mine.ini"_s), "[E_Nagler 13]\nOcculaire=13\nChampOculaire=82\n");
    ScriptedQuestion question({{Choice::Replace, false}});
    presets::importPresets(path(u"mine.ini"_s),
                           presets::readImportFile(path(u"export.ini"_s), u','), question);
    QCOMPARE(question.asked, QStringList{u"Nagler 13"_s});
    QCOMPARE(readBytes(path(u"mine.ini"_s)), eyepieces);
}

// A section lacking keys imports as loading reads it: the fallbacks, and for the focal
// value the fallback of the field its mode makes the input.
void TestPresetExchange::missingKeysTakeTheirFallbacks() {
    const ImportBatch batch = batchOf("[T_Ratio]\nRapport=1\n[T_Length]\nDiametre=90\n"
                                      "[C_Bare]\nFormatH=320\n[O_Deep]\nMode=7\n");
    QCOMPARE(batch.presets.size(), std::size_t(4));
    // The values of the keys named, by the kind table (keys added later keep their place).
    const auto values = [](const PresetRecord &preset, const QStringList &keys) {
        QStringList out;
        const auto table = presets::kindInfo(preset.kind).keys;
        for (const QString &key : keys) {
            for (std::size_t i = 0; i < table.size(); ++i) {
                if (presets::toQString(table[i].key) == key)
                    out << preset.values.value(qsizetype(i));
            }
        }
        return out;
    };
    const QStringList telescope{u"Diametre"_s, u"Occulaire"_s, u"Rapport"_s, u"Focale"_s};
    QCOMPARE(values(batch.presets[0], telescope),
             (QStringList{u"125"_s, u"25"_s, u"1"_s, u"10"_s}));
    QCOMPARE(values(batch.presets[1], telescope),
             (QStringList{u"90"_s, u"25"_s, u"0"_s, u"1250"_s}));
    QCOMPARE(values(batch.presets[2], {u"CCDLenghtH"_s, u"CCDLenghtV"_s, u"CCDNumberH"_s,
                                       u"CCDNumberV"_s, u"FormatH"_s, u"FormatV"_s}),
             (QStringList{u"5,6"_s, u"5,6"_s, u"659"_s, u"494"_s, u"320"_s, u"480"_s}));
    QCOMPARE(values(batch.presets[3], {u"Visuel"_s, u"Dimension"_s, u"Mode"_s, u"Objet"_s}),
             (QStringList{u"1"_s, QString(), u"7"_s, QString()}));
}

// The user's file holds A and B; the import brings A and B with other values, and C.
void TestPresetExchange::conflictAnswers_data() {
    QTest::addColumn<std::vector<ConflictAnswer>>("answers");
    QTest::addColumn<QStringList>("asked");
    // Telescope name=aperture, in file order: a replaced preset keeps its place.
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<QStringList>("added");
    QTest::addColumn<QStringList>("replaced");
    QTest::addColumn<int>("declined");
    const QStringList both{u"A"_s, u"B"_s};
    QTest::newRow("replace, for all the others")
        << std::vector<ConflictAnswer>{{Choice::Replace, true}} << QStringList{u"A"_s}
        << QStringList{u"A=250"_s, u"B=150"_s, u"C=60"_s} << QStringList{u"T_C"_s}
        << QStringList{u"T_A"_s, u"T_B"_s} << 0;
    QTest::newRow("keep both, for all the others")
        << std::vector<ConflictAnswer>{{Choice::KeepBoth, true}} << QStringList{u"A"_s}
        << QStringList{u"A=200"_s, u"B=100"_s, u"A (2)=250"_s, u"B (2)=150"_s, u"C=60"_s}
        << QStringList{u"T_A (2)"_s, u"T_B (2)"_s, u"T_C"_s} << QStringList{} << 0;
    QTest::newRow("skip, for all the others")
        << std::vector<ConflictAnswer>{{Choice::Skip, true}} << QStringList{u"A"_s}
        << QStringList{u"A=200"_s, u"B=100"_s, u"C=60"_s} << QStringList{u"T_C"_s} << QStringList{}
        << 2;
    QTest::newRow("replace one, skip the other")
        << std::vector<ConflictAnswer>{{Choice::Replace, false}, {Choice::Skip, false}} << both
        << QStringList{u"A=250"_s, u"B=100"_s, u"C=60"_s} << QStringList{u"T_C"_s}
        << QStringList{u"T_A"_s} << 1;
    QTest::newRow("keep one, replace the other")
        << std::vector<ConflictAnswer>{{Choice::KeepBoth, false}, {Choice::Replace, false}} << both
        << QStringList{u"A=200"_s, u"B=150"_s, u"A (2)=250"_s, u"C=60"_s}
        << QStringList{u"T_A (2)"_s, u"T_C"_s} << QStringList{u"T_B"_s} << 0;
}

void TestPresetExchange::conflictAnswers() {
    QFETCH(std::vector<ConflictAnswer>, answers);
    QFETCH(QStringList, asked);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, added);
    QFETCH(QStringList, replaced);
    QFETCH(int, declined);
    writeBytes(path(u"mine.ini"_s), "[T_A]\nDiametre=200\n[T_B]\nDiametre=100\n"
                                    "[Vistaplan]\nTelescope=A\n");
    const ImportBatch batch = batchOf("[T_A]\nDiametre=250\n[T_B]\nDiametre=150\n"
                                      "[T_C]\nDiametre=60\n");
    ScriptedQuestion question(answers);
    const ImportSummary summary = presets::importPresets(path(u"mine.ini"_s), batch, question);
    QCOMPARE(question.asked, asked);
    QCOMPARE(namesOf(summary.added), added);
    QCOMPARE(namesOf(summary.replaced), replaced);
    QCOMPARE(reasonsOf(summary.skipped), QList<SkipReason>(declined, SkipReason::Declined));

    const SettingsFile file(path(u"mine.ini"_s));
    QStringList actual;
    for (const QString &name : presets::presetNames(file, Kind::Telescope))
        actual << name + u'=' + file.readText(u"T_"_s + name, u"Diametre"_s, {});
    QCOMPARE(actual, expected);
    QCOMPARE(file.readText(u"Vistaplan"_s, u"Telescope"_s, {}), u"A"_s);
}

void TestPresetExchange::keepBothFindsAFreeName() {
    QCOMPARE(presets::freeName(u"A"_s, {u"A"_s}), u"A (2)"_s);
    QCOMPARE(presets::freeName(u"A"_s, {u"A"_s, u"A (2)"_s, u"A (3)"_s}), u"A (4)"_s);
    writeBytes(path(u"mine.ini"_s), "[T_A]\nDiametre=1\n[T_A (2)]\nDiametre=2\n");
    ScriptedQuestion question({{Choice::KeepBoth, false}});
    presets::importPresets(path(u"mine.ini"_s), batchOf("[T_A]\nDiametre=3\n"), question);
    QCOMPARE(question.renamedTo, QStringList{u"A (3)"_s});
    QCOMPARE(presets::presetNames(SettingsFile(path(u"mine.ini"_s)), Kind::Telescope),
             (QStringList{u"A"_s, u"A (2)"_s, u"A (3)"_s}));
}

// A hand-kept file stays in its order: the replaced preset's section is rewritten where
// it stands, its header and the blank and comment lines after its keys kept, its keys
// in the kind's order (a key of no kind goes, as a save drops it); a repeated section
// goes, as a save erases it.
void TestPresetExchange::replacedPresetKeepsItsPlace_data() {
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("after");
    const QByteArray keys = "Occulaire=25\nRapport=0\nFocale=1000\nBarlow=1\nChampOculaire=52\n";
    QTest::newRow("first section, a blank line after it")
        << "[T_A]\nDiametre=200\n" + keys + "\n[T_B]\nDiametre=100\n"
        << "[T_A]\nDiametre=250\n" + keys + "\n[T_B]\nDiametre=100\n";
    QTest::newRow("between comments, keys out of order, a key of no kind")
        << QByteArray("; mine\n[T_Z]\nDiametre=1\n\n  [T_A]  \nFocale=1000\nNote=x\n"
                      "Diametre=200\nOcculaire=25\n; end of A\n\n[T_B]\nDiametre=100\n")
        << QByteArray("; mine\n[T_Z]\nDiametre=1\n\n  [T_A]  \nDiametre=250\nOcculaire=25\n"
                      "Rapport=0\nFocale=1000\nBarlow=1\nChampOculaire=52\n; end of "
                      "A\n\n[T_B]\nDiametre=100\n");
    QTest::newRow("CRLF, the section last without a final line end")
        << QByteArray("[T_B]\r\nDiametre=100\r\n[T_A]\r\nDiametre=200\r\nOcculaire=25")
        << QByteArray("[T_B]\r\nDiametre=100\r\n[T_A]\r\nDiametre=250\r\nOcculaire=25\r\n"
                      "Rapport=0\r\nFocale=1000\r\nBarlow=1\r\nChampOculaire=52");
    QTest::newRow("a repeated section")
        << QByteArray("[T_A]\nDiametre=200\n[T_B]\nDiametre=100\n[T_A]\nFocale=9\n; kept\n")
        << "[T_A]\nDiametre=250\n" + keys + "[T_B]\nDiametre=100\n; kept\n";
}

void TestPresetExchange::replacedPresetKeepsItsPlace() {
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, after);
    writeBytes(path(u"mine.ini"_s), before);
    ScriptedQuestion question({{Choice::Replace, false}});
    const ImportSummary summary = presets::importPresets(
        path(u"mine.ini"_s), batchOf("[T_A]\nDiametre=250\nOcculaire=25\nRapport=0\nFocale=1000\n"),
        question);
    QCOMPARE(namesOf(summary.replaced), QStringList{u"T_A"_s});
    QCOMPARE(readBytes(path(u"mine.ini"_s)), after);
}

// A file offering more new presets than an import adds: the first ones come in, the
// rest are counted, and replacing goes on past the limit.
void TestPresetExchange::importAddsAtMostTheLimit() {
    writeBytes(path(u"mine.ini"_s), "[T_Last]\nDiametre=1\n");
    ImportBatch batch;
    const auto telescope = [](const QString &name, const QString &aperture) {
        return presets::presetFromValues(Kind::Telescope, name, {{u"Diametre"_s, aperture}});
    };
    const std::size_t offered = presets::maxImportedPresets + 2;
    for (std::size_t i = 0; i < offered; ++i)
        batch.presets.push_back(telescope(QString::number(i), u"100"_s));
    batch.presets.push_back(telescope(u"Last"_s, u"2"_s));
    ScriptedQuestion question({{Choice::Replace, false}});
    const ImportSummary summary = presets::importPresets(path(u"mine.ini"_s), batch, question);
    QCOMPARE(summary.added.size(), presets::maxImportedPresets);
    QCOMPARE(summary.beyondLimit, std::size_t(2));
    QCOMPARE(namesOf(summary.replaced), QStringList{u"T_Last"_s});
    const SettingsFile file(path(u"mine.ini"_s));
    const QStringList names = presets::presetNames(file, Kind::Telescope);
    QCOMPARE(names.size(), qsizetype(presets::maxImportedPresets) + 1);
    QCOMPARE(names.last(), QString::number(presets::maxImportedPresets - 1));
    QVERIFY(!names.contains(QString::number(presets::maxImportedPresets)));
    QCOMPARE(file.readText(u"T_Last"_s, u"Diametre"_s, {}), u"2"_s);
}

// The same values under the same name ask nothing, and a file to which nothing is added
// is not written at all (a write would give it a new inode).
void TestPresetExchange::identicalPresetsAreSkippedWithoutWriting() {
    writeBytes(path(u"mine.ini"_s), "; mine\n[T_A]\nDiametre=200\nOcculaire=25\nRapport=0\n"
                                    "Focale=1250\n");
    const ino_t inode = inodeOf(path(u"mine.ini"_s));
    ScriptedQuestion question;
    // Written otherwise (a flag as "0x0", missing keys at their fallbacks): loads the same.
    const ImportSummary summary = presets::importPresets(
        path(u"mine.ini"_s), batchOf("[T_A]\nDiametre=200\nRapport=0x0\n"), question);
    QVERIFY(question.asked.isEmpty());
    QVERIFY(!summary.changedFile());
    QCOMPARE(reasonsOf(summary.skipped), QList<SkipReason>{SkipReason::Identical});
    QCOMPARE(inodeOf(path(u"mine.ini"_s)), inode);
}

void TestPresetExchange::windows1252CrlfFile() {
    const ImportBatch batch =
        batchOf("[C_Cam\xE9ra \xB5]\r\nCCDLenghtH=3,76\r\nCCDNumberH=6248\r\n"
                "[O_N\xE9\x62uleuse \x96 M42]\r\nDimension=5100\r\nMode=1\r\n");
    QCOMPARE(batch.presets.size(), std::size_t(2));
    QCOMPARE(batch.presets[0].name, u"Caméra µ"_s);
    QCOMPARE(batch.presets[0].values.value(0), u"3,76"_s); // no CR left on the value
    QCOMPARE(batch.presets[1].name, u"Nébuleuse – M42"_s);

    // Into a Windows-1252 settings file with CRLF line ends, which stays so.
    writeBytes(path(u"mine.ini"_s), "[T_Lunette]\r\nDiametre=80\r\n");
    ScriptedQuestion question;
    presets::importPresets(path(u"mine.ini"_s), batch, question);
    const QByteArray written = readBytes(path(u"mine.ini"_s));
    QVERIFY(written.contains("[C_Cam\xE9ra \xB5]\r\nCCDLenghtH=3,76\r\n"));
    QVERIFY(!written.contains("\xC3"));
    QVERIFY(!QByteArray(written).replace("\r\n", "").contains('\n'));
}

// A whole settings file of another copy: its selection section, under another program
// name, is neither a preset nor copied into the user's own.
void TestPresetExchange::foreignSelectionSectionIsLeftOut() {
    writeBytes(path(u"mine.ini"_s), "[vistaplan]\nTelescope=Mine\nCapteur=\nObjet=\n");
    const ImportBatch batch = batchOf("[VISTAPLAN-club]\nTelescope=Newton\nCapteur=Webcam\n"
                                      "Objet=Lune\n[T_Newton]\nDiametre=114\n"
                                      "[Autre programme]\nFocale=9\n");
    QCOMPARE(batch.presets.size(), std::size_t(1));
    QVERIFY(batch.skipped.empty());
    ScriptedQuestion question;
    presets::importPresets(path(u"mine.ini"_s), batch, question);
    const SettingsFile file(path(u"mine.ini"_s));
    QCOMPARE(file.sections(), (QStringList{u"vistaplan"_s, u"T_Newton"_s}));
    QCOMPARE(file.readText(u"vistaplan"_s, u"Telescope"_s, {}), u"Mine"_s);
}

// A Windows-1252 settings file cannot hold "√": that preset is skipped with the file's
// message, whole, and the others are written.
void TestPresetExchange::textTheSettingsFileCannotHoldSkipsThatPresetOnly() {
    writeBytes(path(u"mine.ini"_s), "[T_Lunette \xE9t\xE9]\r\nDiametre=80\r\n");
    const ImportBatch batch =
        batchOf("[T_Premier]\nDiametre=1\n[T_Racine]\nDiametre=1\nOcculaire=\xE2\x88\x9A"
                "2\n"
                "[O_Dernier]\nObjet=3\n");
    ScriptedQuestion question;
    const ImportSummary summary = presets::importPresets(path(u"mine.ini"_s), batch, question);
    QCOMPARE(namesOf(summary.added), (QStringList{u"T_Premier"_s, u"O_Dernier"_s}));
    QCOMPARE(reasonsOf(summary.skipped), QList<SkipReason>{SkipReason::Unstorable});
    QVERIFY2(summary.skipped[0].detail.contains(u"√"_s), qPrintable(summary.skipped[0].detail));
    const SettingsFile file(path(u"mine.ini"_s));
    QCOMPARE(file.sections(), (QStringList{u"T_Lunette été"_s, u"T_Premier"_s, u"O_Dernier"_s}));
}

void TestPresetExchange::readOnlySettingsFileRefusesTheImport() {
    writeBytes(path(u"mine.ini"_s), "[T_A]\nDiametre=1\n");
    QFile::setPermissions(path(u"mine.ini"_s), QFile::ReadOwner | QFile::ReadGroup);
    ScriptedQuestion question;
    QVERIFY_THROWS_EXCEPTION(
        SettingsError,
        presets::importPresets(path(u"mine.ini"_s), batchOf("[T_B]\nDiametre=2\n"), question));
    QFile::setPermissions(path(u"mine.ini"_s), QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readBytes(path(u"mine.ini"_s)), QByteArray("[T_A]\nDiametre=1\n"));
}

void TestPresetExchange::exportRefusesTheSettingsFileItself() {
    writeBytes(path(u"mine.ini"_s), trickyPresets);
    const std::vector<PresetRecord> presets = everyPreset(path(u"mine.ini"_s));
    QVERIFY_THROWS_EXCEPTION(
        SettingsError,
        presets::exportPresets(presets, m_dir.path() + u"/./mine.ini"_s, path(u"mine.ini"_s)));
    QCOMPARE(readBytes(path(u"mine.ini"_s)), trickyPresets);
}

// An existing file chosen for the export holds the export alone afterwards.
void TestPresetExchange::exportReplacesTheTargetWhole() {
    writeBytes(path(u"export.ini"_s), "; old notes\n[T_Old]\nDiametre=1\n[Other]\nx=y\n");
    const PresetRecord moon = presets::presetFromValues(
        Kind::Object, u"Lune"_s, {{u"Dimension"_s, u"1864,6"_s}, {u"Objet"_s, u"3475"_s}});
    presets::exportPresets({moon}, path(u"export.ini"_s), path(u"mine.ini"_s));
    const QByteArray written = readBytes(path(u"export.ini"_s));
    QVERIFY2(written.startsWith("[O_Lune]\nVisuel=1\nDimension=1864,6\nMode=0\nObjet=3475\n"),
             written.constData());
    QVERIFY(!written.contains("Old") && !written.contains("notes") && !written.contains("x=y"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"export.ini"_s});
}

// A disk that fills up half-way leaves the old file whole and no scratch file beside it.
void TestPresetExchange::failedExportLeavesTheOldFile() {
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    writeBytes(path(u"export.ini"_s), "[T_Old]\nDiametre=1\n");
    std::vector<PresetRecord> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(presets::presetFromValues(Kind::Telescope, QString::number(i), {}));
    {
        FileSizeLimit limit(512);
        QVERIFY_THROWS_EXCEPTION(SettingsError, presets::exportPresets(many, path(u"export.ini"_s),
                                                                       path(u"mine.ini"_s)));
    }
    QCOMPARE(readBytes(path(u"export.ini"_s)), QByteArray("[T_Old]\nDiametre=1\n"));
    QCOMPARE(QDir(m_dir.path()).entryList(QDir::Files), QStringList{u"export.ini"_s});
}

// A target its owner may not write (mode 444) is refused, not replaced by a new file.
void TestPresetExchange::exportRefusesAReadOnlyTarget() {
    const QString target = path(u"export.ini"_s);
    writeBytes(target, "[T_Old]\nDiametre=1\n");
    QVERIFY(QFile::setPermissions(target, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    const PresetRecord moon = presets::presetFromValues(Kind::Object, u"Lune"_s, {});
    try {
        presets::exportPresets({moon}, target, path(u"mine.ini"_s));
        QFAIL("a read-only file was replaced");
    } catch (const SettingsError &error) {
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(target)) &&
                     error.message().contains(u"lecture seule"_s),
                 qPrintable(error.message()));
    }
    struct stat status {};
    QVERIFY(::stat(QFile::encodeName(target).constData(), &status) == 0);
    QCOMPARE(status.st_mode & 07777, mode_t(0444));
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner);
    QCOMPARE(readBytes(target), QByteArray("[T_Old]\nDiametre=1\n"));
}

// A symbolic link chosen for the export stays a link; the file it names gets the export.
void TestPresetExchange::exportWritesThroughALink() {
#ifdef Q_OS_WIN
    QSKIP("a link on Windows is a shortcut file, which no path resolves through");
#endif
    QVERIFY(QDir(m_dir.path()).mkpath(u"club"_s));
    const QString real = path(u"club/presets.ini"_s);
    writeBytes(real, "[T_Old]\nDiametre=1\n");
    QVERIFY(QFile::link(real, path(u"export.ini"_s)));
    const PresetRecord moon = presets::presetFromValues(Kind::Object, u"Lune"_s, {});
    presets::exportPresets({moon}, path(u"export.ini"_s), path(u"mine.ini"_s));
    QVERIFY(QFileInfo(path(u"export.ini"_s)).isSymLink());
    QVERIFY(readBytes(real).startsWith("[O_Lune]\n"));
    QCOMPARE(QDir(path(u"club"_s)).entryList(QDir::Files), QStringList{u"presets.ini"_s});
    QFile::remove(path(u"export.ini"_s));
    QDir(path(u"club"_s)).removeRecursively();
}

// Whatever fails, the message names the file the user chose, never a file of the
// program's own making.
void TestPresetExchange::exportMessagesNameTheTarget() {
    const QString target = path(u"export.ini"_s);
    const QString native = QDir::toNativeSeparators(target);
    const PresetRecord broken = presets::presetFromValues(Kind::Object, u"Lu\nne"_s, {});
    std::vector<PresetRecord> many;
    for (int i = 0; i < 200; ++i)
        many.push_back(presets::presetFromValues(Kind::Telescope, QString::number(i), {}));
    const auto messageOf = [&](const std::vector<PresetRecord> &presets) {
        try {
            presets::exportPresets(presets, target, path(u"mine.ini"_s));
        } catch (const SettingsError &error) {
            return error.message();
        }
        return QString();
    };
    QString message = messageOf({broken});
    QVERIFY2(message.startsWith(u"Ne peut écrire dans "_s + native + u" : "_s),
             qPrintable(message));
    SKIP_WITHOUT_FILE_SIZE_LIMIT();
    {
        FileSizeLimit limit(512);
        message = messageOf(many);
    }
    QCOMPARE(message, u"Ne peut écrire dans "_s + native + FileSizeLimit::causeSaid());
    QVERIFY(!QFileInfo::exists(target));
}

// Files that cannot be imported at all: a clear message, nothing read.
void TestPresetExchange::refusedFiles_data() {
    QTest::addColumn<QByteArray>("bytes"); // empty: see the row's name
    QTest::addColumn<QString>("message");  // a part of the message
    QTest::newRow("missing") << QByteArray() << u"n'existe pas"_s;
    QTest::newRow("folder") << QByteArray() << u"n'est pas un fichier"_s;
    QTest::newRow("too large") << QByteArray() << u"trop gros"_s;
    QTest::newRow("binary") << literalBytes("\x7F"
                                            "ELF\x02\x01\x01\0\0\0[T_A]\nDiametre=1\n")
                            << u"n'est pas un fichier texte"_s;
    QTest::newRow("UTF-16") << literalBytes("\xFF\xFE[\0T\0_\0A\0]\0\n\0") << u"UTF-16"_s;
    QTest::newRow("UTF-16 without byte order mark")
        << literalBytes("[\0T\0_\0A\0]\0\n\0D\0i\0a\0m\0e\0t\0r\0e\0=\0\x31\0\n\0") << u"UTF-16"_s;
    QTest::newRow("UTF-16 big-endian without byte order mark")
        << literalBytes("\0[\0T\0_\0A\0]\0\n\0D\0i\0a\0m\0e\0t\0r\0e\0=\0\x31\0\n") << u"UTF-16"_s;
    QTest::newRow("empty") << QByteArray("") << u"aucun préréglage"_s;
    QTest::newRow("prose") << QByteArray("Liste de courses :\npain, lait = 2\n")
                           << u"aucun préréglage"_s;
}

void TestPresetExchange::refusedFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    const QString file = path(u"refused.ini"_s);
    const QByteArray row = QTest::currentDataTag();
    if (row == "folder") {
        QVERIFY(QDir().mkpath(file));
    } else if (row == "too large") {
        QFile big(file);
        QVERIFY(big.open(QIODevice::WriteOnly));
        QVERIFY(big.resize(presets::maxImportBytes + 1)); // sparse: costs no disk
    } else if (row != "missing") {
        writeBytes(file, bytes);
    }
    try {
        presets::readImportFile(file, u',');
        QFAIL("the file was read");
    } catch (const SettingsError &error) {
        QVERIFY2(error.message().contains(message), qPrintable(error.message()));
        QVERIFY2(error.message().contains(QDir::toNativeSeparators(file)),
                 qPrintable(error.message()));
    }
    QDir(file).removeRecursively();
}

// What can be read is read; what cannot is listed with its reason.
void TestPresetExchange::partlyReadableFiles_data() {
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("imported");
    QTest::addColumn<QList<SkipReason>>("skipped");
    QTest::newRow("sections without keys")
        << QByteArray("[T_Vide]\n[C_Vide]\n; rien\n[O_Lune]\nObjet=3476\n")
        << QStringList{u"O_Lune"_s}
        << QList<SkipReason>{SkipReason::NoKnownValue, SkipReason::NoKnownValue};
    QTest::newRow("keys without a section")
        << QByteArray("Diametre=200\nFocale=1000\n[T_Ok]\nDiametre=100\n") << QStringList{u"T_Ok"_s}
        << QList<SkipReason>{};
    QTest::newRow("header cut by a line break")
        << QByteArray("[T_Coup\u00e9\nen deux]\nDiametre=1\n[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{};
    QTest::newRow("control character in a name")
        << QByteArray("[T_Cloche\x07]\nDiametre=1\n[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{SkipReason::ControlCharacter};
    QTest::newRow("value over 1023 characters")
        << QByteArray("[T_Long]\nDiametre=" + QByteArray(2000, '9') + "\n[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{SkipReason::ValueTooLong};
    // The reader cuts these one unit short of 1023, so as not to split the emoji.
    QTest::newRow("value of 1024 units ending in an emoji")
        << QByteArray("[T_Long]\nDiametre=" + QByteArray(1022, 'a') +
                      "\xF0\x9F\x94\xAD\n"
                      "[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{SkipReason::ValueTooLong};
    QTest::newRow("value of 1023 units ending in an emoji")
        << QByteArray("[T_Long]\nDiametre=" + QByteArray(1021, 'a') +
                      "\xF0\x9F\x94\xAD\n"
                      "[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{SkipReason::ValueTooLong};
    QTest::newRow("value of 1022 units ending in an emoji")
        << QByteArray("[T_Long]\nDiametre=" + QByteArray(1020, 'a') +
                      "\xF0\x9F\x94\xAD\n"
                      "[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Long"_s, u"T_Bon"_s} << QList<SkipReason>{};
    // Keys the first version had not read whole: a site's horizon, a telescope's Barlow.
    QTest::newRow("later keys' values over 1023 characters")
        << QByteArray("[S_Jardin]\nHorizon=" + QByteArray(5000, '5') + "\n[T_Long]\nDiametre=1\n" +
                      "Barlow=" + QByteArray(2000, '2') + "\n")
        << QStringList{u"T_Long"_s, u"S_Jardin"_s} << QList<SkipReason>{};
    QTest::newRow("name over 1023 characters")
        << QByteArray("[T_" + QByteArray(1100, 'n') + "]\nDiametre=1\n[T_Bon]\nDiametre=2\n")
        << QStringList{u"T_Bon"_s} << QList<SkipReason>{SkipReason::ValueTooLong};
    QTest::newRow("undefined Windows-1252 bytes")
        << QByteArray("[T_Bon]\nDiametre=2\n[T_A\x81\x8D]\nDiametre=1\n") << QStringList{u"T_Bon"_s}
        << QList<SkipReason>{SkipReason::ControlCharacter};
}

void TestPresetExchange::partlyReadableFiles() {
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, imported);
    QFETCH(QList<SkipReason>, skipped);
    const ImportBatch batch = batchOf(bytes);
    QStringList names;
    for (const PresetRecord &preset : batch.presets)
        names << presets::sectionName(preset.kind, preset.name);
    QCOMPARE(names, imported);
    QCOMPARE(reasonsOf(batch.skipped), skipped);
}

// Every file of the malformed fixtures' folder (seeds of other kinds of damage can be
// added there), and every seed and kept failure of the settings file's fuzz target:
// the import reads it or refuses it with a message, and the settings file changes
// only when presets were added or replaced.
void TestPresetExchange::malformedFixturesNeverHarmTheSettings_data() {
    QTest::addColumn<QString>("fixture");
    const QStringList folders = QStringList{QStringLiteral(VISTAPLAN_MALFORMED_FIXTURES)} +
                                QStringLiteral(VISTAPLAN_SETTINGS_FUZZ_INPUTS).split(u'|');
    for (const QString &path : folders) {
        const QDir folder(path);
        const QStringList names = folder.entryList(QDir::Files, QDir::Name);
        QVERIFY2(!names.isEmpty(), qPrintable(folder.path()));
        for (const QString &name : names)
            QTest::newRow(qPrintable(folder.dirName() + u'/' + name)) << folder.filePath(name);
    }
}

void TestPresetExchange::malformedFixturesNeverHarmTheSettings() {
    QFETCH(QString, fixture);
    const QByteArray mine = "[T_Mien]\nDiametre=200\n[vistaplan]\nTelescope=Mien\n";
    writeBytes(path(u"mine.ini"_s), mine);
    ImportBatch batch;
    try {
        batch = presets::readImportFile(fixture, u',');
    } catch (const SettingsError &error) {
        QVERIFY(!error.message().isEmpty());
        return;
    }
    for (const PresetRecord &preset : batch.presets) {
        QVERIFY(!presets::hasControlCharacter(preset.name));
        QCOMPARE(preset.values.size(), qsizetype(presets::kindInfo(preset.kind).keys.size()));
    }
    ScriptedQuestion skipAll({{Choice::Skip, true}});
    const ImportSummary summary = presets::importPresets(path(u"mine.ini"_s), batch, skipAll);
    const SettingsFile after(path(u"mine.ini"_s));
    QCOMPARE(after.readText(u"T_Mien"_s, u"Diametre"_s, {}), u"200"_s);
    if (!summary.changedFile())
        QCOMPARE(readBytes(path(u"mine.ini"_s)), mine);
    QCOMPARE(summary.added.size() + summary.skipped.size(),
             batch.presets.size() + batch.skipped.size());
}

// The import tells its progress stage after stage, never past a stage's total, and
// ends with the whole written; a stop at any stage leaves the settings file's bytes,
// and a run to the end writes what an import without progress writes.
void TestPresetExchange::progressHearsEachStageAndAStopWritesNothing_data() {
    QTest::addColumn<int>("stopAt");
    QTest::newRow("not stopped") << -1;
    QTest::newRow("stopped while reading") << int(presets::ImportStage::Reading);
    QTest::newRow("stopped while comparing") << int(presets::ImportStage::Comparing);
    QTest::newRow("stopped while writing") << int(presets::ImportStage::Writing);
}

void TestPresetExchange::progressHearsEachStageAndAStopWritesNothing() {
    QFETCH(int, stopAt);
    const QByteArray settings = manyTelescopes(0, 100, "100");
    writeBytes(path(u"settings.ini"_s), settings);
    writeBytes(path(u"plain.ini"_s), settings);
    writeBytes(path(u"import.ini"_s), manyTelescopes(50, 200, "150"));
    const std::vector<ConflictAnswer> replaceAll{{Choice::Replace, true}};

    RecordedProgress progress(stopAt);
    bool stopped = false;
    try {
        const ImportBatch batch = presets::readImportFile(path(u"import.ini"_s), u',', &progress);
        ScriptedQuestion question(replaceAll);
        stopped =
            presets::importPresets(path(u"settings.ini"_s), batch, question, &progress).cancelled;
    } catch (const presets::ImportCancelled &) {
        stopped = true;
    }
    QCOMPARE(stopped, stopAt >= 0);
    for (std::size_t i = 0; i < progress.reports.size(); ++i) {
        const RecordedProgress::Report &report = progress.reports[i];
        QVERIFY(report.done <= report.total);
        if (i > 0)
            QVERIFY(report.stage >= progress.reports[i - 1].stage);
    }
    if (stopped) {
        QCOMPARE(int(progress.reports.back().stage), stopAt);
        QCOMPARE(readBytes(path(u"settings.ini"_s)), settings);
        return;
    }
    ScriptedQuestion question(replaceAll);
    presets::importPresets(path(u"plain.ini"_s), batchOf(manyTelescopes(50, 200, "150")), question);
    QCOMPARE(readBytes(path(u"settings.ini"_s)), readBytes(path(u"plain.ini"_s)));
    QVERIFY(readBytes(path(u"settings.ini"_s)) != settings);
    QCOMPARE(int(progress.reports.back().stage), int(presets::ImportStage::Writing));
    QCOMPARE(progress.reports.back().done, std::size_t(200));
    QCOMPARE(progress.reports.back().total, std::size_t(200));
    QVERIFY(progress.reports.size() > 6); // every chunk of each stage, not once per stage
}

QTEST_MAIN(TestPresetExchange)
#include "tst_presetexchange.moc"
