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
};

// The gnomonic (TAN) projection, the one the picture, the panel centres and the star
// field all use: great circles become straight lines, as they do through a telescope.
// Empty for a point 90 degrees or more from the centre (behind the plane).
std::optional<PlanePoint> projectGnomonic(const SkyPosition &centre, const SkyPosition &point);
// Its inverse: the place on the sky of a point of the tangent plane; the centre for a
// point that is not finite.
SkyPosition unprojectGnomonic(const SkyPosition &centre, const PlanePoint &point);

} // namespace sky
