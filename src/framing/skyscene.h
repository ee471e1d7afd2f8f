// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "calculations/separators.h"
#include "sky/framefit.h"
#include "sky/projection.h"
#include "sky/skydata.h"

#include <QPolygonF>
#include <QRectF>
#include <QString>

#include <optional>

// The sky behind the frame: where the picture is centred, and how the user has moved
// and zoomed it in the large window.
struct SkyScene {
    sky::SkyPosition centre;
    QString objectName;  // shown beside the object's own ellipse
    double zoom = 1.0;   // 1: the frame, the object and the mosaic fill the picture
    sky::PlanePoint pan; // the picture's centre in the tangent plane, degrees
    // Where the user moved the frame, off the object, in the tangent plane at the
    // object (degrees); the mosaic's panels go round it.
    sky::PlanePoint frameOffset;
    // Each panel at the angle the grid has at its own centre, or all at the frame's.
    bool alignedPanels = true;
};

// The frame's centre on the sky.
sky::SkyPosition frameCentre(const SkyScene &scene);

// The mosaic that the sizes ask for, centred on the frame: one panel when none is asked.
// Counted, not built: its panels are computed when drawn or listed.
sky::MosaicGrid sceneMosaic(const SkyScene &scene, const calc::framing::FramingSizes &sizes);

// How the scene is laid out in a target rectangle: arcminutes to pixels and the place
// of the tangent plane's origin.
struct SkyLayout {
    QPointF origin;
    qreal pixelsPerDegree = 0;

    // East to the left and north up, as a sky chart shows them.
    QPointF toScreen(const sky::PlanePoint &point) const {
        return {origin.x() - point.xi * pixelsPerDegree, origin.y() - point.eta * pixelsPerDegree};
    }
    sky::PlanePoint toPlane(const QPointF &screen) const {
        return {(origin.x() - screen.x()) / pixelsPerDegree,
                (origin.y() - screen.y()) / pixelsPerDegree};
    }
};
SkyLayout skyLayout(const SkyScene &scene, const calc::framing::FramingSizes &sizes,
                    const QRectF &target);

// A place on the sky on the screen, seen from the scene's centre; none behind its plane.
std::optional<QPointF> placeOnScreen(const SkyLayout &layout, const SkyScene &scene,
                                     const sky::SkyPosition &place);
// A frame of width × height (degrees) centred on a place, its image's up at the camera's
// angle there, on the screen: its corners lie in the frame's own tangent plane, as the
// camera sees them. Empty when a corner lies behind the scene's plane.
QPolygonF frameOnScreen(const SkyLayout &layout, const SkyScene &scene,
                        const sky::SkyPosition &centre, double width, double height,
                        double cameraAngle);
// The sensor frame of the sizes where the scene has it; empty without a frame.
QPolygonF frameOnScreen(const SkyLayout &layout, const SkyScene &scene,
                        const calc::framing::FramingSizes &sizes);
