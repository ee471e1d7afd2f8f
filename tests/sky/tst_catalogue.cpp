// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/bodynames.h"
#include "sky/catalogue.h"
#include "sky/coordinatetext.h"
#include "sky/skydata.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// The catalogue made from OpenNGC: look-ups by every name form, and damaged files.
class TestCatalogue : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase();
    void firstMatch_data();
    void firstMatch();
    void andromedaAsTheDataSays();
    void everyMatchBeginsWithTheQuery();
    void noMatch();
    void nearMatchesABruteForceScan();
    void nearFindsObjectsAtTheRadius_data();
    void nearFindsObjectsAtTheRadius();
    void bodiesByName_data();
    void bodiesByName();
    void damagedFile_data();
    void damagedFile();
    void loadsOnlyWhenAskedAndTellsOnce();
    void missingFilesNameTheFoldersLookedIn();
    void shapeAsTheCatalogueKnowsIt_data();
    void shapeAsTheCatalogueKnowsIt();

private:
    sky::Catalogue m_catalogue;
};

void TestCatalogue::initTestCase() {
    QString error;
    m_catalogue = sky::Catalogue::read(
        QStringLiteral(VISTAPLAN_DATA_FOLDER "/") + QLatin1String(sky::catalogueFileName), &error);
    QVERIFY2(!m_catalogue.isEmpty(), qPrintable(error));
    QVERIFY(m_catalogue.size() > 13000);
}

void TestCatalogue::firstMatch_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("name");
    QTest::newRow("Messier") << u"M31"_s << u"NGC 224"_s;
    QTest::newRow("Messier, lower case with a blank") << u"m 31"_s << u"NGC 224"_s;
    QTest::newRow("NGC with a blank") << u"NGC 224"_s << u"NGC 224"_s;
    QTest::newRow("NGC run together") << u"NGC224"_s << u"NGC 224"_s;
    QTest::newRow("NGC with leading zeros") << u"ngc0224"_s << u"NGC 224"_s;
    QTest::newRow("IC") << u"IC 434"_s << u"IC 434"_s;
    QTest::newRow("Caldwell of the addendum") << u"C14"_s << u"C 14"_s;
    QTest::newRow("Caldwell of an NGC object") << u"C 65"_s << u"NGC 253"_s;
    QTest::newRow("common name") << u"Andromeda"_s << u"NGC 224"_s;
    QTest::newRow("common name, a later word") << u"orion"_s << u"NGC 1976"_s;
    QTest::newRow("Messier of the addendum") << u"M 45"_s << u"Mel 22"_s;
    QTest::newRow("duplicate's name") << u"IC 11"_s << u"NGC 281"_s;
    QTest::newRow("exact before longer") << u"M3"_s << u"NGC 5272"_s;
}

void TestCatalogue::firstMatch() {
    QFETCH(QString, query);
    QFETCH(QString, name);
    const QList<int> found = m_catalogue.search(query);
    QVERIFY(!found.isEmpty());
    QCOMPARE(m_catalogue.object(found.first()).name, name);
}

// Values as OpenNGC gives them for NGC 224.
void TestCatalogue::andromedaAsTheDataSays() {
    const int index = m_catalogue.search(u"M31").value(0, -1);
    QVERIFY(index >= 0);
    const sky::DeepSkyObject &m31 = m_catalogue.object(index);
    QCOMPARE(sky::rightAscensionText(m31.position.ra), u"00h42m44s"_s);
    QCOMPARE(sky::declinationText(m31.position.dec), u"+41°16′09″"_s);
    QCOMPARE(m31.majorAxis, 177.83);
    QCOMPARE(m31.minorAxis, 69.66);
    QCOMPARE(m31.positionAngle, 35.0);
    QCOMPARE(m31.magnitude, 3.44);
    QCOMPARE(m31.magnitudeBand, QChar(u'V'));
    QCOMPARE(m31.type, u"G"_s);
    QCOMPARE(m31.shortName(), u"M 31"_s);
    QCOMPARE(m31.label(), u"M 31 · NGC 224 · Andromeda Galaxy"_s);
    QCOMPARE(m_catalogue.find(m31.label()), index);
    // Unknown figures read as NaN, not as zero.
    const sky::DeepSkyObject &m40 = m_catalogue.object(m_catalogue.search(u"M40").value(0));
    QVERIFY(std::isnan(m40.majorAxis));
}

void TestCatalogue::everyMatchBeginsWithTheQuery() {
    const QList<int> found = m_catalogue.search(u"NGC 70", 50);
    QCOMPARE(found.size(), 50);
    QCOMPARE(m_catalogue.object(found.first()).name, u"NGC 70"_s);
    for (int index : found) {
        const sky::DeepSkyObject &object = m_catalogue.object(index);
        bool begins = sky::Catalogue::searchKey(object.name).startsWith(u"ngc70");
        for (const QString &other : object.otherNames)
            begins = begins || sky::Catalogue::searchKey(other).startsWith(u"ngc70");
        QVERIFY2(begins, qPrintable(object.name));
    }
}

// The Sun, the Moon and the planets by the start of their French or English name,
// whatever the interface's language (the tests run untranslated, in French).
void TestCatalogue::bodiesByName_data() {
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("names");
    QTest::newRow("French") << u"Saturne"_s << u"Saturne"_s;
    QTest::newRow("English") << u"saturn"_s << u"Saturne"_s;
    QTest::newRow("accent left out") << u"venus"_s << u"Vénus"_s;
    QTest::newRow("one letter, both languages") << u"M"_s << u"Lune Mercure Mars"_s;
    QTest::newRow("the Sun in English") << u"Sun"_s << u"Soleil"_s;
    QTest::newRow("a catalogue name") << u"M31"_s << QString();
    QTest::newRow("blank") << u"  "_s << QString();
}

void TestCatalogue::bodiesByName() {
    QFETCH(QString, query);
    QFETCH(QString, names);
    QStringList found;
    for (sky::Body body : sky::bodiesNamed(query))
        found << sky::bodyName(body);
    QCOMPARE(found.join(u' '), names);
}

// The objects near a place are those a scan of the whole catalogue finds, at the poles,
// across RA 0/24 h and with radii from a few arcminutes to the whole sky.
void TestCatalogue::nearMatchesABruteForceScan() {
    const sky::SkyPosition centres[] = {{10.68, 41.27}, {0.1, 89.9},  {359.9, -89.5},
                                        {0.05, -0.3},   {83.8, -5.4}, {270, 66.5}};
    for (const sky::SkyPosition &centre : centres) {
        for (double radius : {0.2, 2.5, 30.0, 180.0}) {
            QList<int> scanned;
            for (int index = 0; index < m_catalogue.size(); ++index) {
                if (sky::angularDistance(centre, m_catalogue.object(index).position) <= radius)
                    scanned << index;
            }
            QCOMPARE(m_catalogue.near(centre, radius), scanned);
        }
    }
}

// An object lying exactly at the radius is near: north or south of the centre (the edges
// of the declination band looked in) and along a parallel.
void TestCatalogue::nearFindsObjectsAtTheRadius_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("radius");
    QTest::addColumn<double>("objectRa");
    QTest::addColumn<double>("objectDec");
    QTest::newRow("north, far south") << 10.0 << -80.0 << 1.0 << 10.0 << -79.0;
    QTest::newRow("south, far south") << 10.0 << -80.0 << 1.0 << 10.0 << -81.0;
    QTest::newRow("north, a 5 degree field") << 83.8 << -5.4 << 2.5 << 83.8 << -2.9;
    QTest::newRow("south, a 30 arcminute field") << 10.6848 << 41.269 << 0.25 << 10.6848 << 41.019;
    QTest::newRow("east on the equator") << 100.0 << 0.0 << 0.5 << 100.5 << 0.0;
    QTest::newRow("across RA 0") << 359.75 << 0.0 << 0.5 << 0.25 << 0.0;
}

void TestCatalogue::nearFindsObjectsAtTheRadius() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, radius);
    QFETCH(double, objectRa);
    QFETCH(double, objectDec);
    const QByteArray line = "NGC 1\tG\t" + QByteArray::number(objectRa, 'g', 17) + '\t' +
                            QByteArray::number(objectDec, 'g', 17) + "\t1\t1\t0\t10\tV\t\t\t\n";
    QString error;
    const sky::Catalogue catalogue =
        sky::Catalogue::parse("# vistaplan-catalogue 1\n" + line, &error);
    QVERIFY2(!catalogue.isEmpty(), qPrintable(error));
    QCOMPARE(catalogue.near({ra, dec}, radius), QList<int>{0});
}

void TestCatalogue::noMatch() {
    QVERIFY(m_catalogue.search(u"Zzyzx").isEmpty());
    QVERIFY(m_catalogue.search(u"").isEmpty());
    QVERIFY(m_catalogue.search(u"  ").isEmpty());
    QCOMPARE(m_catalogue.find(u"Zzyzx"), -1);
}

void TestCatalogue::damagedFile_data() {
    QTest::addColumn<QByteArray>("content");
    const QByteArray header = "# vistaplan-catalogue 1\n";
    const QByteArray good = "NGC 1\tG\t1.5\t27.7\t1.6\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("another file") << QByteArray("[T_Newton]\nDiametre=200\n");
    QTest::newRow("header only") << header;
    QTest::newRow("cut in a line") << header + good + good.left(12);
    QTest::newRow("a column short")
        << header + "NGC 1\tG\t1.5\t27.7\t1.6\t1.1\t112\t12.9\tB\t23\t\n";
    QTest::newRow("a column more")
        << header + "NGC 1\tG\t1.5\t27.7\t1.6\t1.1\t112\t12.9\tB\t23\t\t\t\n";
    QTest::newRow("RA of 360") << header + "NGC 1\tG\t360\t27.7\t1.6\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("Dec beyond the pole")
        << header + "NGC 1\tG\t1\t90.5\t1.6\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("not a number") << header + "NGC 1\tG\t1x\t27\t1.6\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("infinite size") << header + "NGC 1\tG\t1\t27\tinf\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("negative size") << header + "NGC 1\tG\t1\t27\t-1\t1.1\t112\t12.9\tB\t23\t\t\n";
    QTest::newRow("binary") << header + QByteArray(300, '\0') + "\n";
}

void TestCatalogue::damagedFile() {
    QFETCH(QByteArray, content);
    QString error;
    const sky::Catalogue catalogue = sky::Catalogue::parse(content, &error);
    QVERIFY(catalogue.isEmpty());
    QVERIFY(!error.isEmpty());
    QVERIFY(catalogue.search(u"NGC 1").isEmpty());
}

// A catalogue or star file found nowhere: the reason names every folder looked in, in
// the order they are looked in.
void TestCatalogue::missingFilesNameTheFoldersLookedIn() {
#ifdef Q_OS_WIN
    QSKIP("the folders are given here through the XDG variables, which Windows, with known "
          "folders of its own, does not read");
#endif
    QTemporaryDir root;
    QVERIFY(root.isValid());
    const QString program = root.filePath(u"opt/bin"_s);
    const QString home = root.filePath(u"home"_s), system = root.filePath(u"system"_s);
    QVERIFY(QDir().mkpath(program) && QDir().mkpath(home) && QDir().mkpath(system));
    const QByteArray savedHome = qgetenv("XDG_DATA_HOME"), savedDirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    qputenv("XDG_DATA_DIRS", QFile::encodeName(system));
    sky::SkyData data(program);
    QVERIFY(data.catalogue().isEmpty());
    QVERIFY(data.stars().isEmpty());
    qputenv("XDG_DATA_HOME", savedHome);
    qputenv("XDG_DATA_DIRS", savedDirs);
    const QString folders = root.filePath(u"opt/share/vistaplan"_s) + u", "_s + home +
                            u"/vistaplan, "_s + system + u"/vistaplan"_s;
    QCOMPARE(data.problem(), u"catalogue vistaplan-catalogue.tsv introuvable, cherché dans : "_s +
                                 folders +
                                 u"\nfichier d'étoiles vistaplan-stars.bin introuvable, "
                                 "cherché dans : "_s +
                                 folders);
}

void TestCatalogue::loadsOnlyWhenAskedAndTellsOnce() {
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    sky::SkyData data(QString(), folder.path());
    QVERIFY(!data.catalogueLoaded());
    QVERIFY(data.problem().isEmpty());
    QVERIFY(data.catalogue().isEmpty());
    QVERIFY(data.catalogueLoaded());
    const QString problem = data.problem();
    QVERIFY(problem.contains(QLatin1String(sky::catalogueFileName)));
    // Asked again, the same empty catalogue and the same one reason.
    QVERIFY(data.catalogue().isEmpty());
    QCOMPARE(data.problem(), problem);
    QVERIFY(!data.starsLoaded());
}

// An ellipse only where the catalogue gives both the minor axis and its angle; a disc
// of the major axis otherwise, so that a half-known shape is never drawn at a made-up
// angle (OpenNGC's figures, arcminutes).
void TestCatalogue::shapeAsTheCatalogueKnowsIt_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("elongated");
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<double>("angle");
    QTest::newRow("M 31: axes and angle") << u"M 31"_s << true << 177.83 << 69.66 << 35.0;
    QTest::newRow("M 42: no angle, a disc") << u"M 42"_s << false << 90.0 << 90.0 << 0.0;
    QTest::newRow("the Hyades: major axis alone") << u"C 41"_s << false << 329.0 << 329.0 << 0.0;
    QTest::newRow("the Coalsack: no size") << u"C 99"_s << false << 0.0 << 0.0 << 0.0;
}

void TestCatalogue::shapeAsTheCatalogueKnowsIt() {
    QFETCH(QString, name);
    QFETCH(bool, elongated);
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(double, angle);
    const int index = m_catalogue.find(name);
    QVERIFY(index >= 0);
    const sky::ObjectShape shape = m_catalogue.object(index).shape();
    QCOMPARE(shape.elongated, elongated);
    QCOMPARE(shape.ellipse.majorAxis, major);
    QCOMPARE(shape.ellipse.minorAxis, minor);
    QCOMPARE(shape.ellipse.positionAngle, angle);
}

QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
