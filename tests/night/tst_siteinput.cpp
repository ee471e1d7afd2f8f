// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/datefield.h"
#include "night/horizonfile.h"
#include "night/nightfigures.h"
#include "night/siteinput.h"
#include "observerreferences.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>

using namespace Qt::StringLiterals;

// The site's texts as users type them, and the night's figures in words.
class SiteInputTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void angles_data();
    void angles();
    void rightAscensions_data();
    void rightAscensions();
    void zones_data();
    void zones();
    void elevations_data();
    void elevations();
    void profiles_data();
    void profiles();
    void statesInWords_data();
    void statesInWords();
    void datesAsTyped_data();
    void datesAsTyped();
    void horizonFiles_data();
    void horizonFiles();
    void timesToTheNearestMinute_data();
    void timesToTheNearestMinute();
    void timesAcrossClockChanges_data();
    void timesAcrossClockChanges();
};

void SiteInputTest::angles_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("limit");
    QTest::addColumn<double>("degrees"); // NaN: refused
    const double refused = std::nan("");
    QTest::newRow("decimal comma") << u"2,35"_s << 180.0 << 2.35;
    QTest::newRow("decimal point") << u"2.35"_s << 180.0 << 2.35;
    QTest::newRow("negative") << u"-70,404"_s << 180.0 << -70.404;
    QTest::newRow("degrees and minutes, typographic") << u"2°21′"_s << 180.0 << 2.35;
    QTest::newRow("degrees minutes seconds, plain") << u"48°51'30\""_s << 90.0 << 48.858333;
    QTest::newRow("blanks between parts") << u"48 51 30"_s << 90.0 << 48.858333;
    QTest::newRow("north") << u"48°51′N"_s << 90.0 << 48.85;
    QTest::newRow("south") << u"24°37′S"_s << 90.0 << -24.616667;
    QTest::newRow("west") << u"70,4 W"_s << 180.0 << -70.4;
    QTest::newRow("ouest") << u"70,4O"_s << 180.0 << -70.4;
    QTest::newRow("latitude beyond 90") << u"95"_s << 90.0 << refused;
    QTest::newRow("longitude beyond 180") << u"-181"_s << 180.0 << refused;
    QTest::newRow("sixty minutes") << u"10°60′"_s << 90.0 << refused;
    QTest::newRow("decimals before the last part") << u"10,5°30′"_s << 90.0 << refused;
    QTest::newRow("letters") << u"Paris"_s << 90.0 << refused;
    QTest::newRow("empty") << QString() << 90.0 << refused;
    QTest::newRow("four parts") << u"1 2 3 4"_s << 90.0 << refused;
}

void SiteInputTest::angles() {
    QFETCH(QString, text);
    QFETCH(double, limit);
    QFETCH(double, degrees);
    const night::AngleRead read = night::readAngle(text, limit);
    if (std::isnan(degrees)) {
        QVERIFY(!read.value);
        QVERIFY(!read.problem.isEmpty());
    } else {
        QVERIFY2(read.value, qPrintable(read.problem));
        QVERIFY(std::abs(*read.value - degrees) < 1e-6);
        QVERIFY(read.problem.isEmpty());
    }
}

void SiteInputTest::rightAscensions_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("degrees");
    const double refused = std::nan("");
    QTest::newRow("h m s") << u"0h42m44s"_s << 10.683333;
    QTest::newRow("blanks") << u"05 35 17,3"_s << 83.822083;
    QTest::newRow("decimal hours") << u"5,5"_s << 82.5;
    QTest::newRow("degrees") << u"10,68°"_s << 10.68;
    QTest::newRow("24 h") << u"24h"_s << refused;
    QTest::newRow("negative") << u"-1h"_s << refused;
}

void SiteInputTest::rightAscensions() {
    QFETCH(QString, text);
    QFETCH(double, degrees);
    const night::AngleRead read = night::readRightAscension(text);
    if (std::isnan(degrees)) {
        QVERIFY(!read.value);
        QVERIFY(!read.problem.isEmpty());
    } else {
        QVERIFY2(read.value, qPrintable(read.problem));
        QVERIFY2(std::abs(*read.value - degrees) < 1e-5, qPrintable(QString::number(*read.value)));
    }
}

void SiteInputTest::zones_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("longitude");
    QTest::addColumn<QByteArray>("zone"); // empty: refused
    QTest::addColumn<bool>("warned");
    QTest::newRow("a zone of the list")
        << u" Europe/Paris "_s << 2.35 << "Europe/Paris"_ba << false;
    QTest::newRow("Etc/UTC, a link") << u"Etc/UTC"_s << 0.0 << "Etc/UTC"_ba << false;
    QTest::newRow("GMT") << u"GMT"_s << -1.0 << "GMT"_ba << false;
    QTest::newRow("an old name: Asia/Calcutta")
        << u"Asia/Calcutta"_s << 77.2 << "Asia/Calcutta"_ba << false;
    QTest::newRow("an old name: Europe/Kiev")
        << u"Europe/Kiev"_s << 30.5 << "Europe/Kiev"_ba << false;
    QTest::newRow("US/Pacific") << u"US/Pacific"_s << -122.4 << "US/Pacific"_ba << false;
    QTest::newRow("empty: the longitude's, east") << QString() << 174.8 << "UTC+12"_ba << false;
    QTest::newRow("empty: the longitude's, west") << u"  "_s << -70.4 << "UTC-05"_ba << false;
    QTest::newRow("Paris's zone for Auckland")
        << u"Europe/Paris"_s << 174.8 << "Europe/Paris"_ba << true;
    QTest::newRow("unknown") << u"Mars/Olympus_Mons"_s << 0.0 << QByteArray() << false;
    QTest::newRow("a path, not a name") << u"../../etc/passwd"_s << 0.0 << QByteArray() << false;
    QTest::newRow("a file of the database that is no zone")
        << u"zone.tab"_s << 0.0 << QByteArray() << false;
}

// Every name of the zone database, links too; the longitude's zone when empty; a zone
// far from the longitude's is taken, with a warning.
void SiteInputTest::zones() {
    QFETCH(QString, text);
    QFETCH(double, longitude);
    QFETCH(QByteArray, zone);
    QFETCH(bool, warned);
#ifdef Q_OS_WIN
    // Windows has no zone database: Qt knows the names its own zones map to, not every
    // link of the database.
    if (!text.trimmed().isEmpty() && !zone.isEmpty() && !QTimeZone::isTimeZoneIdAvailable(zone))
        QSKIP("a link of the zone database that no zone of Windows is known by");
#endif
    const night::ZoneRead read = night::readZone(text, longitude, QDate(2027, 1, 2));
    if (zone.isEmpty()) {
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(read.problem.contains(text.trimmed()));
        return;
    }
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.zone.id(), zone);
    QCOMPARE(!read.warning.isEmpty(), warned);
}

void SiteInputTest::elevations_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("metres"); // NaN: refused
    const double refused = std::nan("");
    QTest::newRow("digits") << u"1030"_s << 1030.0;
    QTest::newRow("grouped by a blank") << u"1 030"_s << 1030.0;
    QTest::newRow("grouped by a narrow no-break space") << u"2\u202F930"_s << 2930.0;
    QTest::newRow("with its unit") << u"1030 m"_s << 1030.0;
    QTest::newRow("below the sea") << u"-28"_s << -28.0;
    QTest::newRow("a decimal") << u"35,5"_s << 35.5;
    QTest::newRow("an angle's hours") << u"2h30"_s << refused;
    QTest::newRow("a hemisphere") << u"1030 S"_s << refused;
    QTest::newRow("feet") << u"3380 ft"_s << refused;
    QTest::newRow("above any mountain") << u"12000"_s << refused;
    QTest::newRow("empty") << QString() << refused;
}

void SiteInputTest::elevations() {
    QFETCH(QString, text);
    QFETCH(double, metres);
    const night::AngleRead read = night::readElevation(text);
    if (std::isnan(metres)) {
        QVERIFY(!read.value);
        QVERIFY(!read.problem.isEmpty());
    } else {
        QVERIFY2(read.value, qPrintable(read.problem));
        QCOMPARE(*read.value, metres);
    }
}

void SiteInputTest::profiles_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("points"); // -1: refused
    QTest::newRow("empty: no profile") << QString() << 0;
    QTest::newRow("semicolons") << u"0/5; 90/12; 180/8; 270/20"_s << 4;
    QTest::newRow("blanks and decimals") << u"0/5 90/12,5 180/8"_s << 3;
    QTest::newRow("unsorted is sorted") << u"270/20;0/5"_s << 2;
    QTest::newRow("missing altitude") << u"0/5; 90"_s << -1;
    QTest::newRow("altitude beyond 90") << u"0/95"_s << -1;
    QTest::newRow("negative azimuth") << u"-10/5"_s << -1;
    QTest::newRow("dash instead of slash") << u"90-12"_s << -1;
}

void SiteInputTest::profiles() {
    QFETCH(QString, text);
    QFETCH(int, points);
    const night::ProfileRead read = night::readProfile(text);
    if (points < 0) {
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(read.profile.isEmpty());
        return;
    }
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(int(read.profile.points.size()), points);
    QVERIFY(std::is_sorted(read.profile.points.begin(), read.profile.points.end()));
}

void SiteInputTest::statesInWords_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<double>("declination");
    QTest::addColumn<QString>("words");
    QTest::newRow("midnight sun") << 69.65 << QDate(2026, 6, 21) << 41.27 << u"Soleil de minuit"_s;
    QTest::newRow("polar night") << 69.65 << QDate(2026, 12, 21) << 41.27 << u"Nuit polaire"_s;
    QTest::newRow("circumpolar object")
        << 48.85 << QDate(2026, 10, 1) << 89.26 << u"circumpolaire"_s;
    QTest::newRow("object that never rises")
        << 48.85 << QDate(2026, 10, 1) << -88.96 << u"ne se lève pas"_s;
    QTest::newRow("no astronomical night")
        << 48.85 << QDate(2026, 6, 21) << 41.27 << u"Pas de nuit astronomique"_s;
}

// The states are said in words, and no line shows a time where there is none.
void SiteInputTest::statesInWords() {
    QFETCH(double, latitude);
    QFETCH(QDate, date);
    QFETCH(double, declination);
    QFETCH(QString, words);
    sky::NightRequest request;
    request.site = {latitude, 19.0, 0};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Oslo"));
    request.date = date;
    request.target = sky::Target::fixed(30.0, declination);
    request.minimumAltitude = 30;
    const night::FigureTexts texts =
        night::figureTexts(sky::nightEvents(request), request.zone, 30, false, QLatin1Char(','));
    const QString all = texts.lines().join(QLatin1Char('\n'));
    QVERIFY2(all.contains(words), qPrintable(all));
    QVERIFY(!all.contains(u"nan"_s));
    for (const QString &line : texts.lines())
        QVERIFY(!line.isEmpty());
}

void SiteInputTest::datesAsTyped_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("format"); // the locale's short dates
    QTest::addColumn<QDate>("date");     // invalid: refused
    const QString french = u"dd/MM/yyyy"_s, american = u"M/d/yy"_s, german = u"dd.MM.yy"_s;
    const QDate ides(2027, 3, 15);
    QTest::newRow("French, slashes") << u"15/03/2027"_s << french << ides;
    QTest::newRow("French, short parts") << u"15/3/27"_s << french << ides;
    QTest::newRow("French, blanks") << u" 15 03 2027 "_s << french << ides;
    QTest::newRow("French, bare digits") << u"15032027"_s << french << ides;
    QTest::newRow("American order") << u"3/15/2027"_s << american << ides;
    QTest::newRow("German dots") << u"15.3.2027"_s << german << ides;
    QTest::newRow("ISO in any locale") << u"2027-03-15"_s << american << ides;
    QTest::newRow("no 15th month") << u"3/15/2027"_s << french << QDate();
    QTest::newRow("not yet whole") << u"15/03"_s << french << QDate();
    QTest::newRow("three-digit year") << u"15/03/202"_s << french << QDate();
    QTest::newRow("words") << u"le 15 mars"_s << french << QDate();
    QTest::newRow("29 February of a common year") << u"29/02/2027"_s << french << QDate();
}

void SiteInputTest::datesAsTyped() {
    QFETCH(QString, text);
    QFETCH(QString, format);
    QFETCH(QDate, date);
    QCOMPARE(DateField::readDate(text, format), date);
}

void SiteInputTest::horizonFiles_data() {
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("profile"); // empty: refused
    // N.I.N.A. and APCC: "azimuth altitude" a line (Astro-Physics' APCC horizon file,
    // N.I.N.A.'s custom horizon); Stellarium's polygonal landscape: the same, "#"
    // comments allowed.
    QTest::newRow(".hrz of whole degrees")
        << QByteArray("0 12\n90 8.5\n180 20\n270 3\n") << u"0/12; 90/8.5; 180/20; 270/3"_s;
    QTest::newRow(".hrz with CR LF and tabs")
        << QByteArray("0\t12\r\n359\t11.25\r\n") << u"0/12; 359/11.25"_s;
    QTest::newRow("Stellarium's list with comments")
        << QByteArray("# my garden\n  10, 5 # the hedge\n\n200 30.005\n") << u"10/5; 200/30.01"_s;
    QTest::newRow("360 is north") << QByteArray("360 4\n") << u"0/4"_s;
    QTest::newRow("an altitude beyond the zenith") << QByteArray("0 95\n") << QString();
    QTest::newRow("a word") << QByteArray("0 12\nnorth 5\n") << QString();
    QTest::newRow("one number") << QByteArray("45\n") << QString();
    QTest::newRow("nothing") << QByteArray("# empty\n\n") << QString();
    QTest::newRow("not a text") << QByteArray("0 1\0\x01", 5) << QString();
    QByteArray everyHundredth;
    for (int hundredth = 0; hundredth < 36000; ++hundredth)
        everyHundredth += QByteArray::number(hundredth / 100.0) + " 5\n";
    QTest::newRow("a point every hundredth of a degree, more than the field keeps")
        << everyHundredth << QString();
}

void SiteInputTest::horizonFiles() {
    QFETCH(QByteArray, file);
    QFETCH(QString, profile);
    const night::HorizonFileRead read = night::readHorizonFile(file);
    if (profile.isEmpty()) {
        QVERIFY(!read.problem.isEmpty());
        QVERIFY(read.profile.isEmpty());
        return;
    }
    QVERIFY2(read.problem.isEmpty(), qPrintable(read.problem));
    QCOMPARE(read.profile, profile);
    // What the field holds reads back as the same points.
    const night::ProfileRead points = night::readProfile(read.profile);
    QVERIFY(points.problem.isEmpty());
    QCOMPARE(int(points.profile.points.size()), read.points);
}

void SiteInputTest::timesToTheNearestMinute_data() {
    QTest::addColumn<QDateTime>("instant");
    QTest::addColumn<QString>("text");
    const QDate day(2027, 1, 2);
    QTest::newRow("20:45:59 is 20:46") << QDateTime(day, QTime(20, 45, 59), Qt::UTC) << u"20:46"_s;
    QTest::newRow("20:45:29 is 20:45") << QDateTime(day, QTime(20, 45, 29), Qt::UTC) << u"20:45"_s;
    QTest::newRow("23:59:31 is midnight")
        << QDateTime(day, QTime(23, 59, 31), Qt::UTC) << u"00:00"_s;
}

void SiteInputTest::timesToTheNearestMinute() {
    QFETCH(QDateTime, instant);
    QFETCH(QString, text);
    QCOMPARE(night::timeText(sky::julianDate(instant), QTimeZone::utc()), text);
}

void SiteInputTest::timesAcrossClockChanges_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(reference::clockRows)); ++i)
        QTest::addRow("%s", reference::clockRows[i].label) << i;
}

// Culminations in Paris on the nights the clocks change (astropy's instants, Python's
// local times): in the hour the clocks repeat, and in the hour after the skipped one,
// the time carries its offset; away from the change it does not.
void SiteInputTest::timesAcrossClockChanges() {
    QFETCH(int, row);
    const reference::ClockRow &r = reference::clockRows[row];
    sky::NightRequest request;
    request.site = {48.853, 2.349, 35};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.date = QDate::fromString(QString::fromLatin1(r.date), Qt::ISODate);
    request.target = sky::Target::fixed(r.ra, r.dec);
    const sky::NightEvents events = sky::nightEvents(request);
    QVERIFY(events.transit);
    QVERIFY(std::abs(*events.transit - r.transit) < 1.0 / 1440);
    const QString local = QString::fromLatin1(r.localText);
    const bool nearTheChange = local != u"00:00"_s;
    const QString expected =
        nearTheChange ? u"%1 (%2)"_s.arg(local, QString::fromLatin1(r.offsetText)) : local;
    QCOMPARE(night::timeText(r.transit, request.zone), expected);
    const night::FigureTexts texts =
        night::figureTexts(events, request.zone, 30, false, QLatin1Char(','));
    QVERIFY2(texts.object.contains(expected), qPrintable(texts.object));
}

QTEST_GUILESS_MAIN(SiteInputTest)
#include "tst_siteinput.moc"
