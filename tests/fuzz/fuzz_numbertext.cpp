// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Fuzz target: the number text rules. The first byte picks the separators (French,
// English or German) and the fixed form's decimals; the rest is, at once, a field's
// text to parse and, read as bits, a value to write.
// - Parsing any text gives nothing or a finite value.
// - A value written in the general form (15 significant digits) parses back within
//   those digits; in the grouped fixed form, once its thousands separators are
//   taken out, within half its last decimal (or 18 digits); in the integer form,
//   exactly.
#include "calculations/numbertext.h"

#include <QString>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>

namespace {

void check(bool holds, const char *invariant, long double value, const QString &text) {
    if (holds)
        return;
    std::fprintf(stderr, "invariant broken: %s (%.21Lg as \"%s\")\n", invariant, value,
                 qPrintable(text));
    std::abort();
}

calc::Separators separators(int choice) {
    switch (choice % 3) {
    case 0:
        return {QLatin1Char(','), QChar(u'\u202F')};
    case 1:
        return {QLatin1Char('.'), QLatin1Char(',')};
    default:
        return {QLatin1Char(','), QLatin1Char('.')};
    }
}

// Values within the normal range, well away from its ends, compare by their digits.
bool wellInRange(long double value) {
    const long double magnitude = std::fabs(value);
    return magnitude == 0 || (magnitude > LDBL_MIN * 1e30L && magnitude < LDBL_MAX / 1e30L);
}

void checkGeneral(long double value, const calc::Separators &seps) {
    const QString text = calc::formatGeneral(value, seps);
    const std::optional<long double> back = calc::parseNumber(text, seps);
    check(back.has_value(), "the general form parses", value, text);
    if (wellInRange(value))
        check(std::fabs(*back - value) <= std::fabs(value) * 1e-14L, "general form: 15 digits",
              value, text);
}

void checkFixed(long double value, int decimals, const calc::Separators &seps) {
    QString text = calc::formatFixed(value, decimals, seps);
    text.remove(seps.thousands);
    const std::optional<long double> back = calc::parseNumber(text, seps);
    check(back.has_value(), "the fixed form parses", value, text);
    if (wellInRange(value)) {
        const long double lastDecimal = std::pow(10.0L, -decimals);
        check(std::fabs(*back - value) <=
                  lastDecimal * 0.5L * (1 + 1e-9L) + std::fabs(value) * 1e-16L,
              "fixed form: half the last decimal", value, text);
    }
}

void checkInteger(qint32 value) {
    const QString text = calc::formatInteger(value);
    const std::optional<long double> back = calc::parseNumber(text, separators(1));
    check(back && *back == value, "the integer form parses back exactly", value, text);
}

void checkValue(long double value, int decimals, const calc::Separators &seps) {
    checkGeneral(value, seps);
    checkFixed(value, decimals, seps);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size == 0)
        return 0;
    const calc::Separators seps = separators(data[0]);
    const int decimals = (data[0] >> 2) % 4;
    const QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));

    // Arbitrary text, as typed or pasted into a field.
    const QString text = QString::fromUtf8(bytes);
    if (const std::optional<long double> value = calc::parseNumber(text, seps)) {
        check(std::isfinite(*value), "a parsed number is finite", *value, text);
        checkValue(*value, decimals, seps);
    }

    // The bytes as a value: a 64-bit significand and an exponent in the normal range.
    // Read from the fuzzer's buffer itself: the compiler cannot tell a QByteArray's
    // data from its one-byte shared empty buffer and warns on the copy.
    const std::uint8_t *raw = data + 1;
    if (size - 1 >= 10) {
        std::uint64_t significand = 0;
        std::int16_t exponent = 0;
        std::memcpy(&significand, raw, sizeof significand);
        std::memcpy(&exponent, raw + 8, sizeof exponent);
        const long double value =
            std::ldexp(static_cast<long double>(significand), exponent % 16300 - 64);
        checkValue(significand & 1 ? -value : value, decimals, seps);
        std::int32_t integer = 0;
        std::memcpy(&integer, raw, sizeof integer);
        checkInteger(integer);
    }
    return 0;
}
