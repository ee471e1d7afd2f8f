// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/projection.h"

#include <algorithm>
#include <cmath>

namespace sky {

double angularDistance(const SkyPosition &a, const SkyPosition &b) {
    const double dec1 = a.dec * radiansPerDegree, dec2 = b.dec * radiansPerDegree;
    const double sinDec = std::sin((dec2 - dec1) / 2);
    const double sinRa = std::sin((b.ra - a.ra) * radiansPerDegree / 2);
    const double h = sinDec * sinDec + std::cos(dec1) * std::cos(dec2) * sinRa * sinRa;
    return 2 * std::asin(std::sqrt(std::clamp(h, 0.0, 1.0))) / radiansPerDegree;
}

bool withinRadius(const SkyPosition &centre, const SkyPosition &place, double radius) {
    return radius >= 0 && angularDistance(centre, place) <= radius + radiusTolerance;
}

bool isOnTheSky(const SkyPosition &place) {
    return std::isfinite(place.ra) && std::isfinite(place.dec) && std::abs(place.dec) <= 90;
}

double normalizedDegrees(double degrees) {
    const double wrapped = std::fmod(degrees, 360.0);
    const double positive = wrapped < 0 ? wrapped + 360.0 : wrapped;
    return positive >= 360.0 ? 0.0 : positive;
}

std::optional<PlanePoint> projectGnomonic(const SkyPosition &centre, const SkyPosition &point) {
    const double dec0 = centre.dec * radiansPerDegree, dec = point.dec * radiansPerDegree;
    const double dRa = (point.ra - centre.ra) * radiansPerDegree;
    const double cosC =
        std::sin(dec0) * std::sin(dec) + std::cos(dec0) * std::cos(dec) * std::cos(dRa);
    if (!(cosC > 1e-9))
        return std::nullopt;
    const double xi = std::cos(dec) * std::sin(dRa) / cosC;
    const double eta =
        (std::cos(dec0) * std::sin(dec) - std::sin(dec0) * std::cos(dec) * std::cos(dRa)) / cosC;
    return PlanePoint{xi / radiansPerDegree, eta / radiansPerDegree};
}

SkyPosition unprojectGnomonic(const SkyPosition &centre, const PlanePoint &point) {
    // A layout scaled beyond what doubles hold gives no point: the centre stands for it,
    // so that no place made here is NaN or infinite.
    if (!std::isfinite(point.xi) || !std::isfinite(point.eta))
        return centre;
    const double xi = point.xi * radiansPerDegree, eta = point.eta * radiansPerDegree;
    const double rho = std::hypot(xi, eta);
    if (rho == 0.0)
        return centre;
    const double c = std::atan(rho);
    const double dec0 = centre.dec * radiansPerDegree;
    const double sinDec = std::cos(c) * std::sin(dec0) + eta * std::sin(c) * std::cos(dec0) / rho;
    const double dec = std::asin(std::clamp(sinDec, -1.0, 1.0));
    const double ra = centre.ra * radiansPerDegree +
                      std::atan2(xi * std::sin(c), rho * std::cos(dec0) * std::cos(c) -
                                                       eta * std::sin(dec0) * std::sin(c));
    return {normalizedDegrees(ra / radiansPerDegree), dec / radiansPerDegree};
}

} // namespace sky
