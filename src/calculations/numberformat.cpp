// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/failure.h"
#include "calculations/numbertext.h"

#include <cfloat>
#include <cmath>
#include <cstdio>

namespace calc {

namespace {

constexpr int significantDigitCount = 18;
constexpr int generalDigitCount = 15;

// A positive decimal value 0.d1d2...dn x 10^exponent, without trailing zeros
// (count 0 is zero).
struct Digits {
    char digit[significantDigitCount];
    int count = 0;
    int exponent = 0;
};

void dropTrailingZeros(Digits &d) {
    while (d.count > 0 && d.digit[d.count - 1] == '0')
        --d.count;
}

// The magnitude correctly rounded to 18 significant digits, ties to even.
// Scanned for digits only: the C library's decimal point follows LC_NUMERIC.
Digits significantDigits(long double magnitude) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*Le", significantDigitCount - 1, magnitude);
    Digits d;
    const char *p = buffer;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9' && d.count < significantDigitCount)
            d.digit[d.count++] = *p;
    }
    int exponent = 0;
    bool negativeExponent = false;
    if (*p == 'e')
        ++p;
    if (*p == '+' || *p == '-')
        negativeExponent = *p++ == '-';
    for (; *p >= '0' && *p <= '9'; ++p)
        exponent = exponent * 10 + (*p - '0');
    d.exponent = (negativeExponent ? -exponent : exponent) + 1;
    dropTrailingZeros(d);
    return d;
}

// Keeps `keep` leading digits, rounding half away from zero on the digit string.
void roundDigits(Digits &d, int keep) {
    if (keep >= d.count)
        return;
    if (keep < 0) {
        d.count = 0;
        return;
    }
    const bool up = d.digit[keep] >= '5';
    d.count = keep;
    if (!up) {
        dropTrailingZeros(d);
        return;
    }
    int i = keep - 1;
    while (i >= 0 && d.digit[i] == '9')
        --i;
    if (i < 0) {
        d.digit[0] = '1';
        d.count = 1;
        ++d.exponent;
    } else {
        ++d.digit[i];
        d.count = i + 1;
    }
}

bool isZeroOrSubnormal(long double value) {
    return std::fabs(value) < LDBL_MIN;
}

QString nonFiniteText(long double value) {
    if (std::isnan(value))
        return QStringLiteral("NAN");
    return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");
}

void appendDigits(QString &text, const Digits &d, int from, int to) {
    for (int i = from; i < to; ++i)
        text += QLatin1Char(i >= 0 && i < d.count ? d.digit[i] : '0');
}

// d1[,d2...]E[-]n with n = exponent - 1: never a "+", never leading zeros.
QString scientificText(const Digits &d, bool negative, const Separators &separators) {
    QString text;
    if (negative)
        text += QLatin1Char('-');
    text += QLatin1Char(d.digit[0]);
    if (d.count > 1) {
        text += separators.decimal;
        appendDigits(text, d, 1, d.count);
    }
    text += QLatin1Char('E');
    text += QString::number(d.exponent - 1);
    return text;
}

} // namespace

QString formatFixed(long double value, int decimals, const Separators &separators) {
    decimals = std::max(decimals, 0);
    if (!std::isfinite(value))
        return nonFiniteText(value);
    QString text;
    if (isZeroOrSubnormal(value)) {
        text = QStringLiteral("0");
        if (decimals > 0)
            text += separators.decimal + QString(decimals, QLatin1Char('0'));
        return text;
    }
    Digits d = significantDigits(std::fabs(value));
    // A negative value that rounds to zero keeps its sign down to 10^-(decimals + 1).
    const bool minus = std::signbit(value) && d.exponent + decimals >= 0;
    if (d.exponent + decimals <= significantDigitCount)
        roundDigits(d, d.exponent + decimals);
    if (d.exponent > significantDigitCount)
        return scientificText(d, std::signbit(value), separators);

    if (minus)
        text += QLatin1Char('-');
    if (d.exponent <= 0)
        text += QLatin1Char('0');
    for (int i = 0; i < d.exponent; ++i) {
        if (i > 0 && (d.exponent - i) % 3 == 0)
            text += separators.thousands;
        appendDigits(text, d, i, i + 1);
    }
    if (decimals > 0) {
        text += separators.decimal;
        appendDigits(text, d, d.exponent, d.exponent + decimals);
    }
    return text;
}

QString formatGeneral(long double value, const Separators &separators) {
    if (!std::isfinite(value))
        return nonFiniteText(value);
    if (isZeroOrSubnormal(value))
        return QStringLiteral("0");
    Digits d = significantDigits(std::fabs(value));
    roundDigits(d, generalDigitCount);
    const bool negative = std::signbit(value);
    if (d.exponent > generalDigitCount || d.exponent < -3)
        return scientificText(d, negative, separators);

    QString text;
    if (negative)
        text += QLatin1Char('-');
    if (d.exponent <= 0) {
        text += QLatin1Char('0');
        text += separators.decimal;
        appendDigits(text, d, d.exponent, d.count);
    } else {
        appendDigits(text, d, 0, d.exponent);
        if (d.count > d.exponent) {
            text += separators.decimal;
            appendDigits(text, d, d.exponent, d.count);
        }
    }
    return text;
}

QString formatInteger(qint32 value) {
    return QString::number(value);
}

namespace {

// The conversions round first and check the range after, as an FPU store would.
qint32 checkedInt(long double rounded) {
    if (!(rounded >= -2147483648.0L && rounded <= 2147483647.0L))
        throw Failure(Failure::Kind::InvalidOperation);
    return static_cast<qint32>(rounded);
}

} // namespace

qint32 roundHalfEven(long double value) {
    // Independent of the current rounding mode; value - floor(value) is exact.
    long double rounded = std::floor(value);
    const long double fraction = value - rounded;
    if (fraction > 0.5L || (fraction == 0.5L && std::fmod(rounded, 2.0L) != 0.0L))
        rounded += 1.0L;
    return checkedInt(rounded);
}

qint32 truncateToInt(long double value) {
    return checkedInt(std::trunc(value));
}

} // namespace calc
