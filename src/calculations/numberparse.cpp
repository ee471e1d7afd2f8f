// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/numbertext.h"

#include <cmath>

namespace calc {

namespace {

__extension__ typedef __float128 Quad;

// Powers of ten as the nearest extended values; up to 10^27 they are exact.
constexpr long double smallPowers[] = {
    1e0L,  1e1L,  1e2L,  1e3L,  1e4L,  1e5L,  1e6L,  1e7L,  1e8L,  1e9L,  1e10L,
    1e11L, 1e12L, 1e13L, 1e14L, 1e15L, 1e16L, 1e17L, 1e18L, 1e19L, 1e20L, 1e21L,
    1e22L, 1e23L, 1e24L, 1e25L, 1e26L, 1e27L, 1e28L, 1e29L, 1e30L, 1e31L,
};
constexpr int smallPowerLimit = 31;

// 10^n in quadruple precision (113-bit significand, same exponent range as the
// extended type), so that the final rounding to extended is nearly always exact
// and overflow shows up as infinity.
Quad quadPowerOfTen(qint64 n) {
    Quad result = 1;
    Quad base = 10;
    while (n > 0) {
        if (n & 1)
            result *= base;
        n >>= 1;
        if (n > 0)
            base *= base;
    }
    return result;
}

// value x 10^power for a power beyond the one-step table. A large negative power
// is applied in chunks so that 10^|power| overflowing cannot zero a representable
// result (many fraction digits); tiny results become subnormal or zero.
long double scaleWide(long double value, qint64 power) {
    Quad scaled = value;
    if (power > 0)
        return static_cast<long double>(scaled * quadPowerOfTen(power));
    constexpr qint64 chunk = 4096;
    qint64 remaining = -power;
    while (remaining > chunk && scaled != 0) {
        scaled /= quadPowerOfTen(chunk);
        remaining -= chunk;
    }
    return static_cast<long double>(scaled / quadPowerOfTen(remaining));
}

long double scale(long double value, qint64 power) {
    if (value == 0.0L || power == 0)
        return value;
    if (power > 0 && power <= smallPowerLimit)
        return value * smallPowers[power];
    if (power < 0 && power >= -smallPowerLimit)
        return value / smallPowers[-power];
    return scaleWide(value, power);
}

bool isDigit(QChar c) {
    return c.unicode() >= u'0' && c.unicode() <= u'9';
}

int digitValue(QChar c) {
    return c.unicode() - u'0';
}

} // namespace

std::optional<long double> parseNumber(QStringView text, const Separators &separators) {
    qsizetype pos = 0;
    qsizetype end = text.size();
    while (pos < end && text[pos] == u' ')
        ++pos;
    while (end > pos && text[end - 1] == u' ')
        --end;

    bool negative = false;
    if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
        negative = text[pos] == u'-';
        ++pos;
    }

    // Each step is rounded to extended; once infinite the text can only be rejected.
    long double value = 0.0L;
    bool hasMantissa = false;
    for (; pos < end && isDigit(text[pos]); ++pos) {
        value = value * 10.0L + digitValue(text[pos]);
        hasMantissa = true;
    }
    qint64 fractionDigits = 0;
    if (pos < end && text[pos] == separators.decimal) {
        hasMantissa = true;
        for (++pos; pos < end && isDigit(text[pos]); ++pos) {
            value = value * 10.0L + digitValue(text[pos]);
            ++fractionDigits;
        }
    }
    if (!hasMantissa || std::isinf(value))
        return std::nullopt;

    qint64 exponent = 0;
    if (pos < end && (text[pos] == u'E' || text[pos] == u'e')) {
        ++pos;
        bool negativeExponent = false;
        if (pos < end && (text[pos] == u'+' || text[pos] == u'-')) {
            negativeExponent = text[pos] == u'-';
            ++pos;
        }
        // Digits are taken only while the exponent is below 500: a further digit is an error.
        for (; pos < end && isDigit(text[pos]); ++pos) {
            if (exponent >= 500)
                return std::nullopt;
            exponent = exponent * 10 + digitValue(text[pos]);
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    if (pos != end)
        return std::nullopt;

    const long double result = scale(value, exponent - fractionDigits);
    if (std::isinf(result))
        return std::nullopt;
    return negative ? -result : result;
}

} // namespace calc
