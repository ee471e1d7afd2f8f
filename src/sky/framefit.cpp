// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/framefit.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

// A size equal to the frame fits: compared with a relative tolerance so that a size
// given with the frame's own digits is not refused for its last bit.
constexpr double tolerance = 1e-9;
constexpr int largestTurn = 90;        // the frame looks the same turned by 180 degrees
constexpr int largestPanelCount = 999; // more is no plan for a night

bool within(double size, double room) {
    return size <= room * (1 + tolerance);
}

} // namespace

PlanePoint frameAcross(double rotation) {
    const double angle = rotation * radiansPerDegree;
    return {-std::sin(angle), -std::cos(angle)};
}

PlanePoint frameDown(double rotation) {
    const double angle = rotation * radiansPerDegree;
    return {std::cos(angle), -std::sin(angle)};
}

Extent ellipseExtent(const EllipseShape &shape, double rotation) {
    const double a = shape.majorAxis / 2, b = shape.minorAxis / 2;
    const double relative = (shape.positionAngle - rotation) * radiansPerDegree;
    const double c = std::cos(relative), s = std::sin(relative);
    return {std::sqrt(a * a * c * c + b * b * s * s), std::sqrt(a * a * s * s + b * b * c * c)};
}

bool fitsFrame(const EllipseShape &shape, const SensorFrame &frame) {
    const Extent extent = ellipseExtent(shape, frame.rotation);
    return within(2 * extent.across, frame.width) && within(2 * extent.down, frame.height);
}

int panelsToCover(double size, double frame, double overlap) {
    if (within(size, frame))
        return 1;
    const double advance = frame * (1 - overlap);
    if (!(advance > 0) || !std::isfinite(size))
        return largestPanelCount;
    const double steps = std::ceil((size - frame) / advance);
    if (!(steps < largestPanelCount))
        return largestPanelCount;
    // The count is worked out in one step, then moved to the smallest that covers, so
    // that rounding in that step never adds or drops a panel.
    int panels = int(steps) + 1;
    while (panels > 2 && within(size, frame + (panels - 2) * advance))
        --panels;
    while (panels < largestPanelCount && !within(size, frame + (panels - 1) * advance))
        ++panels;
    return panels;
}

FrameFit frameFit(const EllipseShape &shape, const SensorFrame &frame, bool hasShape,
                  double overlap) {
    FrameFit fit;
    const double longSide = std::max(frame.width, frame.height);
    if (!hasShape) {
        // A disc: the short side decides, whatever the turn.
        const double diameter = shape.majorAxis;
        if (within(diameter, std::min(frame.width, frame.height)))
            return fit;
        fit.kind = FrameFit::Kind::Mosaic;
        fit.across = panelsToCover(diameter, frame.width, overlap);
        fit.down = panelsToCover(diameter, frame.height, overlap);
        return fit;
    }
    const bool acrossDiagonal = !within(shape.majorAxis, longSide);
    if (fitsFrame(shape, frame)) {
        fit.kind = acrossDiagonal ? FrameFit::Kind::DiagonalOnly : FrameFit::Kind::Fits;
        return fit;
    }
    for (int turn = 1; turn <= largestTurn; ++turn) {
        for (int sign : {1, -1}) {
            SensorFrame turned = frame;
            turned.rotation = frame.rotation + sign * turn;
            if (fitsFrame(shape, turned)) {
                fit.kind = FrameFit::Kind::FitsTurned;
                fit.turn = sign * turn;
                fit.diagonal = acrossDiagonal;
                return fit;
            }
        }
    }
    const Extent extent = ellipseExtent(shape, frame.rotation);
    fit.kind = FrameFit::Kind::Mosaic;
    fit.across = panelsToCover(2 * extent.across, frame.width, overlap);
    fit.down = panelsToCover(2 * extent.down, frame.height, overlap);
    return fit;
}

Mosaic mosaicPanels(const SkyPosition &centre, const SensorFrame &frameDegrees, int across,
                    int down, double overlap) {
    Mosaic mosaic;
    mosaic.across = std::max(across, 1);
    mosaic.down = std::max(down, 1);
    const PlanePoint x = frameAcross(frameDegrees.rotation);
    const PlanePoint y = frameDown(frameDegrees.rotation);
    const double stepX = frameDegrees.width * (1 - overlap);
    const double stepY = frameDegrees.height * (1 - overlap);
    for (int row = 0; row < mosaic.down; ++row) {
        for (int column = 0; column < mosaic.across; ++column) {
            const double u = (column - (mosaic.across - 1) / 2.0) * stepX;
            const double v = (row - (mosaic.down - 1) / 2.0) * stepY;
            MosaicPanel panel;
            panel.row = row;
            panel.column = column;
            panel.offset = {u * x.xi + v * y.xi, u * x.eta + v * y.eta};
            panel.centre = unprojectGnomonic(centre, panel.offset);
            mosaic.panels.push_back(panel);
        }
    }
    return mosaic;
}

} // namespace sky
