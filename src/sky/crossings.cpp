// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/crossings.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace sky {

namespace {

// Root of f between a and b where f(a) and f(b) have opposite signs: the Illinois
// variant of regula falsi, which keeps the bracket and converges superlinearly.
double refineRoot(const TimeFunction &f, double a, double fa, double b, double fb,
                  double tolerance) {
    int side = 0;
    for (int i = 0; i < 60 && b - a > tolerance; ++i) {
        double c = (a * fb - b * fa) / (fb - fa);
        // Keep the guess strictly inside, and bisect when the secant stalls at an end.
        if (!(c > a && c < b))
            c = (a + b) / 2;
        const double fc = f(c);
        if (fc == 0)
            return c;
        if ((fc > 0) == (fb > 0)) {
            b = c;
            fb = fc;
            if (side == -1)
                fa /= 2;
            side = -1;
        } else {
            a = c;
            fa = fc;
            if (side == 1)
                fb /= 2;
            side = 1;
        }
    }
    return (a * fb - b * fa) / (fb - fa);
}

// Golden-section search for the maximum of `sign * f` on [a, b].
std::pair<double, double> refineExtremum(const TimeFunction &f, double a, double b, double sign,
                                         double tolerance) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double c = b - ratio * (b - a), d = a + ratio * (b - a);
    double fc = sign * f(c), fd = sign * f(d);
    while (b - a > tolerance) {
        if (fc > fd) {
            b = d;
            d = c;
            fd = fc;
            c = b - ratio * (b - a);
            fc = sign * f(c);
        } else {
            a = c;
            c = d;
            fc = fd;
            d = a + ratio * (b - a);
            fd = sign * f(d);
        }
    }
    const double t = (a + b) / 2;
    return {t, f(t)};
}

} // namespace

Crossings findCrossings(const TimeFunction &f, double begin, double end, double step,
                        double tolerance) {
    Crossings result;
    const int count = std::max(2, int(std::ceil((end - begin) / step)) + 1);
    const double h = (end - begin) / (count - 1);
    std::vector<double> times(static_cast<std::size_t>(count)), values(times.size());
    for (int i = 0; i < count; ++i) {
        times[std::size_t(i)] = i == count - 1 ? end : begin + i * h;
        values[std::size_t(i)] = f(times[std::size_t(i)]);
    }
    // Each crossing as (time, upward).
    std::vector<std::pair<double, bool>> events;
    for (std::size_t i = 0; i + 1 < times.size(); ++i) {
        const double a = times[i], b = times[i + 1], fa = values[i], fb = values[i + 1];
        if ((fa > 0) != (fb > 0)) {
            events.push_back({refineRoot(f, a, fa, b, fb, tolerance), fb > 0});
            continue;
        }
        // A peak (or dip) between samples on the same side may still cross: look where
        // the sampled values turn.
        if (i == 0)
            continue;
        const double fp = values[i - 1];
        const bool peak = fa >= fp && fa >= fb && fa <= 0;
        const bool dip = fa <= fp && fa <= fb && fa > 0;
        if (!peak && !dip)
            continue;
        const double sign = peak ? 1.0 : -1.0;
        const auto [t, ft] = refineExtremum(f, times[i - 1], b, sign, tolerance);
        if ((ft > 0) == (fa > 0))
            continue;
        // Two crossings around the extremum, unless the neighbouring interval already
        // holds the first one (the extremum lies there).
        const double left = refineRoot(f, times[i - 1], fp, t, ft, tolerance);
        const double right = refineRoot(f, t, ft, b, fb, tolerance);
        if (!events.empty() && std::abs(events.back().first - left) < 2 * tolerance)
            events.pop_back();
        events.push_back({left, peak});
        events.push_back({right, !peak});
    }
    std::sort(events.begin(), events.end());
    result.aboveAtStart = values.front() > 0;
    bool above = result.aboveAtStart;
    double since = begin;
    for (const auto &[t, upward] : events) {
        if (upward) {
            result.rising.push_back(t);
            since = t;
        } else {
            result.setting.push_back(t);
            if (above)
                result.above.push_back({since, t});
        }
        above = upward;
    }
    if (above)
        result.above.push_back({since, end});
    if (events.empty())
        result.state =
            result.aboveAtStart ? Crossings::State::AlwaysAbove : Crossings::State::AlwaysBelow;
    else
        result.state = Crossings::State::Crosses;
    return result;
}

std::vector<double> findMaxima(const TimeFunction &f, double begin, double end, double step,
                               double tolerance) {
    const int count = std::max(3, int(std::ceil((end - begin) / step)) + 1);
    const double h = (end - begin) / (count - 1);
    std::vector<double> values(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        values[std::size_t(i)] = f(begin + i * h);
    std::vector<double> maxima;
    for (int i = 1; i + 1 < count; ++i) {
        const double v = values[std::size_t(i)];
        if (v >= values[std::size_t(i - 1)] && v > values[std::size_t(i + 1)])
            maxima.push_back(
                refineExtremum(f, begin + (i - 1) * h, begin + (i + 1) * h, 1.0, tolerance).first);
    }
    return maxima;
}

std::vector<Interval> intersect(const std::vector<Interval> &a, const std::vector<Interval> &b) {
    std::vector<Interval> result;
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        const double from = std::max(a[i].begin, b[j].begin);
        const double to = std::min(a[i].end, b[j].end);
        if (to > from)
            result.push_back({from, to});
        if (a[i].end < b[j].end)
            ++i;
        else
            ++j;
    }
    return result;
}

std::vector<Interval> complement(const std::vector<Interval> &a, double begin, double end) {
    std::vector<Interval> result;
    double from = begin;
    for (const Interval &interval : a) {
        if (interval.begin > from)
            result.push_back({from, interval.begin});
        from = interval.end;
    }
    if (end > from)
        result.push_back({from, end});
    return result;
}

double totalLength(const std::vector<Interval> &intervals) {
    double sum = 0;
    for (const Interval &interval : intervals)
        sum += interval.length();
    return sum;
}

} // namespace sky
