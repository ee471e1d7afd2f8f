// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/skyposition.h"

#include <optional>

namespace sky {

// A point of the tangent plane at a centre, in degrees of that plane: xi towards the
// east, eta towards the north (the standard coordinates, scaled to degrees).
struct PlanePoint {
    double xi = 0;
    double eta = 0;

    bool operator==(const PlanePoint &) const = default;
};

// The gnomonic (TAN) projection, the one the picture, the panel centres and the star
// field all use: great circles become straight lines, as they do through a telescope.
// Empty for a point 90 degrees or more from the centre (behind the plane).
std::optional<PlanePoint> projectGnomonic(const SkyPosition &centre, const SkyPosition &point);
// Its inverse: the place on the sky of a point of the tangent plane; the centre for a
// point that is not finite.
SkyPosition unprojectGnomonic(const SkyPosition &centre, const PlanePoint &point);

// Position angles are in degrees, north through east, in [0, 360).
// The position angle at `from` of the great circle towards `to`.
double positionAngle(const SkyPosition &from, const SkyPosition &to);
// The place `distanceDegrees` from `from` along the position angle `angle`.
SkyPosition offsetAlong(const SkyPosition &from, double angle, double distanceDegrees);
// The position angle, at the place of the plane point `at`, of a direction of the tangent
// plane at `centre` (xi east, eta north): how a line drawn straight in the plane leaves
// that place on the sky. At the centre it is the plain angle of the direction.
double planeDirectionAngle(const SkyPosition &centre, const PlanePoint &at,
                           const PlanePoint &direction);

} // namespace sky
