// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <optional>

namespace sky {

// Right ascension and declination as the user types and reads them.
// Right ascension: "00h42m44s", "0h 42m 44,35s", "00:42:44.35", "0 42 44" or decimal
// hours "0,712"; 0 to below 24 h. Declination: "+41°16′09″", "+41 16 09", "41:16:9",
// "-2°27'", or decimal degrees "41,27"; -90 to 90. Either decimal separator reads.
// Empty when the text is not one of these or lies out of range.
std::optional<double> parseRightAscension(const QString &text); // degrees
std::optional<double> parseDeclination(const QString &text);    // degrees

// "00h42m44s" (seconds rounded), "+41°16′09″" (arcseconds rounded).
QString rightAscensionText(double degrees);
QString declinationText(double degrees);

} // namespace sky
