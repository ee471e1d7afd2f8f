// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace calc {

// Reads a field's text as a number: blanks (spaces only) around, an optional sign,
// digits with at most one decimal separator, an optional exponent. No thousands
// separators. Empty when the text is not a number or its value overflows.
std::optional<long double> parseNumber(QStringView text, const Separators &separators);

// Grouped fixed form: thousands grouping and exactly `decimals` decimals, from the
// value rounded to 18 significant digits; beyond 18 integer digits, scientific.
QString formatFixed(long double value, int decimals, const Separators &separators);

// General form: at most 15 significant digits, scientific outside 0.0001 .. 1E15.
QString formatGeneral(long double value, const Separators &separators);

// Integer form: the digits of a 32-bit signed integer, no separators.
QString formatInteger(qint32 value);

// Conversions to a 32-bit integer; a result out of range throws Failure (invalid operation).
qint32 roundHalfEven(long double value);
qint32 truncateToInt(long double value);

} // namespace calc
