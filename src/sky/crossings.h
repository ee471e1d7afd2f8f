// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>
#include <vector>

// Where a smooth function of time (an altitude minus a threshold) crosses zero over a
// window: sampled on a grid, every sign change refined by root-finding, and every
// sampled extremum that stays on one side searched for a peak or a dip that crosses
// between two samples.
namespace sky {

struct Interval {
    double begin = 0;
    double end = 0;
    double length() const { return end - begin; }
};

struct Crossings {
    enum class State { Crosses, AlwaysAbove, AlwaysBelow };
    State state = State::AlwaysBelow;
    std::vector<double> rising;  // upward through zero, in time order
    std::vector<double> setting; // downward through zero, in time order
    std::vector<Interval> above; // the stretches of the window with the function above zero
    bool aboveAtStart = false;
};

using TimeFunction = std::function<double(double)>;

// `step` and `tolerance` in the same unit as the times (days here).
Crossings findCrossings(const TimeFunction &f, double begin, double end, double step,
                        double tolerance);

// The instant of the highest value over [begin, end] near the samples' maxima: every
// local maximum, refined.
std::vector<double> findMaxima(const TimeFunction &f, double begin, double end, double step,
                               double tolerance);

// The parts of `a` that are also in `b` (both sorted, without overlaps).
std::vector<Interval> intersect(const std::vector<Interval> &a, const std::vector<Interval> &b);
// The parts of [begin, end] outside `a` (sorted, without overlaps, within the span).
std::vector<Interval> complement(const std::vector<Interval> &a, double begin, double end);
double totalLength(const std::vector<Interval> &intervals);

} // namespace sky
