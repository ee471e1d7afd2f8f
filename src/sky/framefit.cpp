// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/framefit.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <limits>

namespace sky {

namespace {

// A size equal to the frame fits: compared with a relative tolerance so that a size
// given with the frame's own digits is not refused for its last bit.
constexpr double tolerance = 1e-9;
constexpr int largestTurn = 90; // the frame looks the same turned by 180 degrees
// A count of panels in one direction fits an int, and a grid's count an int64.
constexpr int largestPanelCount = std::numeric_limits<int>::max();
constexpr double quarterTurn = 90.0;

std::atomic<std::int64_t> computedPanels{0};

bool within(double size, double room) {
    return size <= room * (1 + tolerance);
}

} // namespace

PlanePoint imageUp(double cameraAngle) {
    const double angle = cameraAngle * radiansPerDegree;
    return {std::sin(angle), std::cos(angle)};
}

// Up turned a quarter turn clockwise on the sky as seen: at 0, west.
PlanePoint imageRight(double cameraAngle) {
    const double angle = cameraAngle * radiansPerDegree;
    return {-std::cos(angle), std::sin(angle)};
}

// The width lies a quarter turn from the image's up.
Extent ellipseExtent(const EllipseShape &shape, double cameraAngle) {
    const double a = shape.majorAxis / 2, b = shape.minorAxis / 2;
    const double relative = (shape.positionAngle - (cameraAngle - quarterTurn)) * radiansPerDegree;
    const double c = std::cos(relative), s = std::sin(relative);
    return {std::sqrt(a * a * c * c + b * b * s * s), std::sqrt(a * a * s * s + b * b * c * c)};
}

bool fitsFrame(const EllipseShape &shape, const SensorFrame &frame) {
    const Extent extent = ellipseExtent(shape, frame.cameraAngle);
    return within(2 * extent.across, frame.width) && within(2 * extent.down, frame.height);
}

// The angle brought within 45 degrees of the picture's axes by whole quarter turns: the
// grid keeps the picture's axes turned by what is left, and an odd count of quarter
// turns puts the image's height along the picture's horizontal.
GridAxes gridAxes(double cameraAngle) {
    const double quarters = std::round(cameraAngle / quarterTurn);
    const double left = cameraAngle - quarters * quarterTurn;
    const PlanePoint up = imageUp(left);
    GridAxes axes;
    axes.right = imageRight(left);
    axes.down = {-up.xi, -up.eta};
    axes.swapped = std::fmod(std::fabs(quarters), 2.0) == 1.0;
    return axes;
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

namespace {

// Panels along the image's width and height, as the grid counts them on the picture.
FrameFit mosaicOf(int alongWidth, int alongHeight, double cameraAngle) {
    FrameFit fit;
    fit.kind = FrameFit::Kind::Mosaic;
    const bool swapped = gridAxes(cameraAngle).swapped;
    fit.across = swapped ? alongHeight : alongWidth;
    fit.down = swapped ? alongWidth : alongHeight;
    return fit;
}

struct Panels {
    int alongWidth = 1;
    int alongHeight = 1;
    std::int64_t count() const { return std::int64_t(alongWidth) * alongHeight; }
};

Panels panelsAt(const EllipseShape &shape, const SensorFrame &frame, double overlap) {
    const Extent extent = ellipseExtent(shape, frame.cameraAngle);
    return {panelsToCover(2 * extent.across, frame.width, overlap),
            panelsToCover(2 * extent.down, frame.height, overlap)};
}

} // namespace

FrameFit frameFit(const EllipseShape &shape, const SensorFrame &frame, bool hasShape,
                  double overlap) {
    FrameFit fit;
    const double longSide = std::max(frame.width, frame.height);
    if (!hasShape) {
        // A disc: the short side decides, whatever the turn.
        const double diameter = shape.majorAxis;
        if (within(diameter, std::min(frame.width, frame.height)))
            return fit;
        return mosaicOf(panelsToCover(diameter, frame.width, overlap),
                        panelsToCover(diameter, frame.height, overlap), frame.cameraAngle);
    }
    const bool acrossDiagonal = !within(shape.majorAxis, longSide);
    if (fitsFrame(shape, frame)) {
        fit.kind = acrossDiagonal ? FrameFit::Kind::DiagonalOnly : FrameFit::Kind::Fits;
        return fit;
    }
    for (int turn = 1; turn <= largestTurn; ++turn) {
        for (int sign : {1, -1}) {
            SensorFrame turned = frame;
            turned.cameraAngle = frame.cameraAngle + sign * turn;
            if (fitsFrame(shape, turned)) {
                fit.kind = FrameFit::Kind::FitsTurned;
                fit.turn = sign * turn;
                fit.diagonal = acrossDiagonal;
                return fit;
            }
        }
    }
    const Panels panels = panelsAt(shape, frame, overlap);
    return mosaicOf(panels.alongWidth, panels.alongHeight, frame.cameraAngle);
}

namespace {

// Degrees between two angles of a frame, which looks the same turned by 180.
int frameAngleApart(int a, int b) {
    const int apart = std::abs(a - b) % 180;
    return std::min(apart, 180 - apart);
}

// The middle of the longest run of whole-degree angles (0 to 179, the run going round)
// at which the count is the fewest: there the object sits with the most room in the
// panels, and an ellipse's run is centred on one of its axes.
int middleOfFewest(const std::array<std::int64_t, 180> &counts, std::int64_t fewest) {
    int bestStart = 0, bestLength = 0;
    for (int start = 0; start < 180; ++start) {
        // A run starts where the angle before it needs more.
        if (counts[std::size_t(start)] != fewest ||
            counts[std::size_t((start + 179) % 180)] == fewest)
            continue;
        int length = 0;
        while (length < 180 && counts[std::size_t((start + length) % 180)] == fewest)
            ++length;
        if (length > bestLength) {
            bestStart = start;
            bestLength = length;
        }
    }
    return (bestStart + (bestLength - 1) / 2) % 180;
}

} // namespace

std::optional<FewestPanels> fewestPanels(const EllipseShape &shape, const SensorFrame &frame,
                                         double overlap) {
    const std::int64_t present = panelsAt(shape, frame, overlap).count();
    std::array<std::int64_t, 180> counts{};
    std::array<Panels, 180> panels{};
    for (int angle = 0; angle < 180; ++angle) {
        SensorFrame turned = frame;
        turned.cameraAngle = angle;
        panels[std::size_t(angle)] = panelsAt(shape, turned, overlap);
        counts[std::size_t(angle)] = panels[std::size_t(angle)].count();
    }
    const std::int64_t fewest = *std::min_element(counts.begin(), counts.end());
    if (fewest >= present)
        return std::nullopt;
    int best = middleOfFewest(counts, fewest);
    // A square angle is the easier to set: the nearer of 0 and 90, when it needs as few.
    const int nearer = frameAngleApart(0, best) <= frameAngleApart(90, best) ? 0 : 90;
    for (int square : {nearer, 90 - nearer}) {
        if (counts[std::size_t(square)] == fewest) {
            best = square;
            break;
        }
    }
    // Of the two equal angles, the one the camera reaches with the smaller turn.
    const double presentAngle = normalizedDegrees(frame.cameraAngle);
    const double apart = std::fabs(presentAngle - best);
    const int angle = std::min(apart, 360 - apart) > quarterTurn ? best + 180 : best;
    const Panels &chosen = panels[std::size_t(best)];
    const FrameFit fit = mosaicOf(chosen.alongWidth, chosen.alongHeight, angle);
    return FewestPanels{angle, fit.across, fit.down};
}

MosaicGrid::MosaicGrid(const SkyPosition &centre, const SensorFrame &frameDegrees, int across,
                       int down, double overlap, bool aligned)
    : m_centre(centre)
    , m_frame(frameDegrees)
    , m_across(std::max(across, 1))
    , m_down(std::max(down, 1))
    , m_overlap(overlap)
    , m_aligned(aligned)
    , m_axes(gridAxes(frameDegrees.cameraAngle)) {}

double MosaicGrid::cellAcross() const {
    return m_axes.swapped ? m_frame.height : m_frame.width;
}

double MosaicGrid::cellDown() const {
    return m_axes.swapped ? m_frame.width : m_frame.height;
}

MosaicPanel MosaicGrid::panel(std::int64_t index) const {
    computedPanels.fetch_add(1, std::memory_order_relaxed);
    MosaicPanel panel;
    panel.row = int(index / m_across);
    panel.column = int(index % m_across);
    const double u = (panel.column - (m_across - 1) / 2.0) * stepAcross();
    const double v = (panel.row - (m_down - 1) / 2.0) * stepDown();
    panel.offset = {u * m_axes.right.xi + v * m_axes.down.xi,
                    u * m_axes.right.eta + v * m_axes.down.eta};
    panel.centre = unprojectGnomonic(m_centre, panel.offset);
    panel.cameraAngle =
        m_aligned ? planeDirectionAngle(m_centre, panel.offset, imageUp(m_frame.cameraAngle))
                  : normalizedDegrees(m_frame.cameraAngle);
    return panel;
}

std::int64_t panelsComputed() {
    return computedPanels.load(std::memory_order_relaxed);
}

} // namespace sky
