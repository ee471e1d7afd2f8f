// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "referencemosaic.h"
#include "sky/coordinatetext.h"
#include "sky/framefit.h"
#include "sky/projection.h"

#include <QTest>

#include <cmath>
#include <limits>

using namespace Qt::StringLiterals;

// The projection and the angles on the sky, the fit of a turned frame, the mosaic's grid
// and panels, and the coordinate texts.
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
    void anglesOnTheSky_data();
    void anglesOnTheSky();
    void panelsToCover_data();
    void panelsToCover();
    void gridAsSeen_data();
    void gridAsSeen();
    void panelsAgainstReference_data();
    void panelsAgainstReference();
    void gridCountedNotBuilt();
    void fewestPanels_data();
    void fewestPanels();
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
    QTest::addColumn<double>("cameraAngle");
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("turn");
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    using K = sky::FrameFit::Kind;
    // The frame: 210' × 140' (M31's 3°30' × 2°20'), north up at 0: its width east-west.
    QTest::newRow("disc under the short side")
        << 140.0 << 140.0 << 0.0 << false << 0.0 << int(K::Fits) << 0 << 1 << 1;
    // M31 at 11 400": a disc wider than the short side fits in no turn.
    QTest::newRow("disc past the short side")
        << 190.0 << 190.0 << 0.0 << false << 0.0 << int(K::Mosaic) << 0 << 1 << 2;
    // East up, the two panels along the image's height stand side by side as seen.
    QTest::newRow("disc past the short side, east up")
        << 190.0 << 190.0 << 0.0 << false << 90.0 << int(K::Mosaic) << 0 << 2 << 1;
    // M31 as OpenNGC gives it, 177,83' × 69,66' at 35°, the camera at 0 (its width at
    // 90°): 55° apart, it reaches 151,1' down the frame. Turned to -8° (its width at 82°,
    // 47° apart) it reaches 2·√(88,915²·sin²47° + 34,83²·cos²47°) = 138,5' down and
    // 131,5' across: it fits; at -7° it reaches 140,1' down: it does not. So: -8°.
    QTest::newRow("M31, north up")
        << 177.83 << 69.66 << 35.0 << true << 0.0 << int(K::FitsTurned) << -8 << 1 << 1;
    // At 125° the image's width lies along 35°, M31's major axis.
    QTest::newRow("M31, camera at 125°")
        << 177.83 << 69.66 << 35.0 << true << 125.0 << int(K::Fits) << 0 << 1 << 1;
    QTest::newRow("M31, camera at 305°, the same frame")
        << 177.83 << 69.66 << 35.0 << true << 305.0 << int(K::Fits) << 0 << 1 << 1;
    // 240' × 20': longer than the width, shorter than the diagonal (252,4'): lying
    // 33,69° off the width it reaches 200,0' across and 134,2' down, so it fits, but
    // only along the diagonal. Square to the width, the camera must turn by 30°.
    QTest::newRow("long thin along the diagonal")
        << 240.0 << 20.0 << 90.0 + 33.69 << true << 0.0 << int(K::DiagonalOnly) << 0 << 1 << 1;
    QTest::newRow("long thin, camera square to it")
        << 240.0 << 20.0 << 90.0 << true << 0.0 << int(K::FitsTurned) << 30 << 1 << 1;
    QTest::newRow("wider than the diagonal")
        << 300.0 << 100.0 << 90.0 << true << 0.0 << int(K::Mosaic) << 0 << 2 << 1;
    // East up, the east-west 300' lie along the image's height: 140 + 112·2 ≥ 300, three
    // panels, which stand side by side as seen.
    QTest::newRow("wider than the diagonal, east up")
        << 300.0 << 100.0 << 90.0 << true << 90.0 << int(K::Mosaic) << 0 << 3 << 1;
}

void TestSkyGeometry::fit() {
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(double, angle);
    QFETCH(bool, hasShape);
    QFETCH(double, cameraAngle);
    QFETCH(int, kind);
    QFETCH(int, turn);
    QFETCH(int, across);
    QFETCH(int, down);
    const sky::FrameFit fit =
        sky::frameFit({major, minor, angle}, {210.0, 140.0, cameraAngle}, hasShape);
    QCOMPARE(int(fit.kind), kind);
    QCOMPARE(fit.turn, turn);
    QCOMPARE(fit.diagonal, fit.kind == sky::FrameFit::Kind::FitsTurned && major > 210.0);
    if (fit.kind == sky::FrameFit::Kind::FitsTurned) {
        // The turn told fits, one degree less does not.
        const int sign = fit.turn > 0 ? 1 : -1;
        QVERIFY(sky::fitsFrame({major, minor, angle}, {210.0, 140.0, cameraAngle + fit.turn}));
        QVERIFY(
            !sky::fitsFrame({major, minor, angle}, {210.0, 140.0, cameraAngle + fit.turn - sign}));
    }
    QCOMPARE(fit.across, across);
    QCOMPARE(fit.down, down);
}

// Position angles on the sky, against a place a degree away in each direction.
void TestSkyGeometry::anglesOnTheSky_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("angle");
    QTest::newRow("north") << 50.0 << 20.0 << 0.0;
    QTest::newRow("east") << 50.0 << 20.0 << 90.0;
    QTest::newRow("south-west") << 50.0 << 20.0 << 225.0;
    QTest::newRow("near the pole") << 10.0 << 89.5 << 150.0;
    QTest::newRow("across RA 0") << 359.9 << -30.0 << 80.0;
}

void TestSkyGeometry::anglesOnTheSky() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, angle);
    const sky::SkyPosition from{ra, dec};
    const sky::SkyPosition to = sky::offsetAlong(from, angle, 1.0);
    QVERIFY(near(sky::angularDistance(from, to), 1.0, 1e-9));
    QVERIFY(near(sky::positionAngle(from, to), angle, 1e-9));
    // The same against the reference's navigators' formula.
    QVERIFY(near(reference::bearing({ra, dec}, {to.ra, to.dec}), angle, 1e-9));
    // A straight line of the plane leaves its centre at its own angle.
    const sky::PlanePoint direction{std::sin(angle * sky::radiansPerDegree),
                                    std::cos(angle * sky::radiansPerDegree)};
    const double there = sky::planeDirectionAngle(from, {}, direction);
    QVERIFY2(near(std::remainder(there - angle, 360.0), 0, 1e-9),
             qPrintable(QString::number(there)));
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

// Columns × rows as seen north up: the grid's axes stay within 45° of the picture's
// (right is west, -xi; down is south, -eta), an odd count of quarter turns lays the image's
// height along them, and panel 1 is the top left one.
void TestSkyGeometry::gridAsSeen_data() {
    QTest::addColumn<double>("cameraAngle");
    QTest::addColumn<bool>("swapped");
    QTest::newRow("north up") << 0.0 << false;
    QTest::newRow("30°") << 30.0 << false;
    QTest::newRow("44°") << 44.0 << false;
    QTest::newRow("46°") << 46.0 << true;
    QTest::newRow("east up") << 90.0 << true;
    QTest::newRow("134°") << 134.0 << true;
    QTest::newRow("136°") << 136.0 << false;
    QTest::newRow("south up") << 180.0 << false;
    QTest::newRow("west up") << 270.0 << true;
    QTest::newRow("-60°") << -60.0 << true;
}

void TestSkyGeometry::gridAsSeen() {
    QFETCH(double, cameraAngle);
    QFETCH(bool, swapped);
    const sky::GridAxes axes = sky::gridAxes(cameraAngle);
    QCOMPARE(axes.swapped, swapped);
    const double halfRightAngle = std::cos(45.5 * sky::radiansPerDegree);
    QVERIFY(-axes.right.xi >= halfRightAngle);
    QVERIFY(-axes.down.eta >= halfRightAngle);
    const sky::MosaicGrid grid({10.0, 40.0}, {1.0, 0.5, cameraAngle}, 3, 2, 0.2, false);
    QCOMPARE(grid.cellAcross(), swapped ? 0.5 : 1.0);
    const sky::MosaicPanel first = grid.panel(0), second = grid.panel(1), fourth = grid.panel(3);
    QCOMPARE(first.row, 0);
    QCOMPARE(first.column, 0);
    QCOMPARE(fourth.row, 1);
    QCOMPARE(fourth.column, 0);
    // The next column stands to the right (west) and the next row below (south).
    QVERIFY(second.offset.xi < first.offset.xi);
    QVERIFY(fourth.offset.eta < first.offset.eta);
}

// Each panel's centre and angle against the reference, aligned or not, for M31 3 × 2 at
// 30° and for a grid around the pole.
void TestSkyGeometry::panelsAgainstReference_data() {
    QTest::addColumn<double>("ra");
    QTest::addColumn<double>("dec");
    QTest::addColumn<double>("cameraAngle");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("aligned");
    QTest::newRow("M31 3 × 2 at 30°, aligned") << 10.684708 << 41.268750 << 30.0 << 3 << 2 << true;
    QTest::newRow("M31 3 × 2 at 30°, one angle")
        << 10.684708 << 41.268750 << 30.0 << 3 << 2 << false;
    QTest::newRow("NGC 188 3 × 2 east up") << 12.1083 << 85.2550 << 90.0 << 3 << 2 << true;
    QTest::newRow("south, 4 × 3 at 200°") << 300.0 << -60.0 << 200.0 << 4 << 3 << true;
}

void TestSkyGeometry::panelsAgainstReference() {
    QFETCH(double, ra);
    QFETCH(double, dec);
    QFETCH(double, cameraAngle);
    QFETCH(int, columns);
    QFETCH(int, rows);
    QFETCH(bool, aligned);
    const double width = 1.4, height = 0.93, overlap = 0.2;
    const sky::MosaicGrid grid({ra, dec}, {width, height, cameraAngle}, columns, rows, overlap,
                               aligned);
    const std::vector<reference::Panel> expected =
        reference::mosaic({ra, dec}, width, height, cameraAngle, columns, rows, overlap, aligned);
    QCOMPARE(grid.count(), std::int64_t(expected.size()));
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const sky::MosaicPanel panel = grid.panel(std::int64_t(i));
        QCOMPARE(panel.row, expected[i].row);
        QCOMPARE(panel.column, expected[i].column);
        QVERIFY2(sky::angularDistance(panel.centre,
                                      {expected[i].centre.ra, expected[i].centre.dec}) < 1e-9,
                 qPrintable(QStringLiteral("panel %1: %2 %3")
                                .arg(i)
                                .arg(panel.centre.ra, 0, 'f', 9)
                                .arg(panel.centre.dec, 0, 'f', 9)));
        QVERIFY2(near(std::remainder(panel.cameraAngle - expected[i].angle, 360.0), 0, 1e-5),
                 qPrintable(QStringLiteral("panel %1: %2 against %3")
                                .arg(i)
                                .arg(panel.cameraAngle, 0, 'f', 6)
                                .arg(expected[i].angle, 0, 'f', 6)));
    }
}

// A grid of ten thousand million panels is counted and any one of them computed alone.
void TestSkyGeometry::gridCountedNotBuilt() {
    const std::int64_t before = sky::panelsComputed();
    const sky::MosaicGrid grid({83.8, -5.4}, {0.01, 0.01, 0.0}, 100000, 100000, 0.9, true);
    QCOMPARE(grid.count(), std::int64_t(10000000000));
    QVERIFY(!grid.listable());
    QCOMPARE(sky::panelsComputed(), before);
    const sky::MosaicPanel last = grid.panel(grid.count() - 1);
    QCOMPARE(last.row, 99999);
    QCOMPARE(last.column, 99999);
    QCOMPARE(sky::panelsComputed(), before + 1);
    QVERIFY(sky::MosaicGrid({0, 0}, {1, 1, 0}, 20, 20, 0.2, true).listable());
    QVERIFY(!sky::MosaicGrid({0, 0}, {1, 1, 0}, 20, 21, 0.2, true).listable());
}

// The M31 at 960 mm, an 84,15' × 55,88' frame: 3 panels along its major axis by 2
// with the width along it (at 125°), 1 × 4 with the height along it (19° to 51°, 35° with
// the most room); a square angle when it needs as few; nothing at the fewest already.
void TestSkyGeometry::fewestPanels_data() {
    QTest::addColumn<double>("major");
    QTest::addColumn<double>("minor");
    QTest::addColumn<double>("angle");
    QTest::addColumn<double>("cameraAngle");
    QTest::addColumn<int>("fewestAngle"); // -1: none
    QTest::addColumn<int>("across");
    QTest::addColumn<int>("down");
    QTest::newRow("M31 along the width") << 177.83 << 69.66 << 35.0 << 125.0 << 35 << 1 << 4;
    QTest::newRow("M31 from 300°") << 177.83 << 69.66 << 35.0 << 300.0 << 215 << 1 << 4;
    QTest::newRow("M31 at 35° already") << 177.83 << 69.66 << 35.0 << 35.0 << -1 << 1 << 1;
    // 250' × 40' at 3°: along the width at 93° it needs 1 × 4, and so it does at 90°,
    // the square angle, seen east up with its width north-south: one column of four.
    QTest::newRow("a square angle as good") << 250.0 << 40.0 << 3.0 << 45.0 << 90 << 1 << 4;
}

void TestSkyGeometry::fewestPanels() {
    QFETCH(double, major);
    QFETCH(double, minor);
    QFETCH(double, angle);
    QFETCH(double, cameraAngle);
    QFETCH(int, fewestAngle);
    QFETCH(int, across);
    QFETCH(int, down);
    const auto fewest =
        sky::fewestPanels({major, minor, angle}, {84.149, 55.876, cameraAngle}, 0.2);
    QCOMPARE(fewest.has_value(), fewestAngle >= 0);
    if (!fewest)
        return;
    QCOMPARE(fewest->cameraAngle, fewestAngle);
    QCOMPARE(fewest->across, across);
    QCOMPARE(fewest->down, down);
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
