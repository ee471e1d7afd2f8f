// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/inputranges.h"

#include <cmath>

namespace calc::framing {

std::optional<InputRange> inputRange(Field field) {
    for (const InputRange &range : inputRanges) {
        if (range.field == field)
            return range;
    }
    return std::nullopt;
}

bool withinRange(Field field, long double value) {
    const std::optional<InputRange> range = inputRange(field);
    if (!range)
        return true;
    switch (range->kind) {
    case InputRange::Kind::Above:
        return value > range->low;
    case InputRange::Kind::Between:
        return value >= range->low && value <= range->high;
    case InputRange::Kind::WholeBetween:
        return value >= range->low && value <= range->high && std::trunc(value) == value;
    }
    return true;
}

} // namespace calc::framing
