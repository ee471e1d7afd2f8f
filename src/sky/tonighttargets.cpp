// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/tonighttargets.h"

#include <algorithm>
#include <cmath>

namespace sky {

namespace {

constexpr double hoursPerDay = 24.0;
// A fixed object's altitude is a slow sine over the night: half-hour samples find its
// crossings, refined to ten seconds (the figures show minutes).
constexpr double gridStep = 30.0 / 1440.0;
constexpr double rootTolerance = 10.0 / 86400.0;
// The bound on the highest and lowest altitude sets aside only what is surely out:
// geodetic against geocentric latitude, precession from J2000 to the date and
// refraction's uncertainty stay well under a degree.
constexpr double boundMargin = 1.0;
// How often the progress is told, in objects.
constexpr int progressEvery = 256;

struct FamilyOfType {
    const char *type;
    TargetFamily family;
};
// OpenNGC's types, by family; any other type is "other".
constexpr FamilyOfType familyTable[] = {
    {"G", TargetFamily::Galaxy},
    {"GPair", TargetFamily::Galaxy},
    {"GTrpl", TargetFamily::Galaxy},
    {"GGroup", TargetFamily::Galaxy},
    {"OCl", TargetFamily::OpenCluster},
    {"*Ass", TargetFamily::OpenCluster},
    {"GCl", TargetFamily::GlobularCluster},
    {"Neb", TargetFamily::Nebula},
    {"HII", TargetFamily::Nebula},
    {"EmN", TargetFamily::Nebula},
    {"RfN", TargetFamily::Nebula},
    {"Cl+N", TargetFamily::Nebula},
    {"SNR", TargetFamily::Nebula},
    {"DrkN", TargetFamily::Nebula},
    {"PN", TargetFamily::PlanetaryNebula},
};

} // namespace

TargetFamily familyOf(const QString &type) {
    for (const FamilyOfType &row : familyTable) {
        if (type == QLatin1String(row.type))
            return row.family;
    }
    return TargetFamily::Other;
}

TargetNight::TargetNight(const NightRequest &request)
    : m_request(request) {
    // The night's darkness exactly as the night page finds it.
    const NightEvents events = nightEvents(request);
    if (!events.valid)
        return;
    m_valid = true;
    m_darkness = events.darkness;
    m_darkHours = totalLength(m_darkness) * hoursPerDay;
    if (!m_darkness.empty())
        m_timeline.emplace(m_darkness.front().begin, m_darkness.back().end, 1.5);
    if (const std::optional<Place> moon = place(Body::Moon, events.referenceInstant))
        m_moon = {moon->rightAscensionJ2000, moon->declinationJ2000};
}

TargetNight::Highest TargetNight::highest(const SkyPosition &place) const {
    Highest h;
    if (!m_timeline)
        return h;
    const Track track(*m_timeline, Target::fixed(place.ra, place.dec), 0);
    const Site &site = m_request.site;
    const auto altitude = [&](double t) { return track.horizontal(site, t).altitude; };
    const double middle = (m_darkness.front().begin + m_darkness.back().end) / 2;
    std::optional<double> best;
    const auto consider = [&](double t) {
        if (!best || altitude(t) > altitude(*best))
            best = t;
    };
    for (const Interval &dark : m_darkness) {
        consider(dark.begin);
        consider(dark.end);
        for (const double t : findMaxima(altitude, dark.begin, dark.end, gridStep, rootTolerance)) {
            consider(t);
            if (!h.transit || std::abs(t - middle) < std::abs(*h.transit - middle))
                h.transit = t;
        }
    }
    h.altitude = best ? observedAltitude(altitude(*best)) : 0;
    return h;
}

double TargetNight::moonDistance(const SkyPosition &place) const {
    return angularDistance(place, m_moon);
}

double TargetNight::hoursUp(const SkyPosition &place) const {
    if (!m_timeline)
        return 0;
    const double latitude = m_request.site.latitude;
    // Observed altitudes at the upper and the lower culmination.
    const double highest = observedAltitude(90 - std::abs(latitude - place.dec));
    const double lowest = observedAltitude(std::abs(latitude + place.dec) - 90);
    if (highest + boundMargin < m_request.minimumAltitude)
        return 0;
    if (lowest - boundMargin > m_request.minimumAltitude && m_request.horizon.isEmpty())
        return m_darkHours;
    const Track track(*m_timeline, Target::fixed(place.ra, place.dec), 0);
    const Site &site = m_request.site;
    const Crossings up = findCrossings(
        [&](double t) { return aboveLimit(m_request, track.horizontal(site, t), true); },
        m_timeline->begin(), m_timeline->end(), gridStep, rootTolerance);
    return totalLength(intersect(up.above, m_darkness)) * hoursPerDay;
}

std::optional<TonightTarget> frameCandidate(const DeepSkyObject &object,
                                            const TargetCriteria &criteria) {
    if (!criteria.families[std::size_t(familyOf(object.type))])
        return std::nullopt;
    if (!std::isnan(criteria.faintestMagnitude) &&
        !(object.magnitude <= criteria.faintestMagnitude)) // unknown: not kept
        return std::nullopt;
    const double shortSide = std::min(criteria.frame.width, criteria.frame.height);
    if (!(object.majorAxis > 0) || !(shortSide > 0))
        return std::nullopt;
    TonightTarget target;
    target.fill = object.majorAxis / shortSide;
    if (target.fill < criteria.minimumFill)
        return std::nullopt;
    const ObjectShape shape = object.shape();
    target.fit = frameFit(shape.ellipse, criteria.frame, shape.elongated, criteria.overlap);
    if (target.fit.kind == FrameFit::Kind::Mosaic &&
        target.fit.across * target.fit.down > criteria.mostPanels)
        return std::nullopt;
    return target;
}

void sortTargets(std::vector<TonightTarget> &targets, TargetOrder order) {
    // Ties by catalogue order, so that the list does not shuffle between runs.
    const auto byHours = [](const TonightTarget &a, const TonightTarget &b) {
        if (a.hours != b.hours)
            return a.hours > b.hours;
        if (a.fill != b.fill)
            return a.fill > b.fill;
        return a.object < b.object;
    };
    const auto bySize = [](const TonightTarget &a, const TonightTarget &b) {
        if (a.fill != b.fill)
            return a.fill > b.fill;
        if (a.hours != b.hours)
            return a.hours > b.hours;
        return a.object < b.object;
    };
    if (order == TargetOrder::HoursUp)
        std::sort(targets.begin(), targets.end(), byHours);
    else
        std::sort(targets.begin(), targets.end(), bySize);
}

std::vector<TonightTarget> selectTargets(const Catalogue &catalogue, const TargetNight &night,
                                         const TargetCriteria &criteria, TargetOrder order,
                                         const TargetProgress &progress) {
    std::vector<TonightTarget> selected;
    if (!night.isValid() || night.darkHours() < criteria.minimumHours)
        return selected;
    const int total = catalogue.size();
    for (int index = 0; index < total; ++index) {
        if (progress && index % progressEvery == 0 && !progress(index, total))
            return {};
        const DeepSkyObject &object = catalogue.object(index);
        std::optional<TonightTarget> target = frameCandidate(object, criteria);
        if (!target)
            continue;
        target->moonDistance = night.moonDistance(object.position);
        if (target->moonDistance < criteria.minimumMoonDistance)
            continue;
        target->hours = night.hoursUp(object.position);
        if (target->hours + 1e-9 < criteria.minimumHours || target->hours <= 0)
            continue;
        const TargetNight::Highest highest = night.highest(object.position);
        target->transit = highest.transit;
        target->highestAltitude = highest.altitude;
        target->object = index;
        selected.push_back(*target);
    }
    if (progress && !progress(total, total))
        return {};
    sortTargets(selected, order);
    return selected;
}

} // namespace sky
