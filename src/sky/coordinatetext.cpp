// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sky/coordinatetext.h"

#include <QRegularExpression>

#include <cmath>

namespace sky {

namespace {

// Up to three numbers with their signs of unit or separators; the last may carry
// decimals. The pattern for the three units' signs, compiled once per pair of callers.
QRegularExpression sexagesimalPattern(const QString &first, const QString &second,
                                      const QString &third) {
    const QString pattern = QStringLiteral(
        "^\\s*([+-]?)\\s*(\\d+(?:[.,]\\d*)?)\\s*(?:[%1:\\s]\\s*"
        "(?:(\\d+(?:[.,]\\d*)?)\\s*(?:[%2:\\s]\\s*(?:(\\d+(?:[.,]\\d*)?)\\s*[%3]?)?)?)?)?\\s*$");
    return QRegularExpression(pattern.arg(first, second, third));
}

bool hasDecimals(const QString &number) {
    return number.contains(u'.') || number.contains(u',');
}

// Gives the sign and the value in the first number's unit.
std::optional<double> parseSexagesimal(const QString &text, const QRegularExpression &expression) {
    if (text.trimmed().isEmpty())
        return std::nullopt;
    const QRegularExpressionMatch match = expression.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    auto number = [&](int group) {
        QString part = match.captured(group);
        part.replace(u',', u'.');
        return part.isEmpty() ? 0.0 : part.toDouble();
    };
    const bool hasMinutes = !match.captured(3).isEmpty();
    const bool hasSeconds = !match.captured(4).isEmpty();
    // Decimals only on the last number given.
    if ((hasMinutes && hasDecimals(match.captured(2))) ||
        (hasSeconds && hasDecimals(match.captured(3))))
        return std::nullopt;
    const double minutes = number(3), seconds = number(4);
    if (minutes >= 60 || seconds >= 60)
        return std::nullopt;
    const double value = number(2) + minutes / 60 + seconds / 3600;
    return match.captured(1) == u"-" ? -value : value;
}

} // namespace

std::optional<double> parseRightAscension(const QString &text) {
    static const QRegularExpression expression =
        sexagesimalPattern(QStringLiteral("hH"), QStringLiteral("mM"), QStringLiteral("sS"));
    const std::optional<double> hours = parseSexagesimal(text, expression);
    if (!hours || *hours < 0 || *hours >= 24 || text.trimmed().startsWith(u'-'))
        return std::nullopt;
    return *hours * 15;
}

std::optional<double> parseDeclination(const QString &text) {
    static const QRegularExpression expression =
        sexagesimalPattern(QStringLiteral("°dD"), QStringLiteral("'′"), QStringLiteral("\"″"));
    const std::optional<double> degrees = parseSexagesimal(text, expression);
    if (!degrees || *degrees < -90 || *degrees > 90)
        return std::nullopt;
    return degrees;
}

QString rightAscensionText(double degrees) {
    long seconds = std::lround(degrees / 15 * 3600);
    seconds = ((seconds % 86400) + 86400) % 86400;
    return QStringLiteral("%1h%2m%3s")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString declinationText(double degrees) {
    const long seconds = std::lround(std::abs(degrees) * 3600);
    return QStringLiteral("%1%2°%3′%4″")
        .arg(QChar(degrees < 0 && seconds > 0 ? u'-' : u'+'))
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace sky
