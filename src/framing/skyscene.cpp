// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "framing/skyscene.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr qreal marginShare = 0.08;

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
