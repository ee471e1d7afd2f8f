// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/skyscene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal marginShare = 0.08;

} // namespace

std::optional<QPointF> placeOnScreen(const SkyLayout &layout, const SkyScene &scene,
                                     const sky::SkyPosition &place) {
    const std::optional<sky::PlanePoint> point = sky::projectGnomonic(scene.centre, place);
    if (!point)
        return std::nullopt;
    return layout.toScreen(*point);
}

QPolygonF frameOnScreen(const SkyLayout &layout, const SkyScene &scene,
                        const sky::SkyPosition &centre, double width, double height,
                        double cameraAngle) {
    const sky::PlanePoint right = sky::imageRight(cameraAngle), up = sky::imageUp(cameraAngle);
    QPolygonF polygon;
    for (const auto &[u, v] : {std::pair{-0.5, 0.5}, {0.5, 0.5}, {0.5, -0.5}, {-0.5, -0.5}}) {
        const sky::SkyPosition corner =
            sky::unprojectGnomonic(centre, {u * width * right.xi + v * height * up.xi,
                                            u * width * right.eta + v * height * up.eta});
        const std::optional<QPointF> point = placeOnScreen(layout, scene, corner);
        if (!point)
            return {};
        polygon << *point;
    }
    return polygon;
}

QPolygonF frameOnScreen(const SkyLayout &layout, const SkyScene &scene,
                        const calc::framing::FramingSizes &sizes) {
    if (!sizes.frameWidth || !sizes.frameHeight)
        return {};
    return frameOnScreen(layout, scene, frameCentre(scene), *sizes.frameWidth / 60,
                         *sizes.frameHeight / 60, sizes.cameraAngle.value_or(0));
}

sky::SkyPosition frameCentre(const SkyScene &scene) {
    return sky::unprojectGnomonic(scene.centre, scene.frameOffset);
}

sky::MosaicGrid sceneMosaic(const SkyScene &scene, const calc::framing::FramingSizes &sizes) {
    const double width = sizes.frameWidth.value_or(0) / 60,
                 height = sizes.frameHeight.value_or(0) / 60;
    return {frameCentre(scene),         {width, height, sizes.cameraAngle.value_or(0)},
            sizes.panelsAcross,         sizes.panelsDown,
            sizes.overlapPercent / 100, scene.alignedPanels};
}

SkyLayout skyLayout(const SkyScene &scene, const calc::framing::FramingSizes &sizes,
                    const QRectF &target) {
    // What must show at zoom 1, in degrees: the mosaic, the object and the eyepiece's field.
    const sky::MosaicGrid grid = sceneMosaic(scene, sizes);
    const double mosaicWidth = grid.cellAcross() + (grid.across() - 1) * grid.stepAcross();
    const double mosaicHeight = grid.cellDown() + (grid.down() - 1) * grid.stepDown();
    double extent = std::hypot(mosaicWidth, mosaicHeight);
    extent = std::max(extent, sizes.objectDiameter.value_or(0) / 60);
    extent = std::max(extent, sizes.trueFieldDiameter.value_or(0) / 60);
    if (!(extent > 0) || !std::isfinite(extent))
        extent = 1;
    const qreal room = std::min(target.width(), target.height()) * (1 - 2 * marginShare);
    SkyLayout layout;
    layout.pixelsPerDegree = room / extent * scene.zoom;
    layout.origin = target.center() + QPointF(scene.pan.xi * layout.pixelsPerDegree,
                                              scene.pan.eta * layout.pixelsPerDegree);
    return layout;
}
