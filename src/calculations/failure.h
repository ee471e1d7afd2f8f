// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <exception>

namespace calc {

// What ends a calculation block: an unreadable operand or an arithmetic fault.
// The block that catches it empties its own outputs.
class Failure : public std::exception {
public:
    enum class Kind { UnreadableText, DivisionByZero, InvalidOperation, Overflow };

    explicit Failure(Kind kind)
        : m_kind(kind) {}
    Kind kind() const { return m_kind; }
    const char *what() const noexcept override;

private:
    Kind m_kind;
};

} // namespace calc
