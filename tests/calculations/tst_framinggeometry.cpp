// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/framinggeometry.h"
#include "calculations/framing/framingtext.h"
#include "testsupport.h"

#include <QTest>

#include <cmath>
#include <limits>
#include <optional>

using namespace calc::framing;

class FramingGeometryTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void framingProportions_data();
    void framingProportions();
    void framingObjectMuchLargerThanFrame();
    void framingMissingParts_data();
    void framingMissingParts();
    void framingScaleBar_data();
    void framingScaleBar();
    void roundScaleLength_data();
    void roundScaleLength();
};

namespace {

QRectF bounds(const FramingGeometry &g) {
    QRectF all;
    for (const std::optional<QRectF> &part : {g.frame, g.objectDisc, g.trueFieldCircle}) {
        if (part)
            all = all.united(*part);
    }
    return all;
}

bool near(qreal a, qreal b) {
    return qAbs(a - b) <= 1e-9 * qMax(qAbs(a), qAbs(b));
}

} // namespace

void FramingGeometryTest::framingProportions_data() {
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("height");
    QTest::addColumn<double>("object");
    QTest::addColumn<double>("trueField");
    QTest::addColumn<QRectF>("target");

    const QRectF page(0, 0, 240, 180), window(30, 40, 900, 500);
    QTest::newRow("Moon in a landscape frame, eyepiece larger")
        << 80.8 << 54.0 << 31.1 << 78.0 << page;
    QTest::newRow("frame larger than all") << 210.3 << 140.5 << 31.1 << 78.0 << page;
    QTest::newRow("portrait frame, wide window") << 10.8 << 19.1 << 31.1 << 5.0 << window;
    QTest::newRow("eyepiece largest, wide window") << 19.1 << 10.8 << 3.0 << 203.1 << window;
}

void FramingGeometryTest::framingProportions() {
    QFETCH(double, width);
    QFETCH(double, height);
    QFETCH(double, object);
    QFETCH(double, trueField);
    QFETCH(QRectF, target);

    const FramingGeometry g = framingGeometry({width, height, object, trueField}, target);
    QVERIFY(g.frame && g.objectDisc && g.trueFieldCircle);
    // One scale for all, the frame's H:V shape, round discs, one centre.
    QVERIFY(near(g.frame->width() / g.frame->height(), width / height));
    QVERIFY(near(g.objectDisc->width() / g.frame->width(), object / width));
    QVERIFY(near(g.trueFieldCircle->width() / g.frame->width(), trueField / width));
    QVERIFY(near(g.frame->width(), width * g.pixelsPerArcminute));
    QCOMPARE(g.objectDisc->width(), g.objectDisc->height());
    QCOMPARE(g.objectDisc->center(), g.frame->center());
    QCOMPARE(g.trueFieldCircle->center(), g.frame->center());
    // Everything shows with a margin, and the largest part nearly fills the picture.
    const QRectF all = bounds(g);
    QVERIFY(target.adjusted(2, 2, -2, -2).contains(all));
    QVERIFY(all.width() > 0.8 * target.width() || all.height() > 0.6 * target.height());
}

void FramingGeometryTest::framingObjectMuchLargerThanFrame() {
    const QRectF target(0, 0, 240, 180);
    // M31 (190′) against an 8′ × 6′ planetary frame: the disc sets the scale.
    FramingGeometry g = framingGeometry({8.0, 6.0, 190.0, std::nullopt}, target);
    QVERIFY(g.frame && g.objectDisc && !g.trueFieldCircle);
    QVERIFY(target.adjusted(2, 2, -2, -2).contains(*g.objectDisc));
    QVERIFY(g.objectDisc->width() > 0.6 * target.height());
    QVERIFY(near(g.frame->width() / g.objectDisc->width(), 8.0 / 190.0));
    QVERIFY(g.objectDisc->contains(*g.frame));

    // A frame far below a pixel still shows, at a few pixels, in its shape.
    g = framingGeometry({0.4, 0.3, 10000.0, std::nullopt}, target);
    QVERIFY(g.frame);
    QVERIFY(g.frame->width() >= 3.0);
    QVERIFY(near(g.frame->width() / g.frame->height(), 4.0 / 3.0));
    QCOMPARE(g.frame->center(), g.objectDisc->center());
}

void FramingGeometryTest::framingMissingParts_data() {
    QTest::addColumn<QList<double>>("sizes"); // width, height, object, true field; NaN: unknown
    QTest::addColumn<QString>("parts");       // f frame, o object, t true field

    const double none = std::nan("");
    const double inf = std::numeric_limits<double>::infinity();
    QTest::newRow("all") << QList<double>{20, 10, 30, 70} << "fot";
    QTest::newRow("object only") << QList<double>{none, none, 30, none} << "o";
    QTest::newRow("half a frame is none") << QList<double>{20, none, none, 70} << "t";
    QTest::newRow("negative and zero are unknown") << QList<double>{-20, 10, 0, 70} << "t";
    QTest::newRow("infinite is unknown") << QList<double>{20, 10, inf, none} << "f";
    QTest::newRow("nothing") << QList<double>{none, none, none, none} << "";
}

void FramingGeometryTest::framingMissingParts() {
    QFETCH(QList<double>, sizes);
    QFETCH(QString, parts);

    auto size = [&](int i) {
        return std::isnan(sizes[i]) ? std::nullopt : std::optional<qreal>(sizes[i]);
    };
    const FramingGeometry g =
        framingGeometry({size(0), size(1), size(2), size(3)}, QRectF(0, 0, 240, 180));
    QCOMPARE(g.frame.has_value(), parts.contains(u'f'));
    QCOMPARE(g.objectDisc.has_value(), parts.contains(u'o'));
    QCOMPARE(g.trueFieldCircle.has_value(), parts.contains(u't'));
    QCOMPARE(g.isEmpty(), parts.isEmpty());
    QCOMPARE(g.scaleBarLength > 0, !parts.isEmpty());
    if (!parts.isEmpty())
        QVERIFY(QRectF(0, 0, 240, 180).contains(bounds(g)));
}

void FramingGeometryTest::framingScaleBar_data() {
    QTest::addColumn<double>("extent"); // arcminutes, the frame's width (3:2)
    QTest::addColumn<QRectF>("target");

    QTest::newRow("planetary frame") << 2.2 << QRectF(0, 0, 240, 180);
    QTest::newRow("a sensor at 1000 mm") << 80.8 << QRectF(0, 0, 240, 180);
    QTest::newRow("a wide field, large window") << 630.0 << QRectF(10, 10, 900, 600);
}

void FramingGeometryTest::framingScaleBar() {
    QFETCH(double, extent);
    QFETCH(QRectF, target);

    const FramingGeometry g =
        framingGeometry({extent, extent / 1.5, std::nullopt, std::nullopt}, target);
    QVERIFY(g.frame);
    QCOMPARE(g.scaleBarArcminutes, calc::framing::roundScaleLength(g.scaleBarArcminutes));
    QVERIFY(near(g.scaleBarLength, g.scaleBarArcminutes * g.pixelsPerArcminute));
    // Round steps are at most 2,5 apart: the bar takes between a tenth and a third.
    QVERIFY(g.scaleBarLength <= target.width() / 3);
    QVERIFY(g.scaleBarLength > target.width() / 10);
    // Below the drawing, inside the picture.
    QVERIFY(g.scaleBarStart.y() > g.frame->bottom());
    QVERIFY(target.contains(g.scaleBarStart));
    QVERIFY(target.contains(g.scaleBarStart + QPointF(g.scaleBarLength, 0)));
    QVERIFY(!scaleBarText(g.scaleBarArcminutes, testsupport::commaSpace).isEmpty());
}

void FramingGeometryTest::roundScaleLength_data() {
    QTest::addColumn<double>("arcminutes");
    QTest::addColumn<double>("round");
    QTest::addColumn<QString>("text");

    QTest::newRow("degrees: 25° → 20°") << 1500.0 << 1200.0 << "20°";
    QTest::newRow("degrees: 6,7° → 5°") << 400.0 << 300.0 << "5°";
    QTest::newRow("degrees: 100′ → 1°") << 100.0 << 60.0 << "1°";
    QTest::newRow("a degree exactly") << 60.0 << 60.0 << "1°";
    QTest::newRow("arcminutes: 45′ → 30′") << 45.0 << 30.0 << "30′";
    QTest::newRow("arcminutes: 7′ → 5′") << 7.0 << 5.0 << "5′";
    QTest::newRow("a minute exactly") << 1.0 << 1.0 << "1′";
    QTest::newRow("arcseconds: 54″ → 30″") << 0.9 << 0.5 << "30″";
    QTest::newRow("arcseconds: 3″ → 2″") << 0.05 << 2.0 / 60 << "2″";
    QTest::newRow("below a second: 0,6″ → 0,5″") << 0.01 << 0.5 / 60 << "0,5″";
}

void FramingGeometryTest::roundScaleLength() {
    QFETCH(double, arcminutes);
    QFETCH(double, round);
    QFETCH(QString, text);

    const qreal length = calc::framing::roundScaleLength(arcminutes);
    QVERIFY(near(length, round));
    QCOMPARE(scaleBarText(length, testsupport::commaSpace), text);
}
QTEST_MAIN(FramingGeometryTest)
#include "tst_framinggeometry.moc"
