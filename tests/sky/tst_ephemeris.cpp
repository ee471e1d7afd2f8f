// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencetarget.h"
#include "sky/ephemeris.h"

#include <QTest>
#include <QTimeZone>

#include <cmath>

// Positions, altitudes and diameters against astropy (tests/sky/nightreferences.h, made
// by scripts/make-night-references.py) and published values.
class EphemerisTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void altitudesAgainstAstropy_data();
    void altitudesAgainstAstropy();
    void diametersAgainstPublished_data();
    void diametersAgainstPublished();
    void publishedOppositionDiameters_data();
    void publishedOppositionDiameters();
    void refractionAtTheHorizonAndHigh();
    void datesOutsideTheSeriesGiveNothing();
    void julianDatesRoundTrip();
};

namespace {

// Any name but Moon and Mars gives Jupiter, so a further body among the diameter rows needs a
// branch of its own here.
sky::Body bodyNamed(const QByteArray &name) {
    if (name == "Moon")
        return sky::Body::Moon;
    if (name == "Mars")
        return sky::Body::Mars;
    return sky::Body::Jupiter;
}

// Difference of two azimuths, through north.
double azimuthDifference(double a, double b) {
    // The remainder lies between -180 and 180, so 359.9° and 0.1° are 0.2° apart, not 359.8°.
    return std::abs(std::remainder(a - b, 360.0));
}

} // namespace

void EphemerisTest::altitudesAgainstAstropy_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("instant");
    for (int i = 0; i < int(std::size(reference::nightRows)); ++i) {
        const auto &r = reference::nightRows[i];
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%s %s %s #%d", r.site, r.date, r.object, k) << i << k;
    }
}

// Within 0,1° in altitude, and in azimuth where the azimuth means something.
void EphemerisTest::altitudesAgainstAstropy() {
    QFETCH(int, row);
    QFETCH(int, instant);
    const auto &r = reference::nightRows[row];
    const sky::Site site{r.latitude, r.longitude, r.elevation};
    const double jd = r.instants[instant];
    const auto h = sky::horizontal(targetOf(r), site, jd);
    // The result is empty when no position can be computed, so it is checked before it is read.
    QVERIFY(h);
    QVERIFY2(
        std::abs(h->altitude - r.altitudes[instant]) < 0.1,
        qPrintable(
            QStringLiteral("altitude %1, astropy %2").arg(h->altitude).arg(r.altitudes[instant])));
    // Near the zenith a tiny shift on the sky swings the azimuth widely. The cosine turns the
    // difference into an angle on the sky: at 60° of altitude, 0.15° of azimuth counts as 0.075°.
    // Above about 78.5°, where the cosine falls under 0.2, azimuth is not compared.
    const double cosAltitude = std::cos(r.altitudes[instant] * M_PI / 180);
    if (cosAltitude > 0.2)
        QVERIFY2(
            azimuthDifference(h->azimuth, r.azimuths[instant]) * cosAltitude < 0.1,
            qPrintable(
                QStringLiteral("azimuth %1, astropy %2").arg(h->azimuth).arg(r.azimuths[instant])));
    // The interpolated track of a night says the same as the direct computation.
    const sky::Timeline timeline(jd - 0.5, jd + 0.5, 1.5);
    // The timeline reaches half a day to either side of jd, so the instant read back lies well
    // inside the track and not at its edge.
    const sky::Track track(timeline, targetOf(r), 0.125);
    const sky::Horizontal fromTrack = track.horizontal(site, jd);
    // Here two of our own results are compared, so the tolerance is fifty times tighter than the
    // 0.1° allowed against astropy.
    QVERIFY2(std::abs(fromTrack.altitude - h->altitude) < 0.002,
             qPrintable(QString::number(fromTrack.altitude - h->altitude)));
}

void EphemerisTest::diametersAgainstPublished_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(reference::diameterRows)); ++i)
        QTest::newRow(reference::diameterRows[i].label) << i;
}

// Apparent diameters within 0,1″ of astropy's (0,5 % for the Moon), distances within
// 0,01 % (the Moon's within 20 km).
void EphemerisTest::diametersAgainstPublished() {
    QFETCH(int, row);
    const auto &r = reference::diameterRows[row];
    const sky::Body body = bodyNamed(QByteArray(r.body));
    const auto p = sky::place(body, r.julianDate);
    QVERIFY(p);
    if (body == sky::Body::Moon) {
        QVERIFY2(std::abs(p->distanceKm - r.distanceKm) < 20,
                 qPrintable(QString::number(p->distanceKm)));
        // The Moon's disc is about 1800″ wide, so 0.5 % allows some 9″, where a planet below is
        // held to 0.1″.
        QVERIFY(std::abs(p->angularDiameterArcsec / r.diameterArcsec - 1) < 0.005);
    } else {
        QVERIFY2(std::abs(p->distanceKm / r.distanceKm - 1) < 1e-4,
                 qPrintable(QString::number(p->distanceKm)));
        QVERIFY2(std::abs(p->angularDiameterArcsec - r.diameterArcsec) < 0.1,
                 qPrintable(QString::number(p->angularDiameterArcsec)));
    }
    // The true diameter that comes with a place must be the one physicalDiameterKm() gives for the
    // same body.
    QCOMPARE(p->diameterKm, sky::physicalDiameterKm(body));
}

void EphemerisTest::publishedOppositionDiameters_data() {
    QTest::addColumn<int>("body");
    QTest::addColumn<QDateTime>("when");
    QTest::addColumn<double>("arcsec");
    // For the planets, half of the last announced digit: 13.8″ with 0.05 admits 13.75″ to 13.85″.
    // The Moon, about 2010″ wide at that perigee, is given 3″.
    QTest::addColumn<double>("tolerance");
    const QTimeZone utc = QTimeZone::utc();
    // The figures announced for the oppositions, to 0,1″: Jupiter 46,6″ on 2026-01-10,
    // Mars 13,8″ on 2027-02-19 (the 2027 Jupiter opposition is checked against astropy
    // in diametersAgainstPublished).
    QTest::newRow("Jupiter 2026-01-10, 46,6 arcsec")
        << int(sky::Body::Jupiter) << QDateTime(QDate(2026, 1, 10), QTime(8, 0), utc) << 46.6
        << 0.05;
    QTest::newRow("Mars 2027-02-19, 13,8 arcsec")
        << int(sky::Body::Mars) << QDateTime(QDate(2027, 2, 19), QTime(12, 0), utc) << 13.8 << 0.05;
    // The perigee of 2016-11-14 11:23 UTC at 356 509 km: 2 × 1737,4 km seen from there.
    QTest::newRow("Moon 2016-11-14 perigee, 33,5 arcmin")
        << int(sky::Body::Moon) << QDateTime(QDate(2016, 11, 14), QTime(11, 23), utc)
        << 2 * std::asin(1737.4 / 356509.0) * 180 / M_PI * 3600 << 3.0;
}

void EphemerisTest::publishedOppositionDiameters() {
    QFETCH(int, body);
    QFETCH(QDateTime, when);
    QFETCH(double, arcsec);
    QFETCH(double, tolerance);
    const auto p = sky::place(sky::Body(body), sky::julianDate(when));
    QVERIFY(p);
    QVERIFY2(std::abs(p->angularDiameterArcsec - arcsec) <= tolerance,
             qPrintable(QString::number(p->angularDiameterArcsec)));
}

void EphemerisTest::refractionAtTheHorizonAndHigh() {
    // 34′ at the horizon: a body 34′ below it geometrically shows on it; about 1′ at 45°,
    // nothing at the zenith (almanac tables).
    QVERIFY(std::abs(sky::observedAltitude(-34.0 / 60) * 60) < 1.0);
    QVERIFY(std::abs(sky::refraction(45) * 60 - 1.0) < 0.1);
    QVERIFY(std::abs(sky::refraction(90) * 60) < 0.01);
    // Deep below the horizon it neither explodes nor turns.
    QCOMPARE(sky::refraction(-30), sky::refraction(-1));
}

void EphemerisTest::datesOutsideTheSeriesGiveNothing() {
    const QTimeZone utc = QTimeZone::utc();
    // Noon of 1899-12-31 is refused and noon of the next day, at the end of this test, is
    // accepted, which pins the start of the range to within a day.
    QVERIFY(!sky::place(sky::Body::Mars,
                        sky::julianDate(QDateTime(QDate(1899, 12, 31), QTime(12, 0), utc))));
    QVERIFY(!sky::place(sky::Body::Mars,
                        sky::julianDate(QDateTime(QDate(2101, 1, 1), QTime(12, 0), utc))));
    // horizontal() must pass the missing place on as an empty result. The site does not matter
    // here, so a default one will do.
    QVERIFY(!sky::horizontal(sky::Target::of(sky::Body::Moon), sky::Site{},
                             sky::julianDate(QDateTime(QDate(1800, 1, 1), QTime(0, 0), utc))));
    // Without a date that is accepted, a place() that gave nothing for every date would pass this
    // test.
    QVERIFY(sky::place(sky::Body::Mars,
                       sky::julianDate(QDateTime(QDate(1900, 1, 1), QTime(12, 0), utc))));
}

void EphemerisTest::julianDatesRoundTrip() {
    const QDateTime j2000(QDate(2000, 1, 1), QTime(12, 0), QTimeZone::utc());
    // Julian days begin at noon, so noon gives a whole number; midnight would end in .5.
    QCOMPARE(sky::julianDate(j2000), 2451545.0);
    // A quarter of a day is 6 hours, and .25 is exact in binary, so the value passed in carries no
    // rounding of its own.
    QCOMPARE(sky::dateTime(2451545.25), j2000.addSecs(6 * 3600));
}

QTEST_GUILESS_MAIN(EphemerisTest)
#include "tst_ephemeris.moc"
