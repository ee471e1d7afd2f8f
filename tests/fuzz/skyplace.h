// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/skyposition.h"

#include <algorithm>
#include <cmath>

namespace fuzz {

// A place of the input brought onto the sky, where a search's promise holds.
inline sky::SkyPosition onTheSky(const sky::SkyPosition &place) {
    const double ra = std::isfinite(place.ra) ? sky::normalizedDegrees(place.ra) : 0;
    const double dec =
        std::isfinite(place.dec) ? std::clamp(std::fmod(place.dec, 180.0), -90.0, 90.0) : 0;
    return {ra, dec};
}

} // namespace fuzz
