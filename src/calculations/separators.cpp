// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/separators.h"

namespace calc {

Separators localeSeparators(const QLocale &locale) {
    Separators separators;
    const QString decimal = locale.decimalPoint(), group = locale.groupSeparator();
    if (!decimal.isEmpty())
        separators.decimal = decimal.at(0);
    if (!group.isEmpty())
        separators.thousands = group.at(0);
    return separators;
}

} // namespace calc
