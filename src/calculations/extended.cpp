// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/extended.h"

#include <cmath>

namespace calc {

const char *Failure::what() const noexcept {
    switch (m_kind) {
    case Kind::UnreadableText:
        return "unreadable number";
    case Kind::DivisionByZero:
        return "division by zero";
    case Kind::InvalidOperation:
        return "invalid operation";
    case Kind::Overflow:
        return "overflow";
    }
    return "calculation failure";
}

namespace {

// Operands are always finite, so a non-finite result is the fault itself.
Extended checked(long double result) {
    if (std::isnan(result))
        throw Failure(Failure::Kind::InvalidOperation);
    if (std::isinf(result))
        throw Failure(Failure::Kind::Overflow);
    return result;
}

} // namespace

Extended operator+(Extended a, Extended b) {
    return checked(a.value() + b.value());
}

Extended operator-(Extended a, Extended b) {
    return checked(a.value() - b.value());
}

Extended operator*(Extended a, Extended b) {
    return checked(a.value() * b.value());
}

Extended operator/(Extended a, Extended b) {
    if (b.value() == 0.0L) {
        throw Failure(a.value() == 0.0L || std::isnan(a.value()) ? Failure::Kind::InvalidOperation
                                                                 : Failure::Kind::DivisionByZero);
    }
    return checked(a.value() / b.value());
}

Extended arctan(Extended x) {
    return checked(std::atan(x.value()));
}

Extended tangent(Extended x) {
    return checked(std::tan(x.value()));
}

} // namespace calc
