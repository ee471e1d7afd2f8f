// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/skypainter.h"

#include "calculations/framing/framingtext.h"
#include "sky/skydata.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

namespace {

const QColor skyColour(8, 10, 22);
const QColor starColour(255, 250, 235);
const QColor otherObjectColour(150, 170, 210);
const QColor objectColour(240, 200, 130);
const QColor frameColour(235, 235, 235);
const QColor panelColour(120, 230, 150);
const QColor trueFieldColour(120, 200, 255);
const QColor textColour(200, 200, 200);

constexpr double faintest = 9.5;   // magnitude drawn at the smallest dot
constexpr qreal largestStar = 4.5; // pixels of radius
constexpr qreal smallestStar = 0.6;
constexpr qreal arrowLength = 22.0; // pixels
constexpr double julianYear = 365.25;
// Degrees: a catalogue entry this near the centre is the object framed, its place typed
// to the second of time.
constexpr double sameObject = 12.0 / 3600;
// Degrees: the farthest the stars and objects are looked for around the picture's centre.
constexpr double widestQuery = 60.0;

// What every layer draws with: the scene laid out in the target, and the part of the
// sky the picture shows, its centre and the reach of its corners (degrees).
struct SkyCanvas {
    QPainter &painter;
    const QRectF &target;
    const SkyScene &scene;
    const calc::framing::FramingSizes &sizes;
    SkyLayout layout;
    sky::SkyPosition seen;
    double reach = 0;
};

// Years since J2000 today, for the proper motions.
double yearsSinceJ2000() {
    return QDate(2000, 1, 1).daysTo(QDate::currentDate()) / julianYear;
}

// An ellipse of its axes (degrees) with its major axis at a position angle.
void drawEllipse(QPainter &painter, const SkyLayout &layout, const QPointF &at, double major,
                 double minor, double angle) {
    painter.save();
    painter.translate(at);
    // North through east: straight up at 0, to the left (east) at 90.
    painter.rotate(-90.0 - angle);
    const qreal a = major * layout.pixelsPerDegree / 2, b = minor * layout.pixelsPerDegree / 2;
    painter.drawEllipse(QPointF(0, 0), std::max(a, 1.5), std::max(b, 1.5));
    painter.restore();
}

void paintStars(const SkyCanvas &c) {
    const sky::StarCatalogue &stars = skyData().stars();
    const double years = yearsSinceJ2000();
    c.painter.setPen(Qt::NoPen);
    c.painter.setBrush(starColour);
    for (int index : stars.query(c.seen, std::min(c.reach, widestQuery))) {
        const sky::Star &star = stars.star(index);
        const std::optional<sky::PlanePoint> point =
            sky::projectGnomonic(c.scene.centre, star.positionAfter(years));
        if (!point)
            continue;
        const qreal radius =
            std::clamp(qreal(faintest - star.magnitude) * 0.45, smallestStar, largestStar);
        c.painter.drawEllipse(c.layout.toScreen(*point), radius, radius);
    }
}

// The catalogue's objects with a size, each as its outline with its name.
void paintCatalogue(const SkyCanvas &c) {
    const sky::Catalogue &catalogue = skyData().catalogue();
    c.painter.setBrush(Qt::NoBrush);
    for (int index : catalogue.near(c.seen, std::min(c.reach, widestQuery))) {
        const sky::DeepSkyObject &object = catalogue.object(index);
        const std::optional<sky::PlanePoint> point =
            sky::projectGnomonic(c.scene.centre, object.position);
        if (!point || object.type == u"NonEx" || object.type == u"*" || object.type == u"**")
            continue;
        // The object framed is drawn on its own, with its name.
        if (object.label() == c.scene.objectName || std::hypot(point->xi, point->eta) < sameObject)
            continue;
        const sky::EllipseShape shape = object.shape().ellipse;
        const double major = shape.majorAxis / 60, minor = shape.minorAxis / 60;
        const QPointF at = c.layout.toScreen(*point);
        c.painter.setPen(QPen(otherObjectColour, 1.0));
        drawEllipse(c.painter, c.layout, at, major, minor, shape.positionAngle);
        const qreal label = std::max(minor * c.layout.pixelsPerDegree / 2, 3.0);
        c.painter.drawText(at + QPointF(label + 2, -label - 2), object.shortName());
    }
}

// The object as the page's fields describe it.
void paintFramedObject(const SkyCanvas &c) {
    if (!c.sizes.objectDiameter)
        return;
    const double major = *c.sizes.objectDiameter / 60;
    const double minor = c.sizes.minorAxis.value_or(*c.sizes.objectDiameter) / 60;
    c.painter.setPen(QPen(objectColour, 1.5));
    c.painter.setBrush(QColor(240, 200, 130, 40));
    drawEllipse(c.painter, c.layout, c.layout.toScreen({0, 0}), major, minor,
                c.sizes.positionAngle.value_or(0));
    c.painter.setBrush(Qt::NoBrush);
}

// Below these the panels show no outline or number of their own, and a grid's outline no
// line between its columns or rows: they would only grey the sky.
constexpr qreal smallestPanelOutline = 3.0; // pixels across a panel
constexpr qreal smallestGridStep = 4.0;     // pixels between a grid's lines
constexpr int mostGridLines = 400;          // in each direction

// Each panel as the camera frames it at its own centre and angle, numbered row by row
// from the top left where its number has room.
void paintEachPanel(const SkyCanvas &c, const sky::MosaicGrid &grid) {
    const QFontMetricsF metrics(c.painter.font());
    for (std::int64_t index = 0; index < grid.count(); ++index) {
        const sky::MosaicPanel panel = grid.panel(index);
        const QPolygonF polygon = frameOnScreen(c.layout, c.scene, panel.centre, grid.frame().width,
                                                grid.frame().height, panel.cameraAngle);
        if (polygon.isEmpty())
            continue;
        c.painter.drawPolygon(polygon);
        const QString number = QString::number(index + 1);
        const QRectF box = polygon.boundingRect();
        if (box.width() > metrics.horizontalAdvance(number) + 4 && box.height() > metrics.height())
            c.painter.drawText(box, Qt::AlignCenter, number);
    }
}

// A point of the grid's own tangent plane, at `u` along its columns and `v` down its rows
// (degrees), on the screen.
std::optional<QPointF> gridPointOnScreen(const SkyCanvas &c, const sky::MosaicGrid &grid, double u,
                                         double v) {
    const sky::GridAxes &axes = grid.axes();
    const sky::SkyPosition place =
        sky::unprojectGnomonic(grid.centre(), {u * axes.right.xi + v * axes.down.xi,
                                               u * axes.right.eta + v * axes.down.eta});
    return placeOnScreen(c.layout, c.scene, place);
}

void drawGridLine(const SkyCanvas &c, const sky::MosaicGrid &grid, double u1, double v1, double u2,
                  double v2) {
    const std::optional<QPointF> from = gridPointOnScreen(c, grid, u1, v1);
    const std::optional<QPointF> to = gridPointOnScreen(c, grid, u2, v2);
    if (from && to)
        c.painter.drawLine(*from, *to);
}

// A mosaic too large or too small on the screen for its panels: its outline, and the
// lines between its columns and rows where they stand apart. Straight lines of one
// tangent plane are straight in the other: their ends are enough.
void paintGridOutline(const SkyCanvas &c, const sky::MosaicGrid &grid) {
    const double halfAcross = (grid.across() - 1) * grid.stepAcross() / 2 + grid.cellAcross() / 2;
    const double halfDown = (grid.down() - 1) * grid.stepDown() / 2 + grid.cellDown() / 2;
    drawGridLine(c, grid, -halfAcross, -halfDown, halfAcross, -halfDown);
    drawGridLine(c, grid, halfAcross, -halfDown, halfAcross, halfDown);
    drawGridLine(c, grid, halfAcross, halfDown, -halfAcross, halfDown);
    drawGridLine(c, grid, -halfAcross, halfDown, -halfAcross, -halfDown);
    const qreal pixels = c.layout.pixelsPerDegree;
    if (grid.across() - 1 <= mostGridLines && grid.stepAcross() * pixels >= smallestGridStep) {
        for (int column = 1; column < grid.across(); ++column) {
            const double u = (column - grid.across() / 2.0) * grid.stepAcross();
            drawGridLine(c, grid, u, -halfDown, u, halfDown);
        }
    }
    if (grid.down() - 1 <= mostGridLines && grid.stepDown() * pixels >= smallestGridStep) {
        for (int row = 1; row < grid.down(); ++row) {
            const double v = (row - grid.down() / 2.0) * grid.stepDown();
            drawGridLine(c, grid, -halfAcross, v, halfAcross, v);
        }
    }
}

// The mosaic's panels, then the frame at the centre. A mosaic of more panels than are
// listed, or of panels too small to see, is drawn as its grid's outline: nothing drawn
// grows with the count.
void paintPanelsAndFrame(const SkyCanvas &c) {
    if (!c.sizes.frameWidth || !c.sizes.frameHeight)
        return;
    const sky::MosaicGrid grid = sceneMosaic(c.scene, c.sizes);
    if (grid.count() > 1) {
        c.painter.setPen(QPen(panelColour, 1.0, Qt::DashLine));
        const qreal panelPixels =
            std::min(grid.frame().width, grid.frame().height) * c.layout.pixelsPerDegree;
        if (grid.listable() && panelPixels >= smallestPanelOutline)
            paintEachPanel(c, grid);
        else
            paintGridOutline(c, grid);
    }
    c.painter.setPen(QPen(frameColour, 1.5));
    c.painter.drawPolygon(frameOnScreen(c.layout, c.scene, c.sizes));
}

void paintTrueField(const SkyCanvas &c) {
    if (!c.sizes.trueFieldDiameter)
        return;
    c.painter.setPen(QPen(trueFieldColour, 1.2, Qt::DashLine));
    const qreal radius = *c.sizes.trueFieldDiameter / 60 * c.layout.pixelsPerDegree / 2;
    c.painter.drawEllipse(c.layout.toScreen(c.scene.frameOffset), radius, radius);
}

// North up and east to the left, in the top left corner, smaller on a small picture;
// the object's name in the top right one.
void paintCompass(const SkyCanvas &c) {
    QPainter &painter = c.painter;
    painter.setPen(QPen(textColour, 1.2));
    const qreal arrow = std::min(arrowLength, c.target.height() / 6);
    const QFontMetricsF metrics(painter.font());
    const QPointF corner = c.target.topLeft() + QPointF(arrow + 14, arrow + metrics.height());
    painter.drawLine(corner, corner + QPointF(0, -arrow));
    painter.drawLine(corner, corner + QPointF(-arrow, 0));
    painter.drawText(corner + QPointF(-metrics.horizontalAdvance(QLatin1Char('N')) / 2, -arrow - 3),
                     QCoreApplication::translate("Sky", "N"));
    painter.drawText(corner + QPointF(-arrow - 10, metrics.ascent() / 2),
                     QCoreApplication::translate("Sky", "E"));
    if (!c.scene.objectName.isEmpty())
        painter.drawText(c.target.adjusted(4, 4, -4, -4), Qt::AlignTop | Qt::AlignRight,
                         c.scene.objectName);
}

// A scale bar, bottom left, in the pen and font of the compass.
void paintScaleBar(const SkyCanvas &c, const calc::Separators &separators) {
    QPainter &painter = c.painter;
    const QFontMetricsF metrics(painter.font());
    const qreal arcminutes =
        calc::framing::roundScaleLength(c.target.width() / 3 / c.layout.pixelsPerDegree * 60);
    const qreal length = arcminutes / 60 * c.layout.pixelsPerDegree;
    const QPointF start = c.target.bottomLeft() + QPointF(10, -10);
    painter.drawLine(start, start + QPointF(length, 0));
    painter.drawLine(start + QPointF(0, -3), start + QPointF(0, 3));
    painter.drawLine(start + QPointF(length, -3), start + QPointF(length, 3));
    painter.drawText(start + QPointF(length + 6, metrics.ascent() / 2 - 1),
                     calc::framing::scaleBarText(arcminutes, separators));
}

} // namespace

void paintSky(QPainter &painter, const QRectF &target, const SkyScene &scene,
              const calc::framing::FramingSizes &sizes, const calc::Separators &separators) {
    painter.fillRect(target, skyColour);
    SkyCanvas canvas{painter, target, scene, sizes, skyLayout(scene, sizes, target), {}, 0};
    if (!(canvas.layout.pixelsPerDegree > 0))
        return;
    // Everything within the picture's half diagonal of the point it is centred on.
    canvas.seen = sky::unprojectGnomonic(scene.centre, canvas.layout.toPlane(target.center()));
    canvas.reach = std::atan(std::hypot(target.width(), target.height()) / 2 /
                             canvas.layout.pixelsPerDegree * sky::radiansPerDegree) /
                       sky::radiansPerDegree +
                   0.05;
    paintStars(canvas);
    // Every label from here on is small.
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);
    paintCatalogue(canvas);
    paintFramedObject(canvas);
    paintPanelsAndFrame(canvas);
    paintTrueField(canvas);
    paintCompass(canvas);
    paintScaleBar(canvas, separators);
}
