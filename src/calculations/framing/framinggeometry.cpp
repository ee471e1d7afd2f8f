// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/framinggeometry.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace calc::framing {

namespace {

constexpr qreal marginShare = 0.05;      // of the target's shorter side, all round
constexpr qreal smallestMargin = 2.0;    // pixels
constexpr qreal smallestVisible = 3.0;   // pixels across a part too small to see
constexpr qreal scaleBarShare = 1.0 / 3; // of the drawing's width, at most
constexpr qreal secondsPerMinute = 60.0;
constexpr qreal secondsPerDegree = 3600.0;

std::optional<qreal> usable(std::optional<qreal> size) {
    if (size && std::isfinite(*size) && *size > 0.0)
        return size;
    return std::nullopt;
}

// 1, 2 or 5 times a power of ten, the largest not above `value`.
qreal roundDownDecimal(qreal value) {
    qreal decade = std::pow(10.0, std::floor(std::log10(value)));
    if (value / decade >= 10.0) // log10 rounded down a whole power
        decade *= 10.0;
    const qreal mantissa = value / decade;
    return (mantissa >= 5.0 ? 5.0 : mantissa >= 2.0 ? 2.0 : 1.0) * decade;
}

// The sexagesimal steps of one unit (seconds or minutes); `value` is at least 1.
qreal roundDownSexagesimal(qreal value) {
    constexpr std::array<qreal, 6> steps{30.0, 20.0, 10.0, 5.0, 2.0, 1.0};
    return *std::find_if(steps.begin(), steps.end(), [&](qreal step) { return value >= step; });
}

// A square of the given side (at least the visible minimum) around `centre`.
QRectF square(QPointF centre, qreal side) {
    side = std::max(side, smallestVisible);
    return QRectF(centre.x() - side / 2, centre.y() - side / 2, side, side);
}

// The frame keeps its shape when brought up to the visible minimum.
QRectF frameRect(QPointF centre, qreal width, qreal height) {
    if (width >= height && width < smallestVisible) {
        height *= smallestVisible / width;
        width = smallestVisible;
    } else if (height > width && height < smallestVisible) {
        width *= smallestVisible / height;
        height = smallestVisible;
    }
    return QRectF(centre.x() - width / 2, centre.y() - height / 2, width, height);
}

} // namespace

qreal roundScaleLength(qreal arcminutes) {
    const qreal seconds = arcminutes * secondsPerMinute;
    if (seconds >= secondsPerDegree)
        return roundDownDecimal(seconds / secondsPerDegree) * secondsPerDegree / secondsPerMinute;
    if (seconds >= secondsPerMinute)
        return roundDownSexagesimal(arcminutes);
    if (seconds >= 1.0)
        return roundDownSexagesimal(seconds) / secondsPerMinute;
    return roundDownDecimal(seconds) / secondsPerMinute;
}

FramingGeometry framingGeometry(const FramingSizes &sizes, const QRectF &target,
                                qreal scaleBarBand) {
    FramingGeometry geometry;
    const std::optional<qreal> width = usable(sizes.frameWidth);
    const std::optional<qreal> height = usable(sizes.frameHeight);
    const bool hasFrame = width && height;
    const std::optional<qreal> object = usable(sizes.objectDiameter);
    const std::optional<qreal> trueField = usable(sizes.trueFieldDiameter);

    // The extent, in arcminutes, that the drawing must hold in each direction.
    const qreal circles = std::max(object.value_or(0.0), trueField.value_or(0.0));
    const qreal extentX = std::max(hasFrame ? *width : 0.0, circles);
    const qreal extentY = std::max(hasFrame ? *height : 0.0, circles);

    const qreal margin =
        std::max(smallestMargin, marginShare * std::min(target.width(), target.height()));
    const QRectF drawing =
        target.adjusted(margin, margin, -margin, -margin - std::max(scaleBarBand, 0.0));
    if (extentX <= 0.0 || drawing.width() <= 0.0 || drawing.height() <= 0.0)
        return geometry;

    const qreal scale = std::min(drawing.width() / extentX, drawing.height() / extentY);
    if (!(std::isfinite(scale) && scale > 0.0))
        return geometry;
    geometry.pixelsPerArcminute = scale;
    const QPointF centre = drawing.center();
    if (hasFrame)
        geometry.frame = frameRect(centre, *width * scale, *height * scale);
    if (object)
        geometry.objectDisc = square(centre, *object * scale);
    if (trueField)
        geometry.trueFieldCircle = square(centre, *trueField * scale);

    geometry.scaleBarArcminutes = roundScaleLength(drawing.width() * scaleBarShare / scale);
    geometry.scaleBarLength = geometry.scaleBarArcminutes * scale;
    geometry.scaleBarStart = QPointF(drawing.left(), drawing.bottom() + scaleBarBand / 2);
    return geometry;
}

} // namespace calc::framing
