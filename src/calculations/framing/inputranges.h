// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"

#include <optional>

namespace calc::framing {

// The values the framing page's inputs take, beyond reading as a number: the figures
// built on an input outside its range are empty, and the input's mark gives the range.
struct InputRange {
    enum class Kind {
        Above,        // greater than `low`
        Between,      // from `low` to `high`, both included
        WholeBetween, // a whole number from `low` to `high`
    };
    Field field;
    Kind kind;
    long double low;
    long double high = 0.0L;
    const char *unit = ""; // a sign written after each end ("°"), UTF-8
};

// An eyepiece's apparent field: from the narrowest orthoscopics to the widest
// eyepieces made.
inline constexpr InputRange inputRanges[] = {
    {in::focalFactor, InputRange::Kind::Above, 0.0L},
    {in::apparentField, InputRange::Kind::Between, 20.0L, 120.0L, "°"},
    {in::binning, InputRange::Kind::WholeBetween, 1.0L, 4.0L},
    {in::seeing, InputRange::Kind::Above, 0.0L},
};

// The range of a field, or nothing when any number will do.
std::optional<InputRange> inputRange(Field field);

// Whether the value lies in the field's range (always, for a field without one).
bool withinRange(Field field, long double value);

} // namespace calc::framing
