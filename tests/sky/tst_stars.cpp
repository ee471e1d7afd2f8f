// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/skydata.h"
#include "sky/stars.h"

#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>

#include <algorithm>
#include <limits>

// The star file and its index: a query finds exactly what a scan of every star finds.
class TestStars : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void theFileAsMade();
    void queryEqualsScan_data();
    void queryEqualsScan();
    void randomFieldsEqualScan();
    void smallFieldReadsFewCells();
    void placesOffTheSky_data();
    void placesOffTheSky();
    void rightAscensionBeyondATurn();
    void starAtTheRadiusIsFound();
    void damagedFile_data();
    void damagedFile();
    void properMotion();

private:
    sky::StarCatalogue m_stars;
};

namespace {
QList<int> sorted(QList<int> list) {
    std::sort(list.begin(), list.end());
    return list;
}

QByteArray starFile(quint32 count, quint32 textLength, qint32 ra, qint32 dec, int records) {
    QByteArray data("VPSTARS1");
    char word[4];
    qToLittleEndian<quint32>(count, word);
    data.append(word, 4);
    qToLittleEndian<quint32>(textLength, word);
    data.append(word, 4);
    data.append(QByteArray(qsizetype(textLength), 'x'));
    for (int i = 0; i < records; ++i) {
        char record[14] = {};
        qToLittleEndian<qint32>(ra, record);
        qToLittleEndian<qint32>(dec, record + 4);
        qToLittleEndian<qint16>(500, record + 12);
        data.append(record, 14);
    }
    return data;
}
} // namespace

void TestStars::initTestCase() {
    QString error;
    m_stars = sky::StarCatalogue::read(
        QStringLiteral(VISTAPLAN_DATA_FOLDER "/") + QLatin1String(sky::starFileName), &error);
    QVERIFY2(!m_stars.isEmpty(), qPrintable(error));
}

// stars.dat holds 125 982 stars; Sirius is the brightest, at 06h45m08.92s -16°42'58".
void TestStars::theFileAsMade() {
    QCOMPARE(m_stars.size(), 125982);
    const QList<int> near = m_stars.query({101.287167, -16.716111}, 0.01);
    QCOMPARE(near.size(), 1);
    QCOMPARE(m_stars.star(near.first()).magnitude, -1.44f);
    QCOMPARE(m_stars.star(near.first()).properMotionRa, -546.0f);
}

void TestStars::queryEqualsScan_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("radius");
    QTest::newRow("north pole") << 0.0 << 90.0 << 3.0;
    QTest::newRow("south pole") << 123.0 << -90.0 << 5.0;
    QTest::newRow("near the north pole, reaching over it") << 200.0 << 88.5 << 2.5;
    QTest::newRow("near the south pole, short of it") << 10.0 << -85.0 << 4.0;
    QTest::newRow("RA 0 on the equator") << 0.0 << 0.0 << 2.5;
    QTest::newRow("just below RA 24 h") << 359.9 << 30.0 << 2.5;
    QTest::newRow("just above RA 0 h") << 0.1 << -45.0 << 5.0;
    QTest::newRow("M31, a 30 arcminute field") << 10.6848 << 41.2690 << 0.5;
    QTest::newRow("Orion, a 5 degree field") << 83.8 << -5.4 << 5.0;
    QTest::newRow("a point") << 101.287167 << -16.716111 << 0.0;
    QTest::newRow("a hemisphere") << 50.0 << 20.0 << 90.0;
    QTest::newRow("the whole sky") << 50.0 << 20.0 << 180.0;
    QTest::newRow("a band edge") << 45.0 << 2.0 << 2.0;
}

void TestStars::queryEqualsScan() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, radius);
    const QList<int> found = sorted(m_stars.query({ra, dec}, radius));
    QCOMPARE(found, sorted(m_stars.queryAll({ra, dec}, radius)));
}

void TestStars::randomFieldsEqualScan() {
    QRandomGenerator random(20260418);
    for (int field = 0; field < 100; ++field) {
        const double ra = random.bounded(360.0);
        const double dec = random.bounded(180.0) - 90.0;
        const double radius = random.bounded(8.0);
        const QList<int> found = sorted(m_stars.query({ra, dec}, radius));
        QVERIFY2(found == sorted(m_stars.queryAll({ra, dec}, radius)),
                 qPrintable(QStringLiteral("RA %1 Dec %2 radius %3").arg(ra).arg(dec).arg(radius)));
    }
}

void TestStars::smallFieldReadsFewCells() {
    m_stars.query({83.8, -5.4}, 2.5);
    QVERIFY(m_stars.cellsRead() > 0);
    QVERIFY2(m_stars.cellsRead() <= 16, qPrintable(QString::number(m_stars.cellsRead())));
}

// A centre off the sky (not finite, beyond a pole) has no band or cell to read: nothing
// is found, as a scan finds nothing; an infinite radius holds the whole sky.
void TestStars::placesOffTheSky_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("radius");
    QTest::addColumn<int>("found");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("RA not a number") << nan << 10.0 << 2.0 << 0;
    QTest::newRow("Dec not a number") << 10.0 << nan << 2.0 << 0;
    QTest::newRow("infinite RA") << infinity << 10.0 << 2.0 << 0;
    QTest::newRow("Dec minus infinity") << 10.0 << -infinity << 2.0 << 0;
    QTest::newRow("Dec beyond the north pole") << 10.0 << 1e300 << 2.0 << 0;
    QTest::newRow("Dec beyond the south pole") << 10.0 << -90.5 << 2.0 << 0;
    QTest::newRow("radius a hair below zero") << 83.8 << -5.4 << -1e-300 << 0;
    QTest::newRow("radius not a number") << 10.0 << 10.0 << nan << 0;
    QTest::newRow("infinite radius") << 10.0 << 10.0 << infinity << 125982;
}

void TestStars::placesOffTheSky() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, radius);
    QFETCH(int, found);
    const QList<int> queried = sorted(m_stars.query({ra, dec}, radius));
    QCOMPARE(queried.size(), found);
    QCOMPARE(queried, sorted(m_stars.queryAll({ra, dec}, radius)));
}

// A right ascension beyond a turn, as an offset from a place may give, is the place of
// its remainder.
void TestStars::rightAscensionBeyondATurn() {
    const QList<int> around = sorted(m_stars.query({83.8, -5.4}, 3.0));
    QVERIFY(!around.isEmpty());
    QCOMPARE(sorted(m_stars.query({83.8 + 360, -5.4}, 3.0)), around);
    QCOMPARE(sorted(m_stars.query({83.8 - 720, -5.4}, 3.0)), around);
    QCOMPARE(sorted(m_stars.queryAll({83.8 + 360, -5.4}, 3.0)), around);
}

// Stars lying exactly at the radius, north, south, east and west of the centre, where
// the distance's rounding once put some of them a hair beyond it.
void TestStars::starAtTheRadiusIsFound() {
    const sky::SkyPosition centre{10.0, -80.0};
    const double radius = 1.0;
    std::vector<sky::Star> stars;
    for (const sky::SkyPosition &place : {sky::SkyPosition{10.0, -79.0}, {10.0, -81.0}}) {
        sky::Star star;
        star.position = place;
        stars.push_back(star);
    }
    const sky::StarCatalogue catalogue = sky::StarCatalogue::fromStars(stars);
    QCOMPARE(sorted(catalogue.query(centre, radius)), QList<int>({0, 1}));
    QCOMPARE(sorted(catalogue.queryAll(centre, radius)), QList<int>({0, 1}));
}

void TestStars::damagedFile_data() {
    QTest::addColumn<QByteArray>("content");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("# vistaplan-catalogue 1\n");
    QTest::newRow("no stars") << starFile(0, 4, 0, 0, 0);
    QTest::newRow("cut short") << starFile(3, 4, 0, 0, 2);
    QTest::newRow("longer than told") << starFile(1, 4, 0, 0, 2);
    QTest::newRow("count that wraps round") << starFile(0xFFFFFFFFu, 4, 0, 0, 1);
    QTest::newRow("header text past the end") << starFile(1, 0xFFFFFFF0u, 0, 0, 0).left(30);
    QTest::newRow("RA of 24 h") << starFile(1, 0, 1296000000, 0, 1);
    QTest::newRow("negative RA") << starFile(1, 0, -1, 0, 1);
    QTest::newRow("Dec beyond the pole") << starFile(1, 0, 0, 324000001, 1);
}

void TestStars::damagedFile() {
    QFETCH(QByteArray, content);
    QString error;
    const sky::StarCatalogue stars = sky::StarCatalogue::parse(content, &error);
    QVERIFY(stars.isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY(stars.query({0, 0}, 180).isEmpty());
}

// Barnard's star moves 10.3"/yr north: in 26 years, about 4.5' (its catalogue motion).
void TestStars::properMotion() {
    sky::Star star;
    star.position = {269.452, 4.668};
    star.properMotionRa = -798.7f;
    star.properMotionDec = 10328.1f;
    const sky::SkyPosition later = star.positionAfter(26.0);
    QVERIFY(qAbs((later.dec - 4.668) * 60 - 4.4755) < 0.001);
    QVERIFY(later.ra < 269.452);
}

QTEST_GUILESS_MAIN(TestStars)
#include "tst_stars.moc"
