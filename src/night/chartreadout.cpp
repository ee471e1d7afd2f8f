// SPDX-FileCopyrightText: 2027 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "night/chartreadout.h"

#include "night/nightfigures.h"

#include <algorithm>
#include <cmath>

double valueAt(const std::vector<double> &times, const std::vector<double> &values, double t) {
    if (times.empty() || values.size() != times.size())
        return 0;
    const auto after = std::lower_bound(times.begin(), times.end(), t);
    if (after == times.begin())
        return values.front();
    if (after == times.end())
        return values.back();
    const auto i = std::size_t(after - times.begin());
    const double s = (t - times[i - 1]) / (times[i] - times[i - 1]);
    return values[i - 1] + s * (values[i] - values[i - 1]);
}

namespace {

// Azimuths turn through north: interpolate across 360° the short way.
double azimuthAt(const std::vector<double> &times, const std::vector<double> &azimuths, double t) {
    if (times.size() < 2 || azimuths.size() != times.size())
        return azimuths.empty() ? 0 : azimuths.front();
    const auto after = std::lower_bound(times.begin(), times.end(), t);
    const std::size_t i =
        std::clamp<std::size_t>(std::size_t(after - times.begin()), 1, times.size() - 1);
    double a = azimuths[i - 1], b = azimuths[i];
    if (b - a > 180)
        a += 360;
    else if (a - b > 180)
        b += 360;
    const double s = std::clamp((t - times[i - 1]) / (times[i] - times[i - 1]), 0.0, 1.0);
    return std::fmod(a + s * (b - a), 360.0);
}

} // namespace

Readout ChartReadout::at(const AltitudeChartData &data, double julianDate) {
    const sky::NightCurves &c = data.curves;
    Readout r;
    r.time = julianDate;
    r.moonAltitude = valueAt(c.times, c.moon, julianDate);
    r.hasObject = !c.target.empty() && c.target.size() == c.times.size();
    if (r.hasObject) {
        r.altitude = valueAt(c.times, c.target, julianDate);
        r.azimuth = azimuthAt(c.times, c.targetAzimuth, julianDate);
        r.airMass = sky::airMass(r.altitude);
    }
    return r;
}

QString ChartReadout::text(const Readout &r, const QTimeZone &zone, QChar decimal) {
    const QString time = night::timeText(r.time, zone);
    const QString moon = tr("Lune %1°").arg(night::decimalText(r.moonAltitude, 0, decimal));
    if (!r.hasObject)
        return tr("%1 · %2").arg(time, moon);
    const QString position = tr("%1° az. %2°")
                                 .arg(night::decimalText(r.altitude, 1, decimal),
                                      night::decimalText(r.azimuth, 0, decimal));
    const QString airMass =
        r.airMass ? tr("masse d'air %1").arg(night::decimalText(*r.airMass, 2, decimal))
                  : tr("sous l'horizon");
    return tr("%1 · %2 · %3 · %4").arg(time, position, airMass, moon);
}
