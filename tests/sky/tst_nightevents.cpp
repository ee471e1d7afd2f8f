// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "observerreferences.h"
#include "referencetarget.h"
#include "sky/nightevents.h"
#include "sky/skyposition.h"

#include <QTest>

#include <cmath>

// The night's events against astropy (tests/sky/nightreferences.h), the polar cases said
// as states, the crossing finder on functions whose roots are known, and the year strip.
class NightEventsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void eventsAgainstAstropy_data();
    void eventsAgainstAstropy();
    void polarDayAndNight_data();
    void polarDayAndNight();
    void crossingsOfKnownFunctions_data();
    void crossingsOfKnownFunctions();
    void horizonProfileWrapsThroughNorth_data();
    void horizonProfileWrapsThroughNorth();
    void horizonProfileShortensTheHours();
    void yearStripBestMonths_data();
    void yearStripBestMonths();
    void datesOutsideTheSeriesAreInvalid();
    void highestPointInDarknessAgainstAstropy_data();
    void highestPointInDarknessAgainstAstropy();
    void bestNightsStandApart_data();
    void bestNightsStandApart();
    void moonFreeStripNeverExceedsTheDarkOne();
    void airMassAsPublished_data();
    void airMassAsPublished();
};

namespace {

constexpr double oneMinute = 1.0 / 1440.0;

sky::NightRequest requestOf(const reference::NightRow &row) {
    sky::NightRequest request;
    request.site = {row.latitude, row.longitude, row.elevation};
    request.zone = QTimeZone(QByteArray(row.zone));
    request.date = QDate::fromString(QString::fromLatin1(row.date), Qt::ISODate);
    request.target = targetOf(row);
    return request;
}

// Both absent, or both present and within a minute.
QString compareTime(const char *what, std::optional<double> ours, double theirs) {
    if (std::isnan(theirs) != !ours.has_value())
        return QStringLiteral("%1: ours %2, astropy %3")
            .arg(QLatin1String(what))
            .arg(ours ? QString::number(*ours, 'f', 5) : QStringLiteral("none"))
            .arg(theirs, 0, 'f', 5);
    if (ours && std::abs(*ours - theirs) > oneMinute)
        return QStringLiteral("%1: ours %2, astropy %3 (%4 s apart)")
            .arg(QLatin1String(what))
            .arg(*ours, 0, 'f', 5)
            .arg(theirs, 0, 'f', 5)
            .arg((*ours - theirs) * 86400, 0, 'f', 1);
    return {};
}

sky::NightRequest requestAt(const char *siteName, const char *date) {
    for (const reference::SiteRow &site : reference::sites) {
        if (QByteArray(site.name) == siteName) {
            sky::NightRequest request;
            request.site = {site.latitude, site.longitude, site.elevation};
            request.zone = QTimeZone(QByteArray(site.zone));
            request.date = QDate::fromString(QString::fromLatin1(date), Qt::ISODate);
            return request;
        }
    }
    qFatal("no reference site %s", siteName);
}

} // namespace

void NightEventsTest::eventsAgainstAstropy_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(reference::nightRows)); ++i) {
        const auto &r = reference::nightRows[i];
        QTest::addRow("%s %s %s", r.site, r.date, r.object) << i;
    }
}

// Rise, set, culmination and astronomical twilight within a minute of astropy's; the
// same nights without a rise or a set.
void NightEventsTest::eventsAgainstAstropy() {
    QFETCH(int, row);
    const auto &r = reference::nightRows[row];
    const sky::NightEvents n = sky::nightEvents(requestOf(r));
    QVERIFY(n.valid);
    QCOMPARE(int(n.object.state), r.state);
    QString problem = compareTime("rise", n.objectRise, r.rise);
    if (problem.isEmpty())
        problem = compareTime("set", n.objectSet, r.set);
    if (problem.isEmpty())
        problem = compareTime("astronomical dusk", n.astronomical.down, r.dusk);
    if (problem.isEmpty())
        problem = compareTime("astronomical dawn", n.astronomical.up, r.dawn);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    // Our culmination is one of astropy's (a window of 24 h may hold two).
    if (n.transit && !std::isnan(r.transits[0])) {
        double nearest = std::abs(*n.transit - r.transits[0]);
        if (!std::isnan(r.transits[1]))
            nearest = std::min(nearest, std::abs(*n.transit - r.transits[1]));
        QVERIFY2(nearest < oneMinute, qPrintable(QString::number(nearest * 1440)));
    }
}

void NightEventsTest::polarDayAndNight_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<QDate>("date");
    QTest::addColumn<int>("sunState");
    QTest::addColumn<int>("darknessState");
    const int above = int(sky::Crossings::State::AlwaysAbove);
    const int below = int(sky::Crossings::State::AlwaysBelow);
    const int crosses = int(sky::Crossings::State::Crosses);
    // Tromsø: midnight sun in June, polar night in December (the Sun stays above −18°
    // at noon, so there is twilight but no sunrise).
    QTest::newRow("Tromso midsummer: midnight sun")
        << 69.65 << QDate(2026, 6, 21) << above << above;
    QTest::newRow("Tromso midwinter: polar night")
        << 69.65 << QDate(2026, 12, 21) << below << crosses;
    // Paris in June: the Sun sets, but never reaches −18°.
    QTest::newRow("Paris midsummer: no astronomical darkness")
        << 48.85 << QDate(2026, 6, 21) << crosses << above;
    QTest::newRow("Paris midwinter: a plain night")
        << 48.85 << QDate(2026, 12, 21) << crosses << crosses;
    // Near the South Pole in June: dark all the way through.
    QTest::newRow("88 S midwinter: dark all day") << -88.0 << QDate(2026, 6, 21) << below << below;
}

void NightEventsTest::polarDayAndNight() {
    QFETCH(double, latitude);
    QFETCH(QDate, date);
    QFETCH(int, sunState);
    QFETCH(int, darknessState);
    sky::NightRequest request;
    request.site = {latitude, 19.0, 0};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Oslo"));
    request.date = date;
    request.target = sky::Target::fixed(10.684708, 41.268750);
    const sky::NightEvents n = sky::nightEvents(request);
    QVERIFY(n.valid);
    QCOMPARE(int(n.sun.state), sunState);
    QCOMPARE(int(n.astronomical.state), darknessState);
    // A state without crossings gives no times at all.
    if (n.sun.state != sky::Crossings::State::Crosses)
        QVERIFY(!n.sun.down && !n.sun.up);
    const double night = (n.end - n.begin) * 24;
    if (n.astronomical.state == sky::Crossings::State::AlwaysAbove)
        QCOMPARE(n.hoursAboveMinimum, 0.0);
    if (n.astronomical.state == sky::Crossings::State::AlwaysBelow)
        QVERIFY(std::abs(sky::totalLength(n.darkness) * 24 - night) < 1e-9);
}

void NightEventsTest::crossingsOfKnownFunctions_data() {
    QTest::addColumn<double>("amplitude");
    QTest::addColumn<double>("offset");
    QTest::addColumn<int>("expectedRoots");
    // sin(2πt)·amplitude + offset over one period: roots at known places.
    QTest::newRow("two plain crossings") << 1.0 << 0.0 << 2;
    QTest::newRow("always above") << 1.0 << 1.5 << 0;
    QTest::newRow("always below") << 1.0 << -1.5 << 0;
    // A peak that pokes 0,001 above zero for a few minutes, between two samples.
    QTest::newRow("grazing peak between samples") << 1.0 << -0.999 << 2;
    QTest::newRow("grazing dip between samples") << 1.0 << 0.999 << 2;
}

void NightEventsTest::crossingsOfKnownFunctions() {
    QFETCH(double, amplitude);
    QFETCH(double, offset);
    QFETCH(int, expectedRoots);
    const auto f = [&](double t) { return amplitude * std::sin(2 * M_PI * t) + offset; };
    // Begin a little after zero so that no root sits on a sample.
    const double begin = 0.01, end = 1.01;
    const sky::Crossings c = sky::findCrossings(f, begin, end, 10.0 / 1440, 0.5 / 86400);
    const int roots = int(c.rising.size() + c.setting.size());
    QCOMPARE(roots, expectedRoots);
    for (const double t : c.rising)
        QVERIFY(std::abs(f(t)) < 1e-6);
    for (const double t : c.setting)
        QVERIFY(std::abs(f(t)) < 1e-6);
    // The stretches above add up to the measure of {f > 0}, computed finely.
    double fine = 0;
    const int n = 200000;
    for (int i = 0; i < n; ++i)
        fine += f(begin + (end - begin) * (i + 0.5) / n) > 0 ? (end - begin) / n : 0.0;
    QVERIFY2(std::abs(sky::totalLength(c.above) - fine) < 1e-4,
             qPrintable(QString::number(sky::totalLength(c.above) - fine)));
}

void NightEventsTest::horizonProfileWrapsThroughNorth_data() {
    QTest::addColumn<double>("azimuth");
    QTest::addColumn<double>("altitude");
    QTest::newRow("on a point") << 90.0 << 20.0;
    QTest::newRow("between two points") << 135.0 << 15.0;
    QTest::newRow("through north, before 360") << 330.0 << 6.25;
    QTest::newRow("through north, after 0") << 30.0 << 8.75;
    QTest::newRow("beyond 360 wraps") << 450.0 << 20.0;
    QTest::newRow("negative wraps") << -30.0 << 6.25;
}

void NightEventsTest::horizonProfileWrapsThroughNorth() {
    QFETCH(double, azimuth);
    QFETCH(double, altitude);
    // Points at 60° (10°), 90° (20°), 180° (10°) and 300° (5°): from 300° to 60° the
    // line runs through north.
    const sky::HorizonProfile profile{{{60, 10}, {90, 20}, {180, 10}, {300, 5}}};
    QVERIFY2(std::abs(profile.altitudeAt(azimuth) - altitude) < 1e-9,
             qPrintable(QString::number(profile.altitudeAt(azimuth))));
}

void NightEventsTest::horizonProfileShortensTheHours() {
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.date = QDate(2026, 10, 15);
    request.target = sky::Target::fixed(10.684708, 41.268750); // M31
    const sky::NightEvents open = sky::nightEvents(request);
    request.minimumAltitude = 45;
    const sky::NightEvents above45 = sky::nightEvents(request);
    // A wall of 80° to the west and north-west takes the morning hours as M31 goes down.
    request.horizon = sky::HorizonProfile{{{0, 0}, {200, 0}, {230, 80}, {330, 80}, {350, 0}}};
    const sky::NightEvents walled = sky::nightEvents(request);
    QVERIFY(open.hoursAboveMinimum > above45.hoursAboveMinimum);
    QVERIFY(above45.hoursAboveHorizon > walled.hoursAboveHorizon + 0.5);
    QCOMPARE(walled.hoursAboveMinimum, above45.hoursAboveMinimum);
    for (const sky::Interval &i : walled.upInDarkness) {
        QVERIFY(i.end > i.begin);
        QVERIFY(i.begin >= walled.darkness.front().begin - 1e-9);
    }
}

void NightEventsTest::yearStripBestMonths_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<QList<int>>("bestMonths");
    // From 45° N, above 30°: M31 is an autumn object, M42 a winter one.
    QTest::newRow("M31 from 45 N: autumn") << 10.684708 << 41.268750 << QList<int>{9, 10, 11};
    QTest::newRow("M42 from 45 N: winter") << 83.822083 << -5.391111 << QList<int>{12, 1, 2};
}

void NightEventsTest::yearStripBestMonths() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(QList<int>, bestMonths);
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.target = sky::Target::fixed(ra, dec);
    request.minimumAltitude = 30;
    const QDate first(2026, 1, 1);
    const std::vector<double> strip = sky::yearStrip(request, first, 365);
    QCOMPARE(int(strip.size()), 365);
    // The month with the most dark hours with the object up.
    double monthHours[13] = {};
    for (int i = 0; i < 365; ++i)
        monthHours[first.addDays(i).month()] += strip[std::size_t(i)];
    int best = 1;
    for (int m = 2; m <= 12; ++m) {
        if (monthHours[m] > monthHours[best])
            best = m;
    }
    QVERIFY2(bestMonths.contains(best), qPrintable(QString::number(best)));
    // The strip's nights agree with the night's own figure within a few minutes.
    for (const int day : {40, 200, 300}) {
        request.date = first.addDays(day);
        const sky::NightEvents n = sky::nightEvents(request);
        QVERIFY2(std::abs(n.hoursAboveHorizon - strip[std::size_t(day)]) < 0.05,
                 qPrintable(QStringLiteral("%1 against %2")
                                .arg(n.hoursAboveHorizon)
                                .arg(strip[std::size_t(day)])));
    }
}

void NightEventsTest::datesOutsideTheSeriesAreInvalid() {
    sky::NightRequest request;
    request.zone = QTimeZone::utc();
    request.date = QDate(1899, 6, 1);
    QVERIFY(!sky::nightEvents(request).valid);
    request.date = QDate(2101, 1, 1);
    QVERIFY(!sky::nightEvents(request).valid);
    QVERIFY(sky::yearStrip(request, QDate(2100, 6, 1), 365).empty());
    request.date = QDate();
    QVERIFY(!sky::nightEvents(request).valid);
}

void NightEventsTest::highestPointInDarknessAgainstAstropy_data() {
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(reference::highestRows)); ++i) {
        const auto &r = reference::highestRows[i];
        QTest::addRow("%s from %s on %s", r.object, r.site, r.date) << i;
    }
}

// The highest point in the darkness (M13 from Lyon reaches it at dawn, M42 and ω Cen at
// their culminations inside it) within a minute and 0,05°; the Moon then and at both
// ends of the darkness within 0,1°, and the Moon-free dark hours within a minute.
void NightEventsTest::highestPointInDarknessAgainstAstropy() {
    QFETCH(int, row);
    const auto &r = reference::highestRows[row];
    sky::NightRequest request = requestAt(r.site, r.date);
    request.target = sky::Target::fixed(r.ra, r.dec);
    const sky::NightEvents n = sky::nightEvents(request);
    QVERIFY(n.highestInDarkness);
    QVERIFY2(std::abs(n.highestInDarkness->time - r.highest) < oneMinute,
             qPrintable(QString::number((n.highestInDarkness->time - r.highest) * 1440)));
    QVERIFY2(std::abs(n.highestInDarkness->altitude - r.highestAltitude) < 0.05,
             qPrintable(QString::number(n.highestInDarkness->altitude)));
    // Below the horizon the two refraction models part (ours keeps its value at −1°,
    // astropy's vanishes), by up to 0,6°.
    const auto sameMoon = [](const sky::Moment &ours, const reference::MoonAt &theirs) {
        const double tolerance = theirs.altitude > 0 ? 0.1 : 0.7;
        return std::abs(ours.altitude - theirs.altitude) < tolerance &&
               std::abs(ours.separation - theirs.separation) < 0.1;
    };
    QVERIFY(std::abs(n.moonAtDusk.time - r.dusk) < oneMinute);
    QVERIFY(std::abs(n.moonAtDawn.time - r.dawn) < oneMinute);
    QVERIFY2(sameMoon(n.moonAtDusk, r.moonAtDusk),
             qPrintable(QString::number(n.moonAtDusk.altitude)));
    QVERIFY2(sameMoon(n.moonAtHighest, r.moonAtHighest),
             qPrintable(QString::number(n.moonAtHighest.altitude)));
    QVERIFY2(sameMoon(n.moonAtDawn, r.moonAtDawn),
             qPrintable(QString::number(n.moonAtDawn.altitude)));
    QVERIFY2(std::abs(n.moonFreeDarkHours - r.moonFreeDarkHours) < 1.0 / 60,
             qPrintable(QString::number(n.moonFreeDarkHours)));
}

void NightEventsTest::bestNightsStandApart_data() {
    QTest::addColumn<std::vector<double>>("hours");
    QTest::addColumn<int>("apart");
    QTest::addColumn<QList<int>>("best");
    QTest::newRow("the best, then the best a week away")
        << std::vector<double>{1, 2, 5, 6, 5, 2, 1, 0, 3, 4, 4.5, 3} << 7 << QList<int>{3, 10};
    QTest::newRow("nights without an hour are never best")
        << std::vector<double>{0, 0, 2, 0, 0, 0, 0, 0, 0} << 3 << QList<int>{2};
    QTest::newRow("ties: the earlier night")
        << std::vector<double>{4, 4, 4, 4} << 2 << QList<int>{0, 2};
}

void NightEventsTest::bestNightsStandApart() {
    QFETCH(std::vector<double>, hours);
    QFETCH(int, apart);
    QFETCH(QList<int>, best);
    const std::vector<int> found = sky::bestNights(hours, 3, apart);
    QCOMPARE(QList<int>(found.begin(), found.end()), best);
}

// With the Moon down as well, no night has more hours than without it, and a month
// holds nights the Moon takes whole (full Moon, the object near it in the sky).
void NightEventsTest::moonFreeStripNeverExceedsTheDarkOne() {
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.target = sky::Target::fixed(83.822083, -5.391111); // M42
    request.minimumAltitude = 20;
    const QDate first(2026, 12, 1);
    const std::vector<double> dark = sky::yearStrip(request, first, 31);
    const std::vector<double> moonFree = sky::yearStrip(request, first, 31, true);
    QCOMPARE(moonFree.size(), dark.size());
    int lessened = 0;
    for (std::size_t i = 0; i < dark.size(); ++i) {
        QVERIFY(moonFree[i] <= dark[i] + 1e-6);
        lessened += moonFree[i] < dark[i] - 0.5 ? 1 : 0;
    }
    QVERIFY2(lessened >= 7, qPrintable(QString::number(lessened)));
    // The strip's Moon-free hours agree with the night's own figure.
    request.date = first.addDays(22);
    const sky::NightEvents n = sky::nightEvents(request);
    const double upAndMoonFree =
        sky::totalLength(sky::intersect(n.upInDarkness, n.moonFreeDarkness)) * 24;
    QVERIFY2(std::abs(upAndMoonFree - moonFree[22]) < 0.05,
             qPrintable(QStringLiteral("%1 against %2").arg(upAndMoonFree).arg(moonFree[22])));
}

// About 38 at the horizon (Kasten and Young, 1989); the plane-parallel secant of the
// zenith distance high in the sky, where the Earth's curvature no longer counts; 1 at
// the zenith; none below the horizon.
void NightEventsTest::airMassAsPublished_data() {
    QTest::addColumn<double>("altitude");
    QTest::addColumn<double>("airMass");
    QTest::addColumn<double>("tolerance");
    QTest::newRow("horizon") << 0.0 << 38.0 << 0.5;
    QTest::newRow("30 degrees: sec 60°") << 30.0 << 2.0 << 0.01;
    QTest::newRow("60 degrees: sec 30°") << 60.0 << 1.0 / std::cos(30 * sky::pi / 180) << 0.002;
    QTest::newRow("zenith") << 90.0 << 1.0 << 0.001;
    QTest::newRow("below the horizon") << -1.0 << 0.0 << 0.0;
}

void NightEventsTest::airMassAsPublished() {
    QFETCH(double, altitude);
    QFETCH(double, airMass);
    QFETCH(double, tolerance);
    const std::optional<double> x = sky::airMass(altitude);
    if (airMass == 0) {
        QVERIFY(!x);
        return;
    }
    QVERIFY(x);
    QVERIFY2(std::abs(*x - airMass) <= tolerance, qPrintable(QString::number(*x, 'f', 4)));
}

QTEST_GUILESS_MAIN(NightEventsTest)
#include "tst_nightevents.moc"
