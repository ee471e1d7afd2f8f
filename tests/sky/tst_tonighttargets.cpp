// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/tonighttargets.h"

#include <QTest>

#include <cmath>

using namespace Qt::StringLiterals;

// Tonight's targets on a small catalogue whose answers are known: what each criterion
// keeps and drops, the two orders, the hours against the night page's own careful
// computation, a night without darkness and a cancelled run.
class TonightTargetsTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void selection_data();
    void selection();
    void hoursMatchTheNightPage_data();
    void hoursMatchTheNightPage();
    void noDarknessNoTargets();
    void cancelledRunGivesNothing();
};

namespace {

// From 45° N in mid-October the night is dark from about 20 h to 6 h; above 30°:
// NGC 1, 3, 4, 5 and 6 never go below it (declination over +75°), NGC 2 never rises,
// NGC 7 (in Cygnus) is up 5 h 15 min of the dark, NGC 9 (in Ophiuchus) sets in the dusk.
const QByteArray fixture =
    "# vistaplan-catalogue 1\n"
    "# name\ttype\tra\tdec\tmajor\tminor\tangle\tmagnitude\tband\tsurface\tothers\tcommon\n"
    "NGC 1\tG\t30\t85\t20\t10\t0\t10\tV\t\t\tCircumpolar\n"
    "NGC 2\tG\t120\t-70\t20\t10\t0\t9\tV\t\t\tNever rising\n"
    "NGC 3\tG\t100\t82\t300\t200\t0\t8\tV\t\t\tToo big\n"
    "NGC 4\tG\t200\t84\t2\t1\t0\t11\tV\t\t\tToo small\n"
    "NGC 5\tOCl\t50\t80\t16\t\t\t15\tV\t\t\tFaint cluster\n"
    "NGC 6\tPN\t250\t78\t12\t10\t90\t11\tV\t\t\tPlanetary\n"
    "NGC 7\tG\t300\t41\t30\t12\t35\t3.4\tV\t\t\tCygnus\n"
    "NGC 8\tG\t60\t70\t\t\t\t12\tV\t\t\tUnknown size\n"
    "NGC 9\tGCl\t258\t-5\t20\t\t\t7\tV\t\t\tEvening object\n";

const sky::Catalogue &catalogue() {
    static const sky::Catalogue parsed = [] {
        QString error;
        sky::Catalogue c = sky::Catalogue::parse(fixture, &error);
        if (c.isEmpty())
            qFatal("fixture: %s", qPrintable(error));
        return c;
    }();
    return parsed;
}

sky::NightRequest autumnNight() {
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.date = QDate(2026, 10, 15);
    request.minimumAltitude = 30;
    return request;
}

// A frame of 60′ × 40′: the short side 40′.
sky::TargetCriteria defaults() {
    sky::TargetCriteria criteria;
    criteria.frame = {60, 40, 0};
    return criteria;
}

QStringList names(const std::vector<sky::TonightTarget> &targets) {
    QStringList list;
    for (const sky::TonightTarget &t : targets)
        list << catalogue().object(t.object).name;
    return list;
}

enum Change { None, Magnitude12, NoGalaxies, OnlyPlanetary, Mosaics, AnySize, NineHours };

} // namespace

void TonightTargetsTest::selection_data() {
    QTest::addColumn<int>("change");
    QTest::addColumn<int>("order");
    QTest::addColumn<QStringList>("expected");
    const int hours = int(sky::TargetOrder::HoursUp), size = int(sky::TargetOrder::SizeInFrame);
    // Most hours first, the larger first among equals: the circumpolar ones share every
    // dark hour. Left out: never rising (2), too big (3), too small (4), unknown size
    // (8), up too short in the dark (9).
    QTest::newRow("defaults, by hours")
        << int(None) << hours << QStringList{u"NGC 1"_s, u"NGC 5"_s, u"NGC 6"_s, u"NGC 7"_s};
    QTest::newRow("defaults, by size")
        << int(None) << size << QStringList{u"NGC 7"_s, u"NGC 1"_s, u"NGC 5"_s, u"NGC 6"_s};
    QTest::newRow("to magnitude 12: the faint cluster goes")
        << int(Magnitude12) << hours << QStringList{u"NGC 1"_s, u"NGC 6"_s, u"NGC 7"_s};
    QTest::newRow("no galaxies") << int(NoGalaxies) << hours << QStringList{u"NGC 5"_s, u"NGC 6"_s};
    QTest::newRow("planetary nebulae only")
        << int(OnlyPlanetary) << hours << QStringList{u"NGC 6"_s};
    QTest::newRow("mosaics of up to 100 panels: the big one comes first")
        << int(Mosaics) << hours
        << QStringList{u"NGC 3"_s, u"NGC 1"_s, u"NGC 5"_s, u"NGC 6"_s, u"NGC 7"_s};
    QTest::newRow("any fill: the small one comes last of the circumpolar ones")
        << int(AnySize) << hours
        << QStringList{u"NGC 1"_s, u"NGC 5"_s, u"NGC 6"_s, u"NGC 4"_s, u"NGC 7"_s};
    QTest::newRow("nine hours: only what never sets below 30°")
        << int(NineHours) << hours << QStringList{u"NGC 1"_s, u"NGC 5"_s, u"NGC 6"_s};
}

void TonightTargetsTest::selection() {
    QFETCH(int, change);
    QFETCH(int, order);
    QFETCH(QStringList, expected);
    sky::TargetCriteria criteria = defaults();
    switch (Change(change)) {
    case None:
        break;
    case Magnitude12:
        criteria.faintestMagnitude = 12;
        break;
    case NoGalaxies:
        criteria.families[std::size_t(sky::TargetFamily::Galaxy)] = false;
        break;
    case OnlyPlanetary:
        criteria.families.fill(false);
        criteria.families[std::size_t(sky::TargetFamily::PlanetaryNebula)] = true;
        break;
    case Mosaics:
        criteria.mostPanels = 100;
        break;
    case AnySize:
        criteria.minimumFill = 0;
        break;
    case NineHours:
        criteria.minimumHours = 9;
        break;
    }
    const sky::TargetNight night(autumnNight());
    QVERIFY(night.isValid());
    QVERIFY2(night.darkHours() > 9.5 && night.darkHours() < 10.5,
             qPrintable(QString::number(night.darkHours())));
    const std::vector<sky::TonightTarget> targets =
        sky::selectTargets(catalogue(), night, criteria, sky::TargetOrder(order));
    QCOMPARE(names(targets), expected);
    for (const sky::TonightTarget &t : targets) {
        const sky::DeepSkyObject &object = catalogue().object(t.object);
        QVERIFY(t.hours >= criteria.minimumHours && t.hours <= night.darkHours() + 1e-9);
        QCOMPARE(t.fill, object.majorAxis / 40);
        // Whatever never sets below the limit is up all the dark hours.
        if (object.position.dec > 75)
            QVERIFY(std::abs(t.hours - night.darkHours()) < 1e-9);
    }
}

void TonightTargetsTest::hoursMatchTheNightPage_data() {
    QTest::addColumn<double>("latitude");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<bool>("horizon");
    QTest::newRow("M31 from 45 N") << 45.0 << 10.68 << 41.27 << false;
    QTest::newRow("M31 from 45 N behind a horizon") << 45.0 << 10.68 << 41.27 << true;
    QTest::newRow("an evening object from 45 N") << 45.0 << 258.0 << -5.0 << false;
    QTest::newRow("a morning object from 45 N") << 45.0 << 120.0 << 20.0 << false;
    QTest::newRow("close to circumpolar, behind a horizon") << 45.0 << 30.0 << 85.0 << true;
    QTest::newRow("the Large Magellanic Cloud from 33 S") << -33.0 << 80.9 << -69.8 << false;
    QTest::newRow("M42 from 33 S") << -33.0 << 83.82 << -5.39 << true;
    QTest::newRow("grazing the limit from 60 N") << 60.0 << 30.0 << 0.5 << false;
}

// The cheap path (half-hour grid, bounds) within a minute of the night page's careful
// one (ten-minute grid, half-second roots).
void TonightTargetsTest::hoursMatchTheNightPage() {
    QFETCH(double, latitude);
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(bool, horizon);
    sky::NightRequest request = autumnNight();
    request.site.latitude = latitude;
    if (latitude < 0)
        request.zone = QTimeZone(QByteArrayLiteral("America/Santiago"));
    if (horizon)
        request.horizon = sky::HorizonProfile{{{0, 5}, {90, 35}, {180, 8}, {270, 40}}};
    request.target = sky::Target::fixed(ra, dec);
    const sky::NightEvents careful = sky::nightEvents(request);
    const double cheap = sky::TargetNight(request).hoursUp({ra, dec});
    QVERIFY2(std::abs(cheap - careful.hoursAboveHorizon) < 1.0 / 60,
             qPrintable(u"%1 h against %2 h"_s.arg(cheap).arg(careful.hoursAboveHorizon)));
}

void TonightTargetsTest::noDarknessNoTargets() {
    sky::NightRequest request = autumnNight();
    request.site.latitude = 60;
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Helsinki"));
    request.date = QDate(2026, 6, 21);
    const sky::TargetNight night(request);
    QVERIFY(night.isValid());
    QCOMPARE(night.darkHours(), 0.0);
    sky::TargetCriteria criteria = defaults();
    criteria.minimumHours = 0;
    QVERIFY(sky::selectTargets(catalogue(), night, criteria, sky::TargetOrder::HoursUp).empty());
    // A date the ephemeris does not cover is no night at all.
    request.date = QDate(1850, 1, 1);
    QVERIFY(!sky::TargetNight(request).isValid());
}

void TonightTargetsTest::cancelledRunGivesNothing() {
    const sky::TargetNight night(autumnNight());
    int calls = 0, lastDone = -1;
    const auto told = sky::selectTargets(catalogue(), night, defaults(), sky::TargetOrder::HoursUp,
                                         [&](int done, int total) {
                                             ++calls;
                                             lastDone = done;
                                             return total == catalogue().size();
                                         });
    QCOMPARE(told.size(), std::size_t(4));
    QVERIFY(calls >= 2);
    QCOMPARE(lastDone, catalogue().size());
    const auto cancelled = sky::selectTargets(
        catalogue(), night, defaults(), sky::TargetOrder::HoursUp, [](int, int) { return false; });
    QVERIFY(cancelled.empty());
}

QTEST_MAIN(TonightTargetsTest)
#include "tst_tonighttargets.moc"
