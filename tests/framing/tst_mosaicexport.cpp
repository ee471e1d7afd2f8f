// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The mosaic handed to capture programs, each file read back field by field as its
// importer reads it and compared with the panels worked out independently
// (referencemosaic.h): Telescopius' mosaic CSV (the format of its "Copy CSV", read by
// N.I.N.A.'s SimpleSequenceVM.ImportTargets and KStars' FramingAssistantUI::parseMosaicCSV),
// Cartes du Ciel's mosaic file (its documentation's "File format", read by CCDciel's
// Tf_EditTargets.BtnImportMosaicClick) and the Ekos scheduler list (KStars 3.6's
// SchedulerList version 1.5, as its scheduler saves and loads it). Then the cells a
// spreadsheet would run, names of any script, a single frame, and the refusals.
#include "framing/framingwindow.h"
#include "framing/mosaicformats.h"
#include "referencemosaic.h"
#include "widgets/errorbox.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include <cmath>

using namespace Qt::StringLiterals;

namespace {

// M31 at 960 mm with a 23,5 × 15,6 mm sensor (84,149′ × 55,876′), 3 × 2 at 30°, aligned.
const reference::Place m31{10.684708, 41.268750};
constexpr double frameWidth = 84.149 / 60, frameHeight = 55.876 / 60;
constexpr double cameraAngle = 30, overlap = 0.2;

MosaicPlan m31Plan(int columns = 3, int rows = 2, const QString &name = u"M 31"_s) {
    MosaicPlan plan;
    plan.name = name;
    plan.grid = sky::MosaicGrid({m31.ra, m31.dec}, {frameWidth, frameHeight, cameraAngle}, columns,
                                rows, overlap, true);
    plan.minimumAltitude = 30;
    return plan;
}

std::vector<reference::Panel> m31Reference(int columns = 3, int rows = 2) {
    return reference::mosaic(m31, frameWidth, frameHeight, cameraAngle, columns, rows, overlap,
                             true);
}

double sexagesimal(const QRegularExpressionMatch &match, int first) {
    const double value = match.captured(first + 1).toDouble() +
                         match.captured(first + 2).toDouble() / 60 +
                         match.captured(first + 3).toDouble() / 3600;
    return match.captured(first) == u"-" ? -value : value;
}

// The CSV's rows split into cells as RFC 4180 reads them: quoted cells may hold commas,
// doubled quotes and line breaks; Telescopius puts a blank after each comma.
QList<QStringList> csvRows(const QString &text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false, wasQuoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"' && cell.trimmed().isEmpty()) {
            quoted = wasQuoted = true;
            cell.clear();
        } else if (c == u',' || c == u'\n') {
            row << (wasQuoted ? cell : cell.trimmed());
            cell.clear();
            wasQuoted = false;
            if (c == u'\n') {
                rows << row;
                row.clear();
            }
        } else {
            cell += c;
        }
    }
    return rows;
}

bool near(double a, double b, double within) {
    return std::abs(a - b) <= within;
}

bool sameAngle(double a, double b, double within) {
    return std::abs(std::remainder(a - b, 360.0)) <= within;
}

} // namespace

class TestMosaicExport : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        errorbox::setPresenter([](const QString &) {});
    }
    void cleanup() { errorbox::setPresenter({}); }
    void telescopiusCsvAsTheImportersReadIt();
    void cartesDuCielMosaicAsCcdcielReadsIt();
    void ekosSchedulerListAsKStarsLoadsIt();
    void oneFrameIsOnePanelInEveryFormat();
    void spreadsheetCells_data();
    void spreadsheetCells();
    void namesOfAnyScriptSurvive();
    void formatsByName_data();
    void formatsByName();
    void refusalsWriteNothing();
    void anExistingFileIsReplacedWhole();
};

// Telescopius' columns and units; the centre row first, then the panes row by row from
// the top left; RA to the second of time, Dec to the arcsecond, the angle to 0,01°.
void TestMosaicExport::telescopiusCsvAsTheImportersReadIt() {
    const QString text = QString::fromUtf8(telescopiusCsv(m31Plan()));
    const QStringList lines = text.split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(lines.first(), u"Pane, RA, DEC, Position Angle (East), Pane width (arcmins), "
                            "Pane height (arcmins), Overlap, Row, Column"_s);
    const QList<QStringList> rows = csvRows(text);
    const std::vector<reference::Panel> expected = m31Reference();
    QCOMPARE(rows.size(), qsizetype(expected.size() + 2));
    static const QRegularExpression ra(uR"re(^(\d\d)hr (\d\d)' (\d\d)"$)re"_s);
    static const QRegularExpression dec(uR"re(^(-?)(\d\d)º (\d\d)' (\d\d)"$)re"_s);
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QStringList &cells = rows[i];
        QCOMPARE(cells.size(), 9);
        const bool centre = i == 1;
        const reference::Panel panel =
            centre ? reference::Panel{m31, cameraAngle, 0, 0} : expected[std::size_t(i - 2)];
        QCOMPARE(cells[0], centre ? u"Center"_s : u"M 31 - %1"_s.arg(i - 1));
        const QRegularExpressionMatch raMatch = ra.match(cells[1]);
        const QRegularExpressionMatch decMatch = dec.match(cells[2]);
        QVERIFY2(raMatch.hasMatch() && decMatch.hasMatch(), qPrintable(cells.join(u'|')));
        QVERIFY2(near(sexagesimal(raMatch, 0) * 15, panel.centre.ra, 0.5 * 15 / 3600 + 1e-9),
                 qPrintable(cells[1]));
        QVERIFY2(near(sexagesimal(decMatch, 1), panel.centre.dec, 0.5 / 3600 + 1e-9),
                 qPrintable(cells[2]));
        QVERIFY2(sameAngle(cells[3].toDouble(), panel.angle, 0.005), qPrintable(cells[3]));
        QCOMPARE(cells[4], u"84.15"_s);
        QCOMPARE(cells[5], u"55.88"_s);
        QCOMPARE(cells[6], u"20%"_s);
        QCOMPARE(cells[7], centre ? u"-"_s : QString::number(panel.row + 1));
        QCOMPARE(cells[8], centre ? u"-"_s : QString::number(panel.column + 1));
    }
    // Aligned, the panels' angles spread around the frame's 30° (29,0° to 31,0° here).
    QVERIFY(rows[2][3] != rows[7][3]);
}

void TestMosaicExport::cartesDuCielMosaicAsCcdcielReadsIt() {
    const QStringList lines =
        QString::fromUtf8(cartesDuCielMosaic(m31Plan())).split(u'\n', Qt::SkipEmptyParts);
    const std::vector<reference::Panel> expected = m31Reference();
    QCOMPARE(lines.size(), qsizetype(expected.size() + 1));
    // The equinox as a Julian day: J2000, which CCDciel takes as it is.
    QCOMPARE(lines.first(), u"EQUINOX=2451545.0"_s);
    static const QRegularExpression ra(uR"(^(\d\d)h(\d\d)m(\d\d)s$)"_s);
    static const QRegularExpression dec(uR"(^([+-])(\d\d)d(\d\d)m(\d\d)s$)"_s);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const QStringList fields = lines[qsizetype(i + 1)].split(u' ');
        QCOMPARE(fields.size(), 6);
        QCOMPARE(fields[0], u"M_31_%1"_s.arg(i + 1, 2, 10, QLatin1Char('0')));
        const QRegularExpressionMatch raMatch = ra.match(fields[1]);
        const QRegularExpressionMatch decMatch = dec.match(fields[2]);
        QVERIFY2(raMatch.hasMatch() && decMatch.hasMatch(), qPrintable(lines[qsizetype(i + 1)]));
        QVERIFY(near(sexagesimal(raMatch, 0) * 15, expected[i].centre.ra, 0.5 * 15 / 3600 + 1e-9));
        QVERIFY(near(sexagesimal(decMatch, 1), expected[i].centre.dec, 0.5 / 3600 + 1e-9));
        QVERIFY(sameAngle(fields[3].toDouble(), expected[i].angle, 0.005));
        QCOMPARE(fields[4], u"84.15"_s);
        QCOMPARE(fields[5], u"55.88"_s);
    }
}

void TestMosaicExport::ekosSchedulerListAsKStarsLoadsIt() {
    QXmlStreamReader xml(ekosSchedulerList(m31Plan(), u"/home/u/M 31 & co.esq"_s));
    const std::vector<reference::Panel> expected = m31Reference();
    QVERIFY(xml.readNextStartElement());
    QCOMPARE(xml.name(), u"SchedulerList");
    QCOMPARE(xml.attributes().value(QLatin1String("version")), u"1.5");
    std::size_t jobs = 0;
    while (xml.readNextStartElement()) {
        QCOMPARE(xml.name(), u"Job");
        const reference::Panel &panel = expected.at(jobs);
        QStringList steps;
        while (xml.readNextStartElement()) {
            const QString tag = xml.name().toString();
            if (tag == u"Coordinates") {
                QVERIFY(xml.readNextStartElement());
                QCOMPARE(xml.name(), u"J2000RA");
                QVERIFY(near(xml.readElementText().toDouble() * 15, panel.centre.ra, 1e-5));
                QVERIFY(xml.readNextStartElement());
                QCOMPARE(xml.name(), u"J2000DE");
                QVERIFY(near(xml.readElementText().toDouble(), panel.centre.dec, 1e-5));
                xml.skipCurrentElement();
            } else if (tag == u"Name") {
                QCOMPARE(xml.readElementText(), u"M 31 - %1"_s.arg(jobs + 1));
            } else if (tag == u"Sequence") {
                QCOMPARE(xml.readElementText(), u"/home/u/M 31 & co.esq"_s);
            } else if (tag == u"PositionAngle") {
                QVERIFY(sameAngle(xml.readElementText().toDouble(), panel.angle, 0.005));
            } else if (tag == u"Constraints") {
                QVERIFY(xml.readNextStartElement());
                QCOMPARE(xml.attributes().value(QLatin1String("value")), u"30");
                QCOMPARE(xml.readElementText(), u"MinimumAltitude"_s);
                xml.skipCurrentElement();
            } else if (tag == u"Steps") {
                while (xml.readNextStartElement())
                    steps << xml.readElementText();
            } else {
                xml.skipCurrentElement();
            }
        }
        QCOMPARE(steps, QStringList({u"Track"_s, u"Focus"_s, u"Align"_s, u"Guide"_s}));
        ++jobs;
    }
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QCOMPARE(jobs, expected.size());
}

// A frame that holds the object: one panel, named after it, in every format.
void TestMosaicExport::oneFrameIsOnePanelInEveryFormat() {
    const MosaicPlan plan = m31Plan(1, 1);
    const QList<QStringList> csv = csvRows(QString::fromUtf8(telescopiusCsv(plan)));
    QCOMPARE(csv.size(), 3);
    QCOMPARE(csv[2].first(), u"M 31"_s);
    QCOMPARE(csv[2].mid(1, 3), csv[1].mid(1, 3)); // the pane is the centre
    QCOMPARE(csv[2].mid(7), QStringList({u"1"_s, u"1"_s}));
    const QStringList cdc =
        QString::fromUtf8(cartesDuCielMosaic(plan)).split(u'\n', Qt::SkipEmptyParts);
    QCOMPARE(cdc.size(), 2);
    QVERIFY(cdc[1].startsWith(u"M_31_01 00h42m44s +41d16m08s 30.00 "));
    const QString esl = QString::fromUtf8(ekosSchedulerList(plan, u"/a.esq"_s));
    QCOMPARE(esl.count(u"<Job>"), 1);
    QVERIFY(esl.contains(u"<Name>M 31</Name>"));
}

// OWASP's rule for CSV injection: a cell that a spreadsheet would take for a formula is
// kept as text by a leading apostrophe; RFC 4180 quotes a cell that holds a separator.
void TestMosaicExport::spreadsheetCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    QTest::newRow("plain") << u"M 31 - 1"_s << u"M 31 - 1"_s;
    QTest::newRow("a formula") << u"=1+1"_s << u"'=1+1"_s;
    QTest::newRow("a link that runs")
        << u"=HYPERLINK(\"http://x\")"_s << u"\"'=HYPERLINK(\"\"http://x\"\")\""_s;
    QTest::newRow("plus") << u"+33 6"_s << u"'+33 6"_s;
    QTest::newRow("minus") << u"-2+3"_s << u"'-2+3"_s;
    QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
    QTest::newRow("tab") << u"\tx"_s << u"'\tx"_s;
    QTest::newRow("carriage return") << u"\rx"_s << u"\"'\rx\""_s;
    QTest::newRow("a comma") << u"M 31, core"_s << u"\"M 31, core\""_s;
    QTest::newRow("quotes") << u"the \"Andromeda\" galaxy"_s
                            << u"\"the \"\"Andromeda\"\" galaxy\""_s;
    QTest::newRow("a line break") << u"two\nlines"_s << u"\"two\nlines\""_s;
    QTest::newRow("a blank in front") << u" M 31"_s << u"\" M 31\""_s;
    QTest::newRow("empty") << QString() << QString();
}

void TestMosaicExport::spreadsheetCells() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(spreadsheetCell(text), cell);
}

// UTF-8 in every format; commas, quotes and line breaks stay in one cell of the CSV, and
// the Cartes du Ciel file, split at blanks, takes "_" for them.
void TestMosaicExport::namesOfAnyScriptSurvive() {
    const QString name = u"仙女座 «Andromède», \"M 31\"\nℵ & <x>"_s;
    const MosaicPlan plan = m31Plan(2, 1, name);
    const QList<QStringList> csv = csvRows(QString::fromUtf8(telescopiusCsv(plan)));
    QCOMPARE(csv.size(), 4);
    QCOMPARE(csv[2].size(), 9);
    QCOMPARE(csv[2][0], name + u" - 1"_s);
    const QStringList cdc = QString::fromUtf8(cartesDuCielMosaic(plan)).split(u'\n');
    QVERIFY2(cdc[1].startsWith(u"仙女座_«Andromède»,_\"M_31\"_ℵ_&_<x>_01 "), qPrintable(cdc[1]));
    QXmlStreamReader xml(ekosSchedulerList(plan, u"/s.esq"_s));
    QStringList names;
    while (!xml.atEnd()) {
        if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == u"Name")
            names << xml.readElementText();
    }
    QVERIFY(!xml.hasError());
    QCOMPARE(names, QStringList({name + u" - 1"_s, name + u" - 2"_s}));
}

void TestMosaicExport::formatsByName_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("format"); // -1: none
    QTest::newRow("csv") << u"/tmp/m31.csv"_s << int(MosaicFormat::Telescopius);
    QTest::newRow("CSV") << u"M31.CSV"_s << int(MosaicFormat::Telescopius);
    QTest::newRow("cdcc") << u"m31.cdcc"_s << int(MosaicFormat::CartesDuCiel);
    QTest::newRow("esl") << u"plan.esl"_s << int(MosaicFormat::EkosScheduler);
    QTest::newRow("no suffix") << u"mosaic"_s << -1;
    QTest::newRow("other") << u"mosaic.txt"_s << -1;
}

void TestMosaicExport::formatsByName() {
    QFETCH(QString, name);
    QFETCH(int, format);
    const std::optional<MosaicFormat> found = mosaicFormatOfName(name);
    QCOMPARE(found ? int(*found) : -1, format);
    const QString plans = QDir::cleanPath(QDir::tempPath() + u"/plans"_s);
    QCOMPARE(ekosSequencePath(plans + u"/m31.esl"_s), plans + u"/m31.esq"_s);
}

// A place, angle or overlap that does not read refuses every export with its reason, an
// altitude that does not read refuses the Ekos list; the settings file and a read-only
// file are never replaced. Nothing is written, and nothing copied.
void TestMosaicExport::refusalsWriteNothing() {
    QTemporaryDir folder;
    const QString settings = folder.filePath(u"vistaplan.ini"_s);
    FramingWindow window(nullptr);
    window.setSettingsLocator([settings] { return presets::SettingsLocation{settings, u"v"_s}; });
    const QString path = folder.filePath(u"m31.csv"_s);
    const QString problem = u"L'angle de la caméra « abc » ne se lit pas."_s;
    window.setMosaic(m31Plan(), problem);
    QCOMPARE(window.exportPanels(path, MosaicFormat::Telescopius), problem);
    QVERIFY(!QFile::exists(path));
    QApplication::clipboard()->setText(u"before"_s);
    QCOMPARE(window.copyPanels(), problem);
    QCOMPARE(QApplication::clipboard()->text(), u"before"_s);
    QCOMPARE(window.panelsCsv(), QString());

    MosaicPlan plan = m31Plan();
    plan.minimumAltitude.reset();
    plan.minimumAltitudeProblem = u"La hauteur minimale « x » de la page Nuit ne se lit pas."_s;
    window.setMosaic(plan, QString());
    const QString esl = folder.filePath(u"m31.esl"_s);
    QCOMPARE(window.exportPanels(esl, MosaicFormat::EkosScheduler), plan.minimumAltitudeProblem);
    QVERIFY(!QFile::exists(esl));
    QCOMPARE(window.exportPanels(path, MosaicFormat::Telescopius), QString());
    QVERIFY(QFile::exists(path));

    QFile ini(settings);
    QVERIFY(ini.open(QIODevice::WriteOnly) && ini.write("[v]\n") == 4);
    ini.close();
    QVERIFY(
        window.exportPanels(settings, MosaicFormat::Telescopius).contains(u"fichier de réglages"));
    QVERIFY(ini.open(QIODevice::ReadOnly));
    QCOMPARE(ini.readAll(), QByteArray("[v]\n"));
    ini.close();
    const QString locked = folder.filePath(u"locked.cdcc"_s);
    QFile lockedFile(locked);
    QVERIFY(lockedFile.open(QIODevice::WriteOnly) && lockedFile.write("old") == 3);
    lockedFile.close();
    QVERIFY(lockedFile.setPermissions(QFile::ReadOwner | QFile::ReadGroup));
    QVERIFY(window.exportPanels(locked, MosaicFormat::CartesDuCiel).contains(u"lecture seule"));
    QVERIFY(lockedFile.open(QIODevice::ReadOnly));
    QCOMPARE(lockedFile.readAll(), QByteArray("old"));
}

void TestMosaicExport::anExistingFileIsReplacedWhole() {
    QTemporaryDir folder;
    FramingWindow window(nullptr);
    window.setMosaic(m31Plan(), QString());
    const QString path = folder.filePath(u"plan.esl"_s);
    QFile old(path);
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write(QByteArray(100000, 'x'));
    old.close();
    QCOMPARE(window.exportPanels(path, MosaicFormat::EkosScheduler), QString());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), ekosSchedulerList(m31Plan(), ekosSequencePath(path)));
}

QTEST_MAIN(TestMosaicExport)
#include "tst_mosaicexport.moc"
