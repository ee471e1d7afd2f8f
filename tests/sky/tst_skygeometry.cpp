// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/coordinatetext.h"
#include "sky/framefit.h"
#include "sky/projection.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The projection, the fit of a turned frame, the mosaic panels and the coordinate texts.
class TestSkyGeometry : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void projection_data();
    void projection();
    void behindThePlane();
    void unprojectionReturns_data();
    void unprojectionReturns();
    void unprojectionOfPointsOffThePlane_data();
    void unprojectionOfPointsOffThePlane();
    void fit_data();
    void fit();
    void panelsToCover_data();
    void panelsToCover();
    void mosaicWithRotation();
    void rightAscension_data();
    void rightAscension();
    void declination_data();
    void declination();
};

namespace {
// tan(1°) in degrees of the plane: 0.017455064928217585 rad × 180/π.
constexpr double tanOneDegree = 1.0001015506922235;

bool near(double a, double b, double within = 1e-9) {
    return std::abs(a - b) <= within;
}
} // namespace

void TestSkyGeometry::projection_data() {
    QTest::addColumn<double>("ra0");
    QTest::addColumn<double>("dec0");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("xi");
    QTest::addColumn<double>("eta");
    QTest::newRow("centre") << 10.68 << 41.27 << 10.68 << 41.27 << 0.0 << 0.0;
    QTest::newRow("1° north") << 50.0 << 20.0 << 50.0 << 21.0 << 0.0 << tanOneDegree;
    QTest::newRow("1° east on the equator") << 0.0 << 0.0 << 1.0 << 0.0 << tanOneDegree << 0.0;
    QTest::newRow("across RA 0") << 359.5 << 0.0 << 0.5 << 0.0 << tanOneDegree << 0.0;
    QTest::newRow("north pole, towards RA 0") << 0.0 << 90.0 << 0.0 << 89.0 << 0.0 << -tanOneDegree;
    QTest::newRow("north pole, towards RA 6 h")
        << 0.0 << 90.0 << 90.0 << 89.0 << tanOneDegree << 0.0;
    QTest::newRow("south pole, towards RA 0")
        << 0.0 << -90.0 << 0.0 << -89.0 << 0.0 << tanOneDegree;
    // 45° off on the equator: tan 45° = 1 radian of the plane.
    QTest::newRow("45° west") << 90.0 << 0.0 << 45.0 << 0.0 << -180.0 / M_PI << 0.0;
}

void TestSkyGeometry::projection() {
    QFETCH(double, ra0);
    QFETCH(double, dec0);
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, xi);
    QFETCH(double, eta);
    const std::optional<sky::PlanePoint> point = sky::projectGnomonic({ra0, dec0}, {ra, dec});
    QVERIFY(point);
    QVERIFY2(
        near(point->xi, xi) && near(point->eta, eta),
        qPrintable(QStringLiteral("%1 %2").arg(point->xi, 0, 'g', 17).arg(point->eta, 0, 'g', 17)));
}

void TestSkyGeometry::behindThePlane() {
    QVERIFY(!sky::projectGnomonic({0, 0}, {90, 0}));
    QVERIFY(!sky::projectGnomonic({0, 0}, {180, 0}));
    QVERIFY(!sky::projectGnomonic({0, 90}, {0, -10}));
}

void TestSkyGeometry::unprojectionReturns_data() {
    QTest::addColumn<double>("ra0");
    QTest::addColumn<double>("dec0");
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::newRow("M31 field") << 10.68 << 41.27 << 11.5 << 42.0;
    QTest::newRow("across RA 0") << 359.0 << 10.0 << 1.0 << 9.0;
    QTest::newRow("over the pole") << 0.0 << 89.0 << 180.0 << 88.0;
    QTest::newRow("south pole") << 0.0 << -90.0 << 270.0 << -87.0;
}

void TestSkyGeometry::unprojectionReturns() {
    QFETCH(double, ra0);
    QFETCH(double, dec0);
    QFETCH(double, ra);
    QFETCH(double, dec);
    const sky::PlanePoint point = *sky::projectGnomonic({ra0, dec0}, {ra, dec});
    const sky::SkyPosition back = sky::unprojectGnomonic({ra0, dec0}, point);
    QVERIFY(sky::angularDistance(back, {ra, dec}) < 1e-9);
}

// A layout scaled beyond doubles (a picture zoomed onto a frame of no size) gives a
// point that is not finite: its place is the centre, never a place that is not a number.
void TestSkyGeometry::unprojectionOfPointsOffThePlane_data() {
    QTest::addColumn<double>("xi");
    QTest::addColumn<double>("eta");
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    constexpr double infinity = std::numeric_limits<double>::infinity();
    QTest::newRow("xi not a number") << nan << 0.0;
    QTest::newRow("eta not a number") << 0.0 << nan;
    QTest::newRow("infinite xi") << infinity << 1.0;
    QTest::newRow("eta minus infinity") << 1.0 << -infinity;
}

void TestSkyGeometry::unprojectionOfPointsOffThePlane() {
    QFETCH(double, xi);
    QFETCH(double, eta);
    const sky::SkyPosition centre{83.8, -5.4};
    const sky::SkyPosition place = sky::unprojectGnomonic(centre, {xi, eta});
    QCOMPARE(place.ra, centre.ra);
    QCOMPARE(place.dec, centre.dec);
}

void TestSkyGeometry::fit_data() {
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<double>("angle");
    QTest::addColumn<bool>("hasShape");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    using K = sky::FrameFit::Kind;
    // The frame: 210' × 140' (M31's 3°30' × 2°20'), its width at position angle 90 (east-west).
    QTest::newRow("disc under the short side")
        << 140.0 << 140.0 << 0.0 << false << 90.0 << int(K::Fits) << 0 << 1 << 1;
    // M31 at 11 400": a disc wider than the short side fits in no turn.
    QTest::newRow("disc past the short side")
        << 190.0 << 190.0 << 0.0 << false << 90.0 << int(K::Mosaic) << 0 << 1 << 2;
    // M31 as OpenNGC gives it, 177,83' × 69,66' at 35°, the camera's width at 90°:
    // 55° apart, it reaches 151,1' down the frame. Turned to 82° (47° apart) it reaches
    // 2·√(88,915²·sin²47° + 34,83²·cos²47°) = 138,5' down and 131,5' across: it fits;
    // at 83° it reaches 140,1' down: it does not. So: turn by -8°.
    QTest::newRow("M31, camera at 90°")
        << 177.83 << 69.66 << 35.0 << true << 90.0 << int(K::FitsTurned) << -8 << 1 << 1;
    QTest::newRow("M31, camera at 35°")
        << 177.83 << 69.66 << 35.0 << true << 35.0 << int(K::Fits) << 0 << 1 << 1;
    QTest::newRow("M31, camera at 215°, the same frame")
        << 177.83 << 69.66 << 35.0 << true << 215.0 << int(K::Fits) << 0 << 1 << 1;
    // 240' × 20': longer than the width, shorter than the diagonal (252,4'): lying
    // 33,69° off the width it reaches 200,0' across and 134,2' down, so it fits, but
    // only along the diagonal. Square to the width, the camera must turn by 30°.
    QTest::newRow("long thin along the diagonal")
        << 240.0 << 20.0 << 90.0 + 33.69 << true << 90.0 << int(K::DiagonalOnly) << 0 << 1 << 1;
    QTest::newRow("long thin, camera square to it")
        << 240.0 << 20.0 << 90.0 << true << 90.0 << int(K::FitsTurned) << 30 << 1 << 1;
    QTest::newRow("wider than the diagonal")
        << 300.0 << 100.0 << 90.0 << true << 90.0 << int(K::Mosaic) << 0 << 2 << 1;
}

void TestSkyGeometry::fit() {
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(double, angle);
    QFETCH(bool, hasShape);
    QFETCH(double, rotation);
    QFETCH(int, kind);
    QFETCH(int, turn);
    QFETCH(int, across);
    QFETCH(int, down);
    const sky::FrameFit fit =
        sky::frameFit({major, minor, angle}, {210.0, 140.0, rotation}, hasShape);
    QCOMPARE(int(fit.kind), kind);
    QCOMPARE(fit.turn, turn);
    QCOMPARE(fit.diagonal, fit.kind == sky::FrameFit::Kind::FitsTurned && major > 210.0);
    if (fit.kind == sky::FrameFit::Kind::FitsTurned) {
        // The turn told fits, one degree less does not.
        const int sign = fit.turn > 0 ? 1 : -1;
        QVERIFY(sky::fitsFrame({major, minor, angle}, {210.0, 140.0, rotation + fit.turn}));
        QVERIFY(!sky::fitsFrame({major, minor, angle}, {210.0, 140.0, rotation + fit.turn - sign}));
    }
    QCOMPARE(fit.across, across);
    QCOMPARE(fit.down, down);
}

void TestSkyGeometry::panelsToCover_data() {
    QTest::addColumn<double>("size");
    QTest::addColumn<double>("frame");
    QTest::addColumn<int>("panels");
    // n panels at 20 % cover 60 + (n - 1) · 48.
    QTest::newRow("equal") << 60.0 << 60.0 << 1;
    QTest::newRow("just over") << 60.001 << 60.0 << 2;
    QTest::newRow("two exactly") << 108.0 << 60.0 << 2;
    QTest::newRow("three") << 108.01 << 60.0 << 3;
    QTest::newRow("five exactly") << 252.0 << 60.0 << 5;
}

void TestSkyGeometry::panelsToCover() {
    QFETCH(double, size);
    QFETCH(double, frame);
    QFETCH(int, panels);
    QCOMPARE(sky::panelsToCover(size, frame, 0.2), panels);
}

// A 2 × 2 mosaic of a 1° × 0,5° frame at 20 % overlap, its width at 30°, on RA 10°
// Dec +40°. By hand: the panels step 0,8° across and 0,4° down; the frame's axes at
// 30° are across (-sin 30°, -cos 30°) and down (cos 30°, -sin 30°) in (east, north),
// so panel (0, 0) at u = -0,4, v = -0,2 lies at xi = 0,2 - 0,1732 = 0,026795,
// eta = 0,34641 + 0,1 = 0,446410; the inverse TAN formulas (Calabretta & Greisen
// 2002, eq. 5 and 54) then give its RA and Dec.
void TestSkyGeometry::mosaicWithRotation() {
    const sky::Mosaic mosaic = sky::mosaicPanels({10.0, 40.0}, {1.0, 0.5, 30.0}, 2, 2, 0.2);
    QCOMPARE(mosaic.panels.size(), std::size_t(4));
    const double expected[4][4] = {
        {0.026794919, 0.446410162, 10.035208461, 40.446395788},
        {-0.373205081, -0.246410162, 9.514578758, 39.752580395},
        {0.373205081, 0.246410162, 10.488937230, 40.245379866},
        {-0.026794919, -0.446410162, 9.965248914, 39.553593697},
    };
    for (int i = 0; i < 4; ++i) {
        const sky::MosaicPanel &panel = mosaic.panels[std::size_t(i)];
        QCOMPARE(panel.row, i / 2);
        QCOMPARE(panel.column, i % 2);
        QVERIFY(near(panel.offset.xi, expected[i][0], 1e-9));
        QVERIFY(near(panel.offset.eta, expected[i][1], 1e-9));
        QVERIFY2(near(panel.centre.ra, expected[i][2], 1e-8) &&
                     near(panel.centre.dec, expected[i][3], 1e-8),
                 qPrintable(QStringLiteral("%1 %2")
                                .arg(panel.centre.ra, 0, 'f', 9)
                                .arg(panel.centre.dec, 0, 'f', 9)));
    }
}

void TestSkyGeometry::rightAscension_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("degrees"); // -1: refused
    QTest::newRow("h m s") << u"00h42m44s"_s << 10.683333333;
    QTest::newRow("h m s with blanks and decimals") << u"0h 42m 44,4s"_s << 10.685;
    QTest::newRow("colons") << u"00:42:44.4"_s << 10.685;
    QTest::newRow("blanks") << u"5 35 17"_s << 83.820833333;
    QTest::newRow("hours and minutes") << u"5h35,5m"_s << 83.875;
    QTest::newRow("decimal hours") << u"5,5"_s << 82.5;
    QTest::newRow("24 h") << u"24h00m00s"_s << -1.0;
    QTest::newRow("minutes of 60") << u"5h60m"_s << -1.0;
    QTest::newRow("negative") << u"-1h"_s << -1.0;
    QTest::newRow("words") << u"Andromeda"_s << -1.0;
    QTest::newRow("empty") << QString() << -1.0;
}

void TestSkyGeometry::rightAscension() {
    QFETCH(QString, text);
    QFETCH(double, degrees);
    const std::optional<double> value = sky::parseRightAscension(text);
    if (degrees < 0) {
        QVERIFY(!value);
        return;
    }
    QVERIFY(value);
    QVERIFY2(near(*value, degrees, 1e-8), qPrintable(QString::number(*value, 'f', 10)));
}

void TestSkyGeometry::declination_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("degrees"); // 999: refused
    QTest::newRow("degrees, minutes, seconds") << u"+41°16′09″"_s << 41.269166667;
    QTest::newRow("ASCII marks") << u"-2°27'14\""_s << -2.453888889;
    QTest::newRow("blanks") << u"-05 23 28"_s << -5.391111111;
    QTest::newRow("decimal") << u"41,27"_s << 41.27;
    QTest::newRow("the pole") << u"+90"_s << 90.0;
    QTest::newRow("beyond the pole") << u"90°01′"_s << 999.0;
    QTest::newRow("seconds of 60") << u"10 10 60"_s << 999.0;
    QTest::newRow("words") << u"north"_s << 999.0;
}

void TestSkyGeometry::declination() {
    QFETCH(QString, text);
    QFETCH(double, degrees);
    const std::optional<double> value = sky::parseDeclination(text);
    if (degrees == 999.0) {
        QVERIFY(!value);
        return;
    }
    QVERIFY(value);
    QVERIFY2(near(*value, degrees, 1e-8), qPrintable(QString::number(*value, 'f', 10)));
    QCOMPARE(sky::parseDeclination(sky::declinationText(*value)).value_or(999),
             std::round(*value * 3600) / 3600);
}

QTEST_GUILESS_MAIN(TestSkyGeometry)
#include "tst_skygeometry.moc"
