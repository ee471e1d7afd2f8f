// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/observinglist.h"
#include "night/observinglistfiles.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;
using night::ListedObject;
using night::ListFiles;
using night::ListFormat;
using night::ListRow;

// An observing list as the settings file keeps it, and the files other programs read.
class ObservingListTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void valueRoundTrip_data();
    void valueRoundTrip();
    void unreadEntriesAreLeftOut();
    void aListHoldsEachNameOnceAndNoMoreThanItsMost();
    void csvCells_data();
    void csvCells();
    void csvRoundTrip();
    void csvWithoutItsColumnsIsRefused();
    void cartesDuCielColumns();
    void stellariumList();
};

namespace {

const ListedObject m31{u"M 31 · NGC 224 · Andromeda Galaxy"_s, {10.683333, 41.269167}};
const ListedObject m42{u"M 42 · NGC 1976 · Great Orion Nebula"_s, {83.820833, -5.391111}};

ListRow rowOf(const ListedObject &object) {
    return {object, u"Galaxie"_s, u"177,8′ × 69,7′"_s, u"3,4"_s, u"5 h 07"_s, u"21:42"_s};
}

} // namespace

void ObservingListTest::valueRoundTrip_data() {
    QTest::addColumn<QList<ListedObject>>("objects");
    QTest::newRow("two catalogue objects") << QList<ListedObject>{m31, m42};
    QTest::newRow("separators and escapes in names") << QList<ListedObject>{
        {u"a|b;c\\\\d"_s, {1.0, 2.0}}, {u"Étoile ; « filante »"_s, {359.9, -89.5}}};
    QTest::newRow("another script")
        << QList<ListedObject>{{u"仙女座星系"_s, {10.683333, 41.269167}}};
    QTest::newRow("empty") << QList<ListedObject>{};
}

// Names come back whole whatever they hold; places to the second they are written in.
void ObservingListTest::valueRoundTrip() {
    QFETCH(QList<ListedObject>, objects);
    int unread = -1;
    const QList<ListedObject> read = night::parseList(night::listText(objects), &unread);
    QCOMPARE(unread, 0);
    QCOMPARE(read.size(), objects.size());
    for (qsizetype i = 0; i < read.size(); ++i) {
        QCOMPARE(read[i].name, objects[i].name);
        QVERIFY(std::abs(read[i].place.ra - objects[i].place.ra) < 1.0 / 240);
        QVERIFY(std::abs(read[i].place.dec - objects[i].place.dec) < 1.0 / 3600);
    }
}

void ObservingListTest::unreadEntriesAreLeftOut() {
    int unread = 0;
    const QList<ListedObject> read = night::parseList(
        u"M 1|05h34m32s|+22°00′52″;no place;M 2|25h00m00s|0;|00h00m00s|0"_s, &unread);
    QCOMPARE(read.size(), 1);
    QCOMPARE(read.front().name, u"M 1"_s);
    QCOMPARE(unread, 3);
}

void ObservingListTest::aListHoldsEachNameOnceAndNoMoreThanItsMost() {
    QList<ListedObject> list;
    QVERIFY(night::addToList(list, m31));
    QVERIFY(!night::addToList(list, m31));
    for (int i = 1; i < night::mostListedObjects; ++i)
        QVERIFY(night::addToList(list, {u"Objet %1"_s.arg(i), {double(i % 360), 0}}));
    QCOMPARE(list.size(), night::mostListedObjects);
    QVERIFY(!night::addToList(list, m42));
    int unread = 0;
    QCOMPARE(night::parseList(night::listText(list + QList<ListedObject>{m42}), &unread).size(),
             night::mostListedObjects);
    QCOMPARE(unread, 1);
}

void ObservingListTest::csvCells_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("cell");
    // RFC 4180 for the quoting; OWASP's "CSV injection" for the leading characters a
    // spreadsheet takes for a formula.
    QTest::newRow("plain") << u"M 31"_s << u"M 31"_s;
    QTest::newRow("a comma") << u"NGC 2070, Tarantula"_s << u"\"NGC 2070, Tarantula\""_s;
    QTest::newRow("quotes") << u"the \"Eye\""_s << u"\"the \"\"Eye\"\"\""_s;
    QTest::newRow("a line break") << u"a\nb"_s << u"\"a\nb\""_s;
    QTest::newRow("a formula") << u"=HYPERLINK(\"x\")"_s << u"\"'=HYPERLINK(\"\"x\"\")\""_s;
    QTest::newRow("plus") << u"+1"_s << u"'+1"_s;
    QTest::newRow("minus") << u"-1"_s << u"'-1"_s;
    QTest::newRow("at") << u"@SUM(A1)"_s << u"'@SUM(A1)"_s;
    QTest::newRow("tab") << u"\tx"_s << u"'\tx"_s;
    QTest::newRow("carriage return") << u"\rx"_s << u"\"'\rx\""_s;
}

void ObservingListTest::csvCells() {
    QFETCH(QString, text);
    QFETCH(QString, cell);
    QCOMPARE(ListFiles::csvCell(text), cell);
}

// The list's own CSV, its header and a row, read back: names with commas, quotes and a
// formula's sign survive, places to their written decimals.
void ObservingListTest::csvRoundTrip() {
    const ListedObject odd{u"=\"Odd\", name"_s, {250.421833, 36.461306}};
    const QByteArray file = ListFiles::write(ListFormat::Csv, u"Liste"_s, {rowOf(m31), rowOf(odd)});
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines[0], "name,ra_hours,dec_degrees,type,size,magnitude,hours,transit\r");
    QCOMPARE(
        QString::fromUtf8(lines[1]),
        u"M 31 · NGC 224 · Andromeda Galaxy,0.712222,41.26917,Galaxie,177,8′ × 69,7′,3,4,5 h 07,21:42\r"_s
            .replace(u"177,8′ × 69,7′"_s, u"\"177,8′ × 69,7′\""_s)
            .replace(u",3,4,"_s, u",\"3,4\","_s));
    QString problem = u"not cleared"_s;
    int unread = -1;
    const QList<ListedObject> read = ListFiles::readCsv(file, &problem, &unread);
    QVERIFY(problem.isEmpty());
    QCOMPARE(unread, 0);
    QCOMPARE(read.size(), 2);
    QCOMPARE(read[0].name, m31.name);
    QCOMPARE(read[1].name, odd.name);
    QVERIFY(std::abs(read[1].place.ra - odd.place.ra) < 1e-4);
    QVERIFY(std::abs(read[1].place.dec - odd.place.dec) < 1e-4);
    // Places typed by hand in sexagesimal form read too.
    const QList<ListedObject> typed = ListFiles::readCsv(
        "name,ra_hours,dec_degrees\nM 13,16h41m41s,+36°27′37″\n", &problem, &unread);
    QCOMPARE(typed.size(), 1);
    QVERIFY(std::abs(typed[0].place.ra - 250.42083) < 1e-3);
}

void ObservingListTest::csvWithoutItsColumnsIsRefused() {
    QString problem;
    QVERIFY(ListFiles::readCsv("Pane,RA,DEC\n1,0,0\n", &problem).isEmpty());
    QVERIFY(problem.contains(u"ra_hours"_s));
    QVERIFY(ListFiles::readCsv(QByteArray(), &problem).isEmpty());
    QVERIFY(!problem.isEmpty());
}

// Cartes du Ciel's documented file ("Observing list", the file format): the title, then
// the name in bytes 1-32, RA and Dec in decimal degrees in 33-42 and 43-52, the
// catalogue's name in 53-84; a name longer than its columns is cut at a character.
void ObservingListTest::cartesDuCielColumns() {
    const ListedObject accented{u"Nébuleuse d'Orion, la Grande Nébuleuse"_s,
                                {83.820833, -5.391111}};
    const QByteArray file =
        ListFiles::write(ListFormat::CartesDuCiel, u"Hiver"_s, {rowOf(m31), rowOf(accented)});
    const QList<QByteArray> lines = file.split('\n');
    QCOMPARE(lines[0], "Hiver\r");
    const QByteArray first = lines[1];
    QCOMPARE(QString::fromUtf8(first.left(32)).trimmed(), u"M 31 · NGC 224 · Andromeda Gal"_s);
    QCOMPARE(first.mid(32, 10).trimmed().toDouble(), 10.68333);
    QCOMPARE(first.mid(42, 10).trimmed().toDouble(), 41.26917);
    QCOMPARE(first.mid(52, 32).trimmed(), "M 31");
    const QByteArray second = lines[2];
    QVERIFY(!QString::fromUtf8(second.left(32)).contains(QChar::ReplacementCharacter));
    QCOMPARE(second.mid(42, 10).trimmed().toDouble(), -5.39111);
}

// Stellarium's observing list file (its importer, src/gui/ObsListDialog.cpp): version
// 2.0, the lists under "observingLists" by their id, "defaultListOlud" naming one, each
// object's "designation", "ra" as 0h42m44.00s and "dec" as +41°16'09.0".
void ObservingListTest::stellariumList() {
    const QByteArray file =
        ListFiles::write(ListFormat::Stellarium, u"Hiver"_s, {rowOf(m31), rowOf(m42)});
    QJsonParseError error;
    const QJsonObject root = QJsonDocument::fromJson(file, &error).object();
    QCOMPARE(error.error, QJsonParseError::NoError);
    QCOMPARE(root.value(u"version"_s).toString(), u"2.0"_s);
    const QString id = root.value(u"defaultListOlud"_s).toString();
    const QJsonObject list = root.value(u"observingLists"_s).toObject().value(id).toObject();
    QCOMPARE(list.value(u"name"_s).toString(), u"Hiver"_s);
    const QJsonArray objects = list.value(u"objects"_s).toArray();
    QCOMPARE(objects.size(), 2);
    const QJsonObject first = objects[0].toObject();
    QCOMPARE(first.value(u"designation"_s).toString(), u"M 31"_s);
    QCOMPARE(first.value(u"ra"_s).toString(), u"0h42m44.00s"_s);
    QCOMPARE(first.value(u"dec"_s).toString(), u"+41°16'09.0\""_s);
    QCOMPARE(objects[1].toObject().value(u"dec"_s).toString(), u"-05°23'28.0\""_s);
}

QTEST_GUILESS_MAIN(ObservingListTest)
#include "tst_observinglist.moc"
