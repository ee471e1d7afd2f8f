// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cmath>
#include <vector>

// A mosaic's panels worked out from their definitions, not with the program's code: the
// inverse gnomonic projection as Calabretta & Greisen give it ("Representations of
// celestial coordinates in FITS", A&A 395, 1077, 2002: eqs. 12, 14, 54, 55 and 2 with the
// native pole at 180°), the grid laid out as the README says (columns × rows as seen north
// up, east to the left, numbered row by row from the top left, one panel a (1 − overlap)
// of a frame from the next in the grid centre's tangent plane), and each aligned panel's
// angle measured on the sky, as the bearing of a point a hair along the grid's up.
namespace reference {

constexpr double degree = 3.14159265358979323846 / 180;

struct Place {
    double ra = 0; // degrees
    double dec = 0;
};

struct Panel {
    Place centre;
    double angle = 0; // the camera's, degrees north through east, 0 to 360
    int row = 0;
    int column = 0;
};

// (x, y): degrees of the tangent plane at (ra0, dec0), x to the east, y to the north.
inline Place inverseTan(const Place &centre, double x, double y) {
    const double r = std::hypot(x, y) * degree;
    const double phi = r == 0 ? 0 : std::atan2(x * degree, -y * degree);
    const double theta = r == 0 ? 90 * degree : std::atan(1 / r);
    const double d0 = centre.dec * degree;
    const double dphi = phi - 180 * degree;
    const double ra =
        centre.ra * degree + std::atan2(-std::cos(theta) * std::sin(dphi),
                                        std::sin(theta) * std::cos(d0) -
                                            std::cos(theta) * std::sin(d0) * std::cos(dphi));
    const double dec =
        std::asin(std::sin(theta) * std::sin(d0) + std::cos(theta) * std::cos(d0) * std::cos(dphi));
    double raDegrees = std::fmod(ra / degree, 360.0);
    if (raDegrees < 0)
        raDegrees += 360;
    return {raDegrees, dec / degree};
}

// The initial bearing of the great circle from a to b (the navigators' formula).
inline double bearing(const Place &a, const Place &b) {
    const double d1 = a.dec * degree, d2 = b.dec * degree, dra = (b.ra - a.ra) * degree;
    double angle =
        std::atan2(std::sin(dra) * std::cos(d2),
                   std::cos(d1) * std::sin(d2) - std::sin(d1) * std::cos(d2) * std::cos(dra)) /
        degree;
    if (angle < 0)
        angle += 360;
    return angle;
}

// `columns` × `rows` as seen on the picture, the camera at `cameraAngle` (the position
// angle of the image's up) at the grid's centre, the frame width × height in degrees.
inline std::vector<Panel> mosaic(const Place &centre, double width, double height,
                                 double cameraAngle, int columns, int rows, double overlap,
                                 bool aligned) {
    // The picture's axes turned by what is left of the angle within 45° of them; an odd
    // count of quarter turns lays the image's height along the picture's horizontal.
    const double quarters = std::round(cameraAngle / 90);
    const double left = (cameraAngle - 90 * quarters) * degree;
    const bool swapped = std::fmod(std::fabs(quarters), 2.0) == 1.0;
    const double rightX = -std::cos(left), rightY = std::sin(left); // west at 0
    const double downX = -std::sin(left), downY = -std::cos(left);  // south at 0
    const double upX = std::sin(cameraAngle * degree), upY = std::cos(cameraAngle * degree);
    const double stepAcross = (swapped ? height : width) * (1 - overlap);
    const double stepDown = (swapped ? width : height) * (1 - overlap);
    std::vector<Panel> panels;
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const double u = (column - (columns - 1) / 2.0) * stepAcross;
            const double v = (row - (rows - 1) / 2.0) * stepDown;
            const double x = u * rightX + v * downX, y = u * rightY + v * downY;
            Panel panel;
            panel.row = row;
            panel.column = column;
            panel.centre = inverseTan(centre, x, y);
            constexpr double hair = 1e-6; // degrees of the plane
            panel.angle =
                aligned ? bearing(panel.centre, inverseTan(centre, x + hair * upX, y + hair * upY))
                        : std::fmod(std::fmod(cameraAngle, 360.0) + 360, 360.0);
            panels.push_back(panel);
        }
    }
    return panels;
}

} // namespace reference
