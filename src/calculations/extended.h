// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/failure.h"

namespace calc {

// An extended-precision (64-bit significand) value whose arithmetic raises Failure
// for division by zero, invalid operations and overflow, while underflow and inexact
// results pass silently. Results are checked, so no floating-point trap is needed.
class Extended {
public:
    constexpr Extended(long double value = 0.0L)
        : m_value(value) {}
    constexpr long double value() const { return m_value; }

private:
    long double m_value;
};

Extended operator+(Extended a, Extended b);
Extended operator-(Extended a, Extended b);
Extended operator*(Extended a, Extended b);
Extended operator/(Extended a, Extended b);
Extended arctan(Extended x);
Extended tangent(Extended x);

} // namespace calc
