// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/skyscene.h"

#include "calculations/framing/framingtext.h"

#include <QCoreApplication>
#include <QDate>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

const QColor skyColour(8, 10, 22);
const QColor starColour(255, 250, 235);
const QColor otherObjectColour(150, 170, 210);
const QColor objectColour(240, 200, 130);
const QColor frameColour(235, 235, 235);
const QColor panelColour(120, 230, 150);
const QColor trueFieldColour(120, 200, 255);
const QColor textColour(200, 200, 200);

constexpr qreal marginShare = 0.08;
constexpr double faintest = 9.5;   // magnitude drawn at the smallest dot
constexpr qreal largestStar = 4.5; // pixels of radius
constexpr qreal smallestStar = 0.6;
constexpr qreal arrowLength = 22.0; // pixels
constexpr double julianYear = 365.25;
// Degrees: a catalogue entry this near the centre is the object framed, its place typed
// to the second of time.
constexpr double sameObject = 12.0 / 3600;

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

} // namespace

QPolygonF framePolygon(const SkyLayout &layout, const sky::PlanePoint &centre, double width,
                       double height, double rotation) {
    const sky::PlanePoint across = sky::frameAcross(rotation), down = sky::frameDown(rotation);
    QPolygonF polygon;
    for (const auto &[u, v] : {std::pair{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}) {
        polygon << layout.toScreen({centre.xi + u * width * across.xi + v * height * down.xi,
                                    centre.eta + u * width * across.eta + v * height * down.eta});
    }
    return polygon;
}

QPolygonF frameOnScreen(const SkyLayout &layout, const SkyScene &scene,
                        const calc::framing::FramingSizes &sizes) {
    if (!sizes.frameWidth || !sizes.frameHeight)
        return {};
    return framePolygon(layout, scene.frameOffset, *sizes.frameWidth / 60, *sizes.frameHeight / 60,
                        sizes.rotation.value_or(0));
}

sky::SkyPosition frameCentre(const SkyScene &scene) {
    return sky::unprojectGnomonic(scene.centre, scene.frameOffset);
}

sky::Mosaic sceneMosaic(const SkyScene &scene, const calc::framing::FramingSizes &sizes) {
    const double width = sizes.frameWidth.value_or(0) / 60,
                 height = sizes.frameHeight.value_or(0) / 60;
    return sky::mosaicPanels(frameCentre(scene), {width, height, sizes.rotation.value_or(0)},
                             sizes.panelsAcross, sizes.panelsDown, sizes.overlapPercent / 100);
}

SkyLayout skyLayout(const SkyScene &scene, const calc::framing::FramingSizes &sizes,
                    const QRectF &target) {
    // What must show at zoom 1, in degrees: the mosaic, the object and the eyepiece's field.
    const double width = sizes.frameWidth.value_or(0) / 60,
                 height = sizes.frameHeight.value_or(0) / 60;
    const double overlap = sizes.overlapPercent / 100;
    const double mosaicWidth = width * (1 + (sizes.panelsAcross - 1) * (1 - overlap));
    const double mosaicHeight = height * (1 + (sizes.panelsDown - 1) * (1 - overlap));
    double extent = std::hypot(mosaicWidth, mosaicHeight);
    extent = std::max(extent, sizes.objectDiameter.value_or(0) / 60);
    extent = std::max(extent, sizes.trueFieldDiameter.value_or(0) / 60);
    if (!(extent > 0))
        extent = 1;
    const qreal room = std::min(target.width(), target.height()) * (1 - 2 * marginShare);
    SkyLayout layout;
    layout.pixelsPerDegree = room / extent * scene.zoom;
    layout.origin = target.center() + QPointF(scene.pan.xi * layout.pixelsPerDegree,
                                              scene.pan.eta * layout.pixelsPerDegree);
    return layout;
}

void paintSky(QPainter &painter, const QRectF &target, const SkyScene &scene,
              const calc::framing::FramingSizes &sizes, const calc::Separators &separators) {
    painter.fillRect(target, skyColour);
    const SkyLayout layout = skyLayout(scene, sizes, target);
    if (!(layout.pixelsPerDegree > 0))
        return;
    // Everything within the picture's half diagonal of the point it is centred on.
    const sky::PlanePoint middle = layout.toPlane(target.center());
    const sky::SkyPosition seen = sky::unprojectGnomonic(scene.centre, middle);
    const double reach = std::atan(std::hypot(target.width(), target.height()) / 2 /
                                   layout.pixelsPerDegree * sky::radiansPerDegree) /
                             sky::radiansPerDegree +
                         0.05;

    sky::SkyData &sky = skyData();
    const sky::StarCatalogue &stars = sky.stars();
    const double years = yearsSinceJ2000();
    painter.setPen(Qt::NoPen);
    painter.setBrush(starColour);
    for (int index : stars.query(seen, std::min(reach, 60.0))) {
        const sky::Star &star = stars.star(index);
        const std::optional<sky::PlanePoint> point =
            sky::projectGnomonic(scene.centre, star.positionAfter(years));
        if (!point)
            continue;
        const qreal radius =
            std::clamp(qreal(faintest - star.magnitude) * 0.45, smallestStar, largestStar);
        painter.drawEllipse(layout.toScreen(*point), radius, radius);
    }

    // The catalogue's objects with a size, each as its ellipse with its name.
    const sky::Catalogue &catalogue = sky.catalogue();
    painter.setBrush(Qt::NoBrush);
    QFont small = painter.font();
    small.setPixelSize(10);
    painter.setFont(small);
    for (int index : catalogue.near(seen, std::min(reach, 60.0))) {
        const sky::DeepSkyObject &object = catalogue.object(index);
        const std::optional<sky::PlanePoint> point =
            sky::projectGnomonic(scene.centre, object.position);
        if (!point || object.type == u"NonEx" || object.type == u"*" || object.type == u"**")
            continue;
        // The object framed is drawn on its own, with its name, below.
        if (object.label() == scene.objectName || std::hypot(point->xi, point->eta) < sameObject)
            continue;
        const sky::EllipseShape shape = object.shape().ellipse;
        const double major = shape.majorAxis / 60, minor = shape.minorAxis / 60;
        const QPointF at = layout.toScreen(*point);
        painter.setPen(QPen(otherObjectColour, 1.0));
        drawEllipse(painter, layout, at, major, minor, shape.positionAngle);
        const qreal label = std::max(minor * layout.pixelsPerDegree / 2, 3.0);
        painter.drawText(at + QPointF(label + 2, -label - 2), object.shortName());
    }

    // The object as the page's fields describe it.
    if (sizes.objectDiameter) {
        const double major = *sizes.objectDiameter / 60;
        const double minor = sizes.minorAxis.value_or(*sizes.objectDiameter) / 60;
        painter.setPen(QPen(objectColour, 1.5));
        painter.setBrush(QColor(240, 200, 130, 40));
        drawEllipse(painter, layout, layout.toScreen({0, 0}), major, minor,
                    sizes.positionAngle.value_or(0));
        painter.setBrush(Qt::NoBrush);
    }

    // The mosaic's panels, then the frame at the centre.
    if (sizes.frameWidth && sizes.frameHeight) {
        const double width = *sizes.frameWidth / 60, height = *sizes.frameHeight / 60;
        const double rotation = sizes.rotation.value_or(0);
        const sky::Mosaic mosaic = sceneMosaic(scene, sizes);
        if (mosaic.panels.size() > 1) {
            painter.setPen(QPen(panelColour, 1.0, Qt::DashLine));
            int number = 1;
            for (const sky::MosaicPanel &panel : mosaic.panels) {
                // Each panel's place, seen from the object's tangent plane.
                const sky::PlanePoint at =
                    sky::projectGnomonic(scene.centre, panel.centre).value_or(panel.offset);
                const QPolygonF polygon = framePolygon(layout, at, width, height, rotation);
                painter.drawPolygon(polygon);
                painter.drawText(polygon.boundingRect(), Qt::AlignCenter,
                                 QString::number(number++));
            }
        }
        painter.setPen(QPen(frameColour, 1.5));
        painter.drawPolygon(frameOnScreen(layout, scene, sizes));
    }
    if (sizes.trueFieldDiameter) {
        painter.setPen(QPen(trueFieldColour, 1.2, Qt::DashLine));
        const qreal radius = *sizes.trueFieldDiameter / 60 * layout.pixelsPerDegree / 2;
        painter.drawEllipse(layout.toScreen(scene.frameOffset), radius, radius);
    }

    // North up and east to the left, in the top left corner, smaller on a small picture.
    painter.setPen(QPen(textColour, 1.2));
    const qreal arrow = std::min(arrowLength, target.height() / 6);
    const QFontMetricsF metrics(painter.font());
    const QPointF corner = target.topLeft() + QPointF(arrow + 14, arrow + metrics.height());
    painter.drawLine(corner, corner + QPointF(0, -arrow));
    painter.drawLine(corner, corner + QPointF(-arrow, 0));
    painter.drawText(corner + QPointF(-metrics.horizontalAdvance(QLatin1Char('N')) / 2, -arrow - 3),
                     QCoreApplication::translate("Sky", "N"));
    painter.drawText(corner + QPointF(-arrow - 10, metrics.ascent() / 2),
                     QCoreApplication::translate("Sky", "E"));
    if (!scene.objectName.isEmpty())
        painter.drawText(target.adjusted(4, 4, -4, -4), Qt::AlignTop | Qt::AlignRight,
                         scene.objectName);

    // A scale bar, bottom left.
    const qreal arcminutes =
        calc::framing::roundScaleLength(target.width() / 3 / layout.pixelsPerDegree * 60);
    const qreal length = arcminutes / 60 * layout.pixelsPerDegree;
    const QPointF start = target.bottomLeft() + QPointF(10, -10);
    painter.drawLine(start, start + QPointF(length, 0));
    painter.drawLine(start + QPointF(0, -3), start + QPointF(0, 3));
    painter.drawLine(start + QPointF(length, -3), start + QPointF(length, 3));
    painter.drawText(start + QPointF(length + 6, metrics.ascent() / 2 - 1),
                     calc::framing::scaleBarText(arcminutes, separators));
}
