// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/catalogue.h"
#include "sky/framefit.h"
#include "sky/nightevents.h"

#include <array>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

// Tonight's targets: the catalogue's objects that are up long enough in the night's
// astronomical darkness at a site, fit the sensor (or a mosaic of a few panels) and
// fill enough of it. The Sun's darkness is found once per night; each object's hours
// come from its altitude on a coarse grid, refined only where it crosses the limit
// (crossings.h), after a bound on its highest and lowest altitude has set aside the
// objects that never reach the limit or never leave it.
namespace sky {

// The families the list filters by, each a set of the catalogue's types.
enum class TargetFamily {
    Galaxy,          // G, GPair, GTrpl, GGroup
    OpenCluster,     // OCl, *Ass
    GlobularCluster, // GCl
    Nebula,          // Neb, HII, EmN, RfN, Cl+N, SNR, DrkN
    PlanetaryNebula, // PN
    Other,           // stars, doubles, novae and whatever else
};
inline constexpr int targetFamilyCount = 6;
TargetFamily familyOf(const QString &type);

struct TargetCriteria {
    double minimumHours = 2;
    // The share of the frame's short side the object's major axis fills at least.
    double minimumFill = 0.2;
    // The most panels (across × down) the object may need; 1: it fits one frame.
    int mostPanels = 1;
    // The frame on the sky, in arcminutes, turned to the camera's angle.
    SensorFrame frame;
    double overlap = 0.2; // of a panel, for the mosaic's count
    // No object fainter; NaN: no limit (and objects of unknown magnitude stay).
    double faintestMagnitude = std::numeric_limits<double>::quiet_NaN();
    // The families kept; all when every flag is set.
    std::array<bool, targetFamilyCount> families{true, true, true, true, true, true};
    // No object nearer the Moon (degrees, at the darkness's middle); 0: no limit.
    double minimumMoonDistance = 0;
};

enum class TargetOrder { HoursUp, SizeInFrame };

struct TonightTarget {
    int object = -1;  // index in the catalogue
    double hours = 0; // in astronomical darkness, above the minimum altitude and horizon
    double fill = 0;  // major axis over the frame's short side
    FrameFit fit;     // how it sits in the frame (its turn, or the mosaic)
    std::optional<double> transit; // on the meridian, nearest the darkness's middle
    double highestAltitude = 0;    // observed, its highest in the darkness
    double moonDistance = 0;       // degrees, at the darkness's middle
};

// One night at one site, prepared for many fixed objects: its darkness and the Earth
// over it. The request's target is not used.
class TargetNight {
public:
    explicit TargetNight(const NightRequest &request);

    bool isValid() const { return m_valid; }
    // The hours of astronomical darkness of the night.
    double darkHours() const { return m_darkHours; }
    // The hours a fixed J2000 place spends in the darkness above the minimum altitude
    // and the horizon profile.
    double hoursUp(const SkyPosition &place) const;
    // Where it culminates and how high it gets in the darkness.
    struct Highest {
        std::optional<double> transit;
        double altitude = 0; // observed
    };
    Highest highest(const SkyPosition &place) const;
    // Its distance from the Moon at the darkness's middle, degrees.
    double moonDistance(const SkyPosition &place) const;

private:
    NightRequest m_request;
    bool m_valid = false;
    std::optional<Timeline> m_timeline;
    std::vector<Interval> m_darkness;
    double m_darkHours = 0;
    SkyPosition m_moon; // J2000, at the darkness's middle
};

// Whether the object passes the criteria that need no sky: its family, its magnitude,
// its fit in the frame and its fill. Objects of unknown size never pass.
std::optional<TonightTarget> frameCandidate(const DeepSkyObject &object,
                                            const TargetCriteria &criteria);

// Called now and then with the objects looked at so far; returning false stops the
// selection, which then returns nothing.
using TargetProgress = std::function<bool(int done, int total)>;

// The catalogue's objects that pass every criterion tonight, in the order asked: most
// hours first (then the larger), or the larger in the frame first (then more hours).
std::vector<TonightTarget> selectTargets(const Catalogue &catalogue, const TargetNight &night,
                                         const TargetCriteria &criteria, TargetOrder order,
                                         const TargetProgress &progress = {});

void sortTargets(std::vector<TonightTarget> &targets, TargetOrder order);

} // namespace sky
