// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QChar>
#include <QLocale>

namespace calc {

// The decimal and thousands separators of the user's locale, handed in by the caller.
struct Separators {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
};

// The first character of each of the locale's separators, "." and "," where the
// locale gives none. Callers read it afresh so that a change of locale is followed.
Separators localeSeparators(const QLocale &locale = QLocale());

} // namespace calc
