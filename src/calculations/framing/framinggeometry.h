// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QPointF>
#include <QRectF>

#include <optional>

namespace calc::framing {

// What the framing picture shows, in arcminutes: the sensor frame, the object's
// apparent diameter and the eyepiece's true field. Each is empty when unknown; a
// size that is not a positive finite number counts as unknown.
struct FramingSizes {
    std::optional<qreal> frameWidth;
    std::optional<qreal> frameHeight;
    std::optional<qreal> objectDiameter;
    std::optional<qreal> trueFieldDiameter;
    // The object's true shape and the camera's turn, when known: the minor axis
    // (arcminutes, the diameter above being the major one), the major axis's position
    // angle and the camera's angle, the position angle of the image's up (degrees, north
    // through east: at 0 north is up and the width runs east-west).
    std::optional<qreal> minorAxis{};
    std::optional<qreal> positionAngle{};
    std::optional<qreal> cameraAngle{};
    // The mosaic the fit asks for, columns × rows as seen north up, and its overlap (% of
    // a panel).
    qreal overlapPercent = 20;
    int panelsAcross = 1;
    int panelsDown = 1;
};

// The picture laid out in a target rectangle (pixels): the frame, the object disc and
// the true-field circle, all centred on the same point and drawn to one scale, chosen
// so that the largest of them fits with a margin; a part too small to see at that
// scale is drawn at a few pixels (the frame keeping its shape). The circles are given
// by their bounding squares. A part whose size is unknown is empty.
struct FramingGeometry {
    std::optional<QRectF> frame;
    std::optional<QRectF> objectDisc;
    std::optional<QRectF> trueFieldCircle;
    qreal pixelsPerArcminute = 0;
    // A round length and its length on the picture, from its left end, in the band
    // kept below the drawing; 0 when there is nothing to draw.
    qreal scaleBarArcminutes = 0;
    qreal scaleBarLength = 0;
    QPointF scaleBarStart;

    bool isEmpty() const { return !frame && !objectDisc && !trueFieldCircle; }
};

// Room kept below the drawing for the scale bar and its label, in pixels.
inline constexpr qreal framingScaleBarBand = 20.0;

FramingGeometry framingGeometry(const FramingSizes &sizes, const QRectF &target,
                                qreal scaleBarBand = framingScaleBarBand);

// The largest round length not above `arcminutes`, in the steps a reader counts in:
// 1, 2, 5, 10, 20 or 30 arcseconds or arcminutes; 1, 2 or 5 times a power of ten of
// degrees from one degree, and of arcseconds below one second.
qreal roundScaleLength(qreal arcminutes);

} // namespace calc::framing
