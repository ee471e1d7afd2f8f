// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/ephemeris.h"

#include <QTimeZone>
#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <array>
#include <cmath>

namespace sky {

namespace {

// Turns a UTC Julian date into places on the sky by chaining small steps over ERFA. An Earth
// state, computed directly or interpolated by a timeline, feeds the geocentric step, whose
// direction is then turned to the equator of date and, for a site, into altitude and azimuth. A
// track stores those directions at nodes, so a query needs only interpolation and the last step.
// Vectors stay in au until results are written out, and a distance of 0 marks a fixed object
// throughout. The date range is checked in the two functions that return an optional, not in
// timelines or tracks.
constexpr double modifiedJulianZero = 2400000.5;
constexpr double unixEpochJulianDate = 2440587.5;
constexpr double msPerDay = 86400000.0;
constexpr double kmPerAu = ERFA_DAU / 1000.0;
// Speed of light in au per day.
constexpr double lightAuPerDay = ERFA_DAYSEC / ERFA_AULT;

// Equatorial radii in km (see physicalDiameterKm), in Body order.
constexpr std::array<double, bodyCount> radiusKm = {695700.0, 1737.4,  2440.53, 6051.8, 3396.19,
                                                    71492.0,  60268.0, 25559.0, 24764.0};

// eraPlan94's numbering: 1 Mercury, 2 Venus, 4 Mars ... 8 Neptune (3 is the Earth-Moon
// barycentre).
int plan94Number(Body body) {
    // The Sun and the Moon give 0, which geocentric() reads as "not a planet" to choose how it
    // applies light time.
    switch (body) {
    case Body::Mercury:
        return 1;
    case Body::Venus:
        return 2;
    case Body::Mars:
        return 4;
    case Body::Jupiter:
        return 5;
    case Body::Saturn:
        return 6;
    case Body::Uranus:
        return 7;
    case Body::Neptune:
        return 8;
    case Body::Sun:
    case Body::Moon:
        break;
    }
    return 0;
}

// TT as a two-part Julian date for a UTC Julian date.
void terrestrialTime(double julianDate, double &tt1, double &tt2) {
    double tai1 = 0, tai2 = 0;
    // Julian days start at noon, so the halves move the cut to midnight: 2451545.25 splits into
    // 2451544.5 and 0.75, which is 18:00 UTC.
    const double day = std::floor(julianDate - 0.5) + 0.5;
    // A date ERFA calls dubious (before 1960, or years past its table) still converts.
    if (eraUtctai(day, julianDate - day, &tai1, &tai2) < 0) {
        // When the conversion is refused, UTC stands in for TAI, so TT is still defined and
        // differs from UTC only by the constant that eraTaitt adds.
        tai1 = day;
        tai2 = julianDate - day;
    }
    eraTaitt(tai1, tai2, &tt1, &tt2);
}

// UTC is passed where ERFA expects UT1. The two parts must add up to the full Julian date; only
// their sum matters to the angle.
double earthRotationAngle(double julianDate) {
    return eraEra00(modifiedJulianZero, julianDate - modifiedJulianZero);
}

// Hermite interpolation of a position from its values and derivatives at both ends.
void hermite(const double p0[3], const double v0[3], const double p1[3], const double v1[3],
             double h, double s, double position[3], double velocity[3]) {
    // s is the fraction of the interval, 0 at the first end and 1 at the second, and h its length
    // in days. The h terms weigh the position, the d terms are their derivatives by time. At s =
    // 0.5 the positions weigh 0.5 each and the velocities 0.125 h and -0.125 h.
    const double s2 = s * s, s3 = s2 * s;
    const double h00 = 2 * s3 - 3 * s2 + 1, h10 = s3 - 2 * s2 + s;
    const double h01 = -2 * s3 + 3 * s2, h11 = s3 - s2;
    const double d00 = (6 * s2 - 6 * s) / h, d10 = 3 * s2 - 4 * s + 1;
    const double d01 = (-6 * s2 + 6 * s) / h, d11 = 3 * s2 - 2 * s;
    for (int i = 0; i < 3; ++i) {
        position[i] = h00 * p0[i] + h10 * h * v0[i] + h01 * p1[i] + h11 * h * v1[i];
        velocity[i] = d00 * p0[i] + d10 * v0[i] + d01 * p1[i] + d11 * v1[i];
    }
}

// Evaluates the full series, with no interpolation. eraEpv00 writes the heliocentric state first
// and the barycentric one second; swapping them would compile without a warning.
Timeline::EarthState exactEarth(double julianDate) {
    Timeline::EarthState state{};
    double tt1 = 0, tt2 = 0;
    terrestrialTime(julianDate, tt1, tt2);
    eraEpv00(tt1, tt2, state.heliocentric, state.barycentric);
    eraXys00b(tt1, tt2, &state.cipX, &state.cipY, &state.cioLocator);
    return state;
}

// Barycentric position and velocity of a body at TT, with the Earth's state at that
// instant (au, au/day).
void barycentric(Body body, Timeline::EarthState earth, double tt1, double tt2, double pv[2][3]) {
    double sun[2][3];
    // The Earth seen from the barycentre minus the Earth seen from the Sun leaves the Sun seen
    // from the barycentre.
    eraPvmpv(earth.barycentric, earth.heliocentric, sun);
    if (body == Body::Sun) {
        eraCpv(sun, pv);
    } else if (body == Body::Moon) {
        double moon[2][3];
        // eraMoon98 counts from the Earth's centre, so the Earth's state is added; eraPlan94 below
        // counts from the Sun, so there the Sun's state is added.
        eraMoon98(tt1, tt2, moon);
        eraPvppv(earth.barycentric, moon, pv);
    } else {
        double planet[2][3];
        eraPlan94(tt1, tt2, plan94Number(body), planet);
        eraPvppv(sun, planet, pv);
    }
}

// The distance is 0 for a fixed target. The fraction keeps its 1 for the Sun and for fixed
// targets, where no phase is computed.
struct Geocentric {
    double astrometric[3]; // unit vector, ICRS: the body where it was when its light left
    double apparent[3];    // unit vector, GCRS, with annual aberration
    double distanceAu;
    double illuminatedFraction = 1;
};

Geocentric geocentric(const Target &target, Timeline::EarthState earth, double tt1, double tt2) {
    Geocentric g{};
    double position[3];
    if (target.isBody) {
        double pv[2][3];
        barycentric(target.body, earth, tt1, tt2, pv);
        // This first vector is purely geometric, both ends at the same instant; it only serves to
        // start the light time passes.
        eraPmp(pv[0], earth.barycentric[0], position);
        // Two passes of light time; planets are recomputed at the retarded instant, the
        // Sun and the Moon follow their velocity (their light takes seconds or minutes).
        for (int pass = 0; pass < 2; ++pass) {
            // Au divided by au per day gives days: at 1 au, 1 / 173.14 is 0.00578 day, about 8.3
            // minutes.
            const double lightTime = eraPm(position) / lightAuPerDay;
            double retarded[3];
            if (plan94Number(target.body) != 0) {
                double planet[2][3], sun[2][3];
                eraPlan94(tt1, tt2 - lightTime, plan94Number(target.body), planet);
                eraPvmpv(earth.barycentric, earth.heliocentric, sun);
                // The Sun's barycentric motion over the light time is metres.
                eraPpp(sun[0], planet[0], retarded);
            } else {
                eraPpsp(pv[0], -lightTime, pv[1], retarded);
            }
            // Only the body goes back in time. The Earth stays at the instant of observation, when
            // the light arrives.
            eraPmp(retarded, earth.barycentric[0], position);
        }
        g.distanceAu = eraPm(position);
        // The phase is the angle at the body between the Sun and the Earth. An angle of 0 degrees
        // gives a fraction of 1, 90 degrees gives 0.5 and 180 degrees gives 0. The Sun is skipped
        // because its vector to itself has almost no length and so no useful direction.
        if (target.body != Body::Sun) {
            double sunFromEarth[3], sunFromBody[3], earthFromBody[3];
            eraSxp(-1.0, earth.heliocentric[0], sunFromEarth);
            eraPmp(sunFromEarth, position, sunFromBody);
            eraSxp(-1.0, position, earthFromBody);
            const double phase = eraSepp(sunFromBody, earthFromBody);
            g.illuminatedFraction = (1 + std::cos(phase)) / 2;
        }
    } else {
        eraS2c(target.rightAscensionJ2000 * ERFA_DD2R, target.declinationJ2000 * ERFA_DD2R,
               position);
        // Tells toHorizontal() to apply no parallax.
        g.distanceAu = 0;
    }
    double unit[3], modulus = 0;
    eraPn(position, &modulus, unit);
    eraCp(unit, g.astrometric);
    double velocity[3];
    // eraAb wants the observer's velocity in units of the speed of light, the distance to the Sun
    // in au, and the reciprocal of the Lorentz factor, which bm1 holds.
    eraSxp(1.0 / lightAuPerDay, earth.barycentric[1], velocity);
    const double bm1 = std::sqrt(1 - eraPdp(velocity, velocity));
    eraAb(unit, velocity, eraPm(earth.heliocentric[0]), bm1, g.apparent);
    return g;
}

void toRaDec(const double direction[3], double &ra, double &dec) {
    double theta = 0, phi = 0;
    // ERFA's C functions take arrays that are not const, hence the copy.
    double copy[3] = {direction[0], direction[1], direction[2]};
    eraC2s(copy, &theta, &phi);
    // eraC2s can return a negative longitude; eraAnp brings it into 0 to 2 pi, so -90 degrees
    // becomes 270. Right ascension is in degrees, not hours.
    ra = eraAnp(theta) * ERFA_DR2D;
    dec = phi * ERFA_DR2D;
}

// The result counts from the celestial intermediate origin, not from the equinox. That is what
// toHorizontal() needs, since it turns the direction by the Earth rotation angle and not by
// sidereal time.
Apparent apparentAt(Timeline::EarthState earth, const Target &target, double julianDate) {
    double tt1 = 0, tt2 = 0;
    terrestrialTime(julianDate, tt1, tt2);
    Geocentric g = geocentric(target, earth, tt1, tt2);
    double c2i[3][3];
    eraC2ixys(earth.cipX, earth.cipY, earth.cioLocator, c2i);
    Apparent a{};
    eraRxp(c2i, g.apparent, a.direction);
    a.distanceAu = g.distanceAu;
    return a;
}

// Topocentric horizontal coordinates from an apparent geocentric CIRS direction.
Horizontal toHorizontal(const double direction[3], double distanceAu, double bodyRadiusKm,
                        const Site &site, double julianDate) {
    // Into the terrestrial frame (polar motion zero), then from the site.
    double rotation[3][3];
    // eraRz multiplies onto the matrix it is given, so it has to start as the identity.
    eraIr(rotation);
    eraRz(earthRotationAngle(julianDate), rotation);
    double terrestrial[3], copy[3] = {direction[0], direction[1], direction[2]};
    eraRxp(rotation, copy, terrestrial);
    const double lon = site.longitude * ERFA_DD2R, lat = site.latitude * ERFA_DD2R;
    double v[3];
    double distanceKm = 0;
    if (distanceAu > 0) {
        double siteMetres[3];
        // Subtracting the site from the body moves the origin from the Earth's centre to the
        // observer. For the Moon this shifts the direction by up to about one degree.
        eraGd2gc(ERFA_WGS84, lon, lat, site.elevation, siteMetres);
        for (int i = 0; i < 3; ++i)
            v[i] = terrestrial[i] * distanceAu - siteMetres[i] / ERFA_DAU;
        distanceKm = eraPm(v) * kmPerAu;
    } else {
        eraCp(terrestrial, v);
    }
    // Projects onto the site's east, north and up axes. The vector is not of unit length here,
    // which does no harm because atan2 depends only on ratios. Azimuth is 0 at north and 90 at
    // east.
    const double sinLat = std::sin(lat), cosLat = std::cos(lat);
    const double sinLon = std::sin(lon), cosLon = std::cos(lon);
    const double east = -sinLon * v[0] + cosLon * v[1];
    const double north = -sinLat * cosLon * v[0] - sinLat * sinLon * v[1] + cosLat * v[2];
    const double up = cosLat * cosLon * v[0] + cosLat * sinLon * v[1] + sinLat * v[2];
    Horizontal h;
    h.altitude = std::atan2(up, std::hypot(east, north)) * ERFA_DR2D;
    h.azimuth = eraAnp(std::atan2(east, north)) * ERFA_DR2D;
    h.distanceKm = distanceKm;
    // Keeps the argument of asin below 1. A fixed target compares 0 with 0 and so keeps a radius
    // of 0. For the Moon, 1737.4 / 384400 gives about 0.26 degrees.
    if (distanceKm > bodyRadiusKm)
        h.angularRadiusDegrees = std::asin(bodyRadiusKm / distanceKm) * ERFA_DR2D;
    return h;
}

} // namespace

// The end is exclusive: it is midnight after the last day, so that day counts in full. NaN fails
// both comparisons and is out of range.
bool inRange(double julianDate) {
    return julianDate >= firstJulianDate && julianDate < lastJulianDate;
}

double julianDate(const QDateTime &time) {
    return unixEpochJulianDate + double(time.toMSecsSinceEpoch()) / msPerDay;
}

QDateTime dateTime(double julianDate) {
    // A double holds a present-day Julian date to about 0.04 ms, so rounding recovers the
    // millisecond where truncation could lose one.
    const auto ms = qint64(std::llround((julianDate - unixEpochJulianDate) * msPerDay));
    return QDateTime::fromMSecsSinceEpoch(ms, QTimeZone::utc());
}

double physicalDiameterKm(Body body) {
    return 2 * radiusKm[std::size_t(body)];
}

double refraction(double geometricAltitude) {
    // Sæmundsson (Meeus, Astronomical Algorithms, 16.4), in arcminutes, with
    // 1010 hPa and 10 °C.
    const double h = std::max(geometricAltitude, -1.0);
    // The floor of -1 keeps the inner divisor at 4.11 or more, away from zero. At 45 degrees the
    // result is about 1.01 arcminutes, or 0.017 degrees.
    const double arcmin = 1.02 / std::tan((h + 10.3 / (h + 5.11)) * ERFA_DD2R);
    return arcmin / 60.0;
}

Timeline::Timeline(double first, double last, double nodeSpacingDays) {
    const double span = std::max(0.0, last - first);
    // Rounding up makes the real step no longer than the one asked for: a span of 10 days at 4
    // gives 3 intervals of 3.33 days and 4 nodes. There is at least one interval, so at least two
    // nodes; a reversed span becomes two nodes on the same date.
    const int intervals = std::max(1, int(std::ceil(span / std::max(nodeSpacingDays, 1e-3))));
    const double step = span / intervals;
    m_nodes.reserve(std::size_t(intervals) + 1);
    for (int i = 0; i <= intervals; ++i) {
        const double jd = first + i * step;
        m_nodes.push_back({jd, exactEarth(jd)});
    }
}

Timeline::EarthState Timeline::earth(double julianDate) const {
    // Nodes on one date would make the step zero and the divisions below meaningless.
    if (m_nodes.size() < 2 || m_nodes.front().julianDate == m_nodes.back().julianDate)
        return exactEarth(julianDate);
    const double first = m_nodes.front().julianDate;
    const double step = m_nodes[1].julianDate - first;
    const auto last = std::ptrdiff_t(m_nodes.size()) - 2;
    // The last node starts no interval, so the index stops at the one before it; the end of the
    // span then gives s = 1. An instant outside the span is extrapolated from the nearest
    // interval.
    const auto index = std::clamp(std::ptrdiff_t(std::floor((julianDate - first) / step)),
                                  std::ptrdiff_t(0), last);
    const Node &a = m_nodes[std::size_t(index)];
    const Node &b = m_nodes[std::size_t(index) + 1];
    const double s = (julianDate - a.julianDate) / step;
    EarthState state{};
    hermite(a.state.barycentric[0], a.state.barycentric[1], b.state.barycentric[0],
            b.state.barycentric[1], step, s, state.barycentric[0], state.barycentric[1]);
    hermite(a.state.heliocentric[0], a.state.heliocentric[1], b.state.heliocentric[0],
            b.state.heliocentric[1], step, s, state.heliocentric[0], state.heliocentric[1]);
    // The pole moves by milliarcseconds a day: linear is enough.
    state.cipX = a.state.cipX + s * (b.state.cipX - a.state.cipX);
    state.cipY = a.state.cipY + s * (b.state.cipY - a.state.cipY);
    state.cioLocator = a.state.cioLocator + s * (b.state.cioLocator - a.state.cioLocator);
    return state;
}

Apparent apparentPlace(const Timeline &timeline, const Target &target, double julianDate) {
    // Only the Earth's state is interpolated; the target's own position is computed for this very
    // instant.
    return apparentAt(timeline.earth(julianDate), target, julianDate);
}

Track::Track(const Timeline &timeline, const Target &target, double nodeSpacingDays)
    : m_target(target)
    , m_radiusKm(target.isBody ? radiusKm[std::size_t(target.body)] : 0.0) {
    const double first = timeline.begin(), last = timeline.end();
    const double span = last - first;
    // A fixed object's direction changes by arcseconds a day: two nodes are enough.
    const double spacing = target.isBody ? std::max(nodeSpacingDays, 1e-3) : std::max(span, 1e-3);
    // For a fixed target the spacing is the span itself, so this gives one interval and
    // interpolation between its two ends. The timeline is read only during construction and is not
    // kept.
    const int intervals = std::max(1, int(std::ceil(span / spacing)));
    const double step = span / intervals;
    m_nodes.reserve(std::size_t(intervals) + 1);
    for (int i = 0; i <= intervals; ++i) {
        const double jd = first + i * step;
        const Apparent a = apparentPlace(timeline, target, jd);
        Node node{jd, {a.direction[0], a.direction[1], a.direction[2]}, a.distanceAu};
        m_nodes.push_back(node);
    }
}

// Interpolates the slow geocentric direction, not the altitude. The Earth's fast turn and the site
// come in afterwards, at the exact instant, so nodes can lie far apart and one track serves many
// sites.
Horizontal Track::horizontal(const Site &site, double julianDate) const {
    double direction[3];
    double distanceAu = m_nodes.front().distanceAu;
    if (m_nodes.size() < 2 || m_nodes.front().julianDate == m_nodes.back().julianDate) {
        std::copy(std::begin(m_nodes.front().direction), std::end(m_nodes.front().direction),
                  direction);
    } else {
        // Lagrange through the four nodes around the instant (three or two at the ends).
        const double first = m_nodes.front().julianDate;
        const double step = m_nodes[1].julianDate - first;
        const auto count = std::ptrdiff_t(m_nodes.size());
        const auto order = std::min<std::ptrdiff_t>(4, count);
        // Puts two nodes on either side: with 10 nodes and an instant in interval 5, nodes 4 to 7
        // are used. At the ends the clamp slides the window inwards without shrinking it. With two
        // nodes the offset is 0 and the interpolation is linear.
        auto start = std::ptrdiff_t(std::floor((julianDate - first) / step)) - (order / 2 - 1);
        start = std::clamp(start, std::ptrdiff_t(0), count - order);
        double sum[3] = {0, 0, 0};
        double distance = 0;
        for (std::ptrdiff_t i = start; i < start + order; ++i) {
            // Each weight is 1 at its own node and 0 at the others in the window, so an instant on
            // a node returns that node's values.
            double weight = 1;
            const double ti = m_nodes[std::size_t(i)].julianDate;
            for (std::ptrdiff_t j = start; j < start + order; ++j) {
                if (j != i)
                    weight *= (julianDate - m_nodes[std::size_t(j)].julianDate) /
                              (ti - m_nodes[std::size_t(j)].julianDate);
            }
            for (int k = 0; k < 3; ++k)
                sum[k] += weight * m_nodes[std::size_t(i)].direction[k];
            distance += weight * m_nodes[std::size_t(i)].distanceAu;
        }
        double modulus = 0;
        // A weighted sum of unit vectors is not quite of unit length, and toHorizontal() scales
        // the direction by the distance, so it is normalised first.
        eraPn(sum, &modulus, direction);
        distanceAu = m_target.isBody ? distance : 0.0;
    }
    return toHorizontal(direction, distanceAu, m_radiusKm, site, julianDate);
}

std::optional<Place> place(Body body, double julianDate) {
    if (!inRange(julianDate))
        return std::nullopt;
    const Timeline::EarthState earth = exactEarth(julianDate);
    double tt1 = 0, tt2 = 0;
    terrestrialTime(julianDate, tt1, tt2);
    Geocentric g = geocentric(Target::of(body), earth, tt1, tt2);
    Place p;
    // The J2000 pair comes from the direction without aberration, the pair of date from the one
    // with it. eraPnm00b applies bias, precession and nutation and counts from the true equinox,
    // unlike the matrix in apparentAt().
    toRaDec(g.astrometric, p.rightAscensionJ2000, p.declinationJ2000);
    double npb[3][3], ofDate[3];
    eraPnm00b(tt1, tt2, npb);
    eraRxp(npb, g.apparent, ofDate);
    toRaDec(ofDate, p.rightAscension, p.declination);
    p.distanceKm = g.distanceAu * kmPerAu;
    p.diameterKm = physicalDiameterKm(body);
    // Seen from the Earth's centre, not from a site. Jupiter at 4.2 au spans about 46.9
    // arcseconds.
    p.angularDiameterArcsec =
        2 * std::asin(radiusKm[std::size_t(body)] / p.distanceKm) * ERFA_DR2D * 3600.0;
    p.illuminatedFraction = g.illuminatedFraction;
    return p;
}

std::optional<Horizontal> horizontal(const Target &target, const Site &site, double julianDate) {
    if (!inRange(julianDate))
        return std::nullopt;
    // Ends in the same toHorizontal() as a track, so the two differ only by interpolation.
    const Apparent a = apparentAt(exactEarth(julianDate), target, julianDate);
    const double radius = target.isBody ? radiusKm[std::size_t(target.body)] : 0.0;
    return toHorizontal(a.direction, a.distanceAu, radius, site, julianDate);
}

double separation(const Horizontal &a, const Horizontal &b) {
    // eraSeps takes longitude before latitude, hence azimuth first. The wrap at north needs no
    // special case: azimuths 359 and 1 on the horizon are 2 degrees apart.
    return eraSeps(a.azimuth * ERFA_DD2R, a.altitude * ERFA_DD2R, b.azimuth * ERFA_DD2R,
                   b.altitude * ERFA_DD2R) *
           ERFA_DR2D;
}

} // namespace sky
