// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/projection.h"
#include "sky/skyposition.h"

#include <vector>

namespace sky {

// An object's shape: an ellipse of its axes (any one unit) with the major axis at its
// position angle (degrees, north through east). A disc has both axes equal.
struct EllipseShape {
    double majorAxis = 0;
    double minorAxis = 0;
    double positionAngle = 0;
};

// A catalogue object's outline: an ellipse when both its minor axis and its major axis's
// angle are known (elongated), else a disc of its major axis.
struct ObjectShape {
    EllipseShape ellipse;
    bool elongated = false;
};

// The sensor frame on the sky: its width and height (the same unit as the shape), and
// the position angle of its width, the sensor's long side (degrees, north through east).
struct SensorFrame {
    double width = 0;
    double height = 0;
    double rotation = 0;
};

// The frame's own axes in the tangent plane (xi east, eta north). At rotation 90 with
// north up and east to the left, as a sky chart shows it, across runs to the right and
// down runs downwards.
PlanePoint frameAcross(double rotation);
PlanePoint frameDown(double rotation);

// How far the ellipse reaches along the frame's width and height from its centre (half
// its extent in each).
struct Extent {
    double across = 0;
    double down = 0;
};
Extent ellipseExtent(const EllipseShape &shape, double rotation);

// Whether the object, centred, fits the frame as it is turned.
bool fitsFrame(const EllipseShape &shape, const SensorFrame &frame);

// How the object sits in the frame.
struct FrameFit {
    enum class Kind {
        Fits,         // as the camera is turned
        DiagonalOnly, // as the camera is turned, but only lying across the frame's diagonal
        FitsTurned,   // once the camera is turned by `turn` degrees
        Mosaic,       // in no turn: panels `across` × `down` at the present turn
    };
    Kind kind = Kind::Fits;
    int turn = 0;          // FitsTurned: the smallest whole-degree turn, + north through east
    bool diagonal = false; // FitsTurned: lying across the diagonal once turned
    int across = 1;
    int down = 1;
};
// A disc (no position angle) fits, or needs a mosaic: no turn changes it. The panels
// overlap by `overlap` (a share of a panel, 0 to below 1).
FrameFit frameFit(const EllipseShape &shape, const SensorFrame &frame, bool hasShape,
                  double overlap = 0.2);

// The fewest panels of side `frame` with `overlap` that cover `size`, in one direction.
int panelsToCover(double size, double frame, double overlap);

// A mosaic's panels, row by row from the top left as the frame is seen: each one's
// offset from the centre in the tangent plane and its place on the sky.
struct MosaicPanel {
    int row = 0;
    int column = 0;
    PlanePoint offset; // degrees of the tangent plane
    SkyPosition centre;
};
struct Mosaic {
    int across = 1;
    int down = 1;
    std::vector<MosaicPanel> panels;
};
// The frame's width and height in degrees here; the panels advance by (1 - overlap)
// of a frame along the frame's axes.
Mosaic mosaicPanels(const SkyPosition &centre, const SensorFrame &frameDegrees, int across,
                    int down, double overlap);

} // namespace sky
