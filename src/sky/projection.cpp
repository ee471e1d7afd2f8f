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

namespace {

struct Vector {
    double x, y, z;
    double dot(const Vector &o) const { return x * o.x + y * o.y + z * o.z; }
};

// The unit vectors towards the east and the north at a place.
Vector eastAt(const SkyPosition &place) {
    const double ra = place.ra * radiansPerDegree;
    return {-std::sin(ra), std::cos(ra), 0};
}
Vector northAt(const SkyPosition &place) {
    const double ra = place.ra * radiansPerDegree, dec = place.dec * radiansPerDegree;
    return {-std::sin(dec) * std::cos(ra), -std::sin(dec) * std::sin(ra), std::cos(dec)};
}

} // namespace

double positionAngle(const SkyPosition &from, const SkyPosition &to) {
    const double dec1 = from.dec * radiansPerDegree, dec2 = to.dec * radiansPerDegree;
    const double dRa = (to.ra - from.ra) * radiansPerDegree;
    const double angle = std::atan2(std::sin(dRa) * std::cos(dec2),
                                    std::cos(dec1) * std::sin(dec2) -
                                        std::sin(dec1) * std::cos(dec2) * std::cos(dRa));
    return normalizedDegrees(angle / radiansPerDegree);
}

SkyPosition offsetAlong(const SkyPosition &from, double angle, double distanceDegrees) {
    const double dec1 = from.dec * radiansPerDegree, a = angle * radiansPerDegree;
    const double d = distanceDegrees * radiansPerDegree;
    const double sinDec = std::sin(dec1) * std::cos(d) + std::cos(dec1) * std::sin(d) * std::cos(a);
    const double dec = std::asin(std::clamp(sinDec, -1.0, 1.0));
    const double dRa = std::atan2(std::sin(a) * std::sin(d) * std::cos(dec1),
                                  std::cos(d) - std::sin(dec1) * sinDec);
    return {normalizedDegrees(from.ra + dRa / radiansPerDegree), dec / radiansPerDegree};
}

// The plane point is the centre's unit vector plus xi·east plus eta·north (radians); a
// direction of the plane moves it by direction·(east, north), whose part across the
// place's own east and north is the direction on the sky there (the part along the place
// only changes the vector's length).
double planeDirectionAngle(const SkyPosition &centre, const PlanePoint &at,
                           const PlanePoint &direction) {
    const SkyPosition place = unprojectGnomonic(centre, at);
    const Vector e = eastAt(centre), n = northAt(centre);
    const Vector step{direction.xi * e.x + direction.eta * n.x,
                      direction.xi * e.y + direction.eta * n.y,
                      direction.xi * e.z + direction.eta * n.z};
    const double angle = std::atan2(step.dot(eastAt(place)), step.dot(northAt(place)));
    return normalizedDegrees(angle / radiansPerDegree);
}

} // namespace sky
