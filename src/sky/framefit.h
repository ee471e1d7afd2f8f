// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/projection.h"
#include "sky/skyposition.h"

#include <cstdint>
#include <optional>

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
// the camera's angle: the position angle of the image's up direction (degrees, north
// through east), as plate solvers and capture programs give it. At 0 north is up and the
// width runs east-west; at 90 east is up.
struct SensorFrame {
    double width = 0;
    double height = 0;
    double cameraAngle = 0;

    bool operator==(const SensorFrame &) const = default;
};

// The image's axes in the tangent plane (xi east, eta north), the image seen as the sky
// is (not mirrored): its up, and its right, which at angle 0 points west, to the right of
// a chart with north up and east to the left.
PlanePoint imageUp(double cameraAngle);
PlanePoint imageRight(double cameraAngle);

// How far the ellipse reaches along the frame's width and height from its centre (half
// its extent in each).
struct Extent {
    double across = 0;
    double down = 0;
};
Extent ellipseExtent(const EllipseShape &shape, double cameraAngle);

// Whether the object, centred, fits the frame as it is turned.
bool fitsFrame(const EllipseShape &shape, const SensorFrame &frame);

// How a mosaic's grid lies on the picture, north up: its columns follow each other along
// whichever of the image's axes lies nearest the picture's horizontal, its rows along the
// other, so that "n × m" is columns × rows as seen, numbered row by row from the top left.
struct GridAxes {
    PlanePoint right;     // from a column to the next
    PlanePoint down;      // from a row to the next
    bool swapped = false; // the columns follow each other along the image's height

    bool operator==(const GridAxes &) const = default;
};
GridAxes gridAxes(double cameraAngle);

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
    int across = 1;        // Mosaic: columns × rows as seen on the picture (gridAxes)
    int down = 1;
};
// A disc (no position angle) fits, or needs a mosaic: no turn changes it. The panels
// overlap by `overlap` (a share of a panel, 0 to below 1).
FrameFit frameFit(const EllipseShape &shape, const SensorFrame &frame, bool hasShape,
                  double overlap = 0.2);

// The camera's angle, in whole degrees, at which an ellipse needs the fewest panels, and
// those panels (columns × rows as seen at that angle): the middle of the angles that need
// that few, or the nearer of 0° and 90° when one of them does. The angle is the one of the
// two equal ones (180° apart) nearer the present angle, in [0, 360). Nothing when the
// present angle needs as few already.
struct FewestPanels {
    int cameraAngle = 0;
    int across = 1;
    int down = 1;
};
std::optional<FewestPanels> fewestPanels(const EllipseShape &shape, const SensorFrame &frame,
                                         double overlap);

// The fewest panels of side `frame` with `overlap` that cover `size`, in one direction.
int panelsToCover(double size, double frame, double overlap);

// The most panels drawn one by one, listed and exported: beyond it a mosaic is no plan
// for a night, and its panels would be a grey smear on the picture; it is counted and
// drawn as a grid's outline instead.
inline constexpr int largestListedPanelCount = 400;

// A panel of a mosaic: its place in the grid, its offset from the grid's centre in the
// tangent plane there (degrees), its place on the sky and the camera's angle for it.
struct MosaicPanel {
    int row = 0;
    int column = 0;
    PlanePoint offset;
    SkyPosition centre;
    double cameraAngle = 0;
};

// A mosaic's grid, counted without being built: a panel is computed when asked for. The
// panels advance by (1 - overlap) of a frame along the grid's axes, in the tangent plane
// at the grid's centre. Aligned, each panel takes the angle the grid's up has at its own
// centre, so that the panels captured tile as drawn; otherwise they all take the frame's.
class MosaicGrid {
public:
    MosaicGrid() = default;
    // The frame in degrees, its angle at `centre`; `across` × `down` as seen (FrameFit).
    MosaicGrid(const SkyPosition &centre, const SensorFrame &frameDegrees, int across, int down,
               double overlap, bool aligned);

    const SkyPosition &centre() const { return m_centre; }
    const SensorFrame &frame() const { return m_frame; }
    int across() const { return m_across; }
    int down() const { return m_down; }
    double overlap() const { return m_overlap; }
    bool aligned() const { return m_aligned; }
    std::int64_t count() const { return std::int64_t(m_across) * m_down; }
    // Few enough to draw, list and export one by one.
    bool listable() const { return count() <= largestListedPanelCount; }

    const GridAxes &axes() const { return m_axes; }
    // A panel's extent and step along the grid's axes (degrees of the plane).
    double cellAcross() const;
    double cellDown() const;
    double stepAcross() const { return cellAcross() * (1 - m_overlap); }
    double stepDown() const { return cellDown() * (1 - m_overlap); }

    // Row by row from the top left, 0 to count() - 1.
    MosaicPanel panel(std::int64_t index) const;

    bool operator==(const MosaicGrid &) const = default;

private:
    SkyPosition m_centre;
    SensorFrame m_frame;
    int m_across = 1;
    int m_down = 1;
    double m_overlap = 0;
    bool m_aligned = true;
    GridAxes m_axes;
};

// How many panels have been computed so far: the tests and benchmarks hold the work of a
// drawing or a listing to the panels it shows.
std::int64_t panelsComputed();

} // namespace sky
