// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"

#include <QChar>
#include <QStringView>

namespace calc {

// Why a field's text does not read as a number (parseNumber), in terms a user can act
// on. The window turns it into a sentence in the user's language.
struct NumberProblem {
    enum class Kind {
        None,                   // the text reads as a number
        Empty,                  // nothing but blanks: not typed yet
        OtherDecimalMark,       // "5,6" where the decimal separator is "."
        ThousandsSeparator,     // "1 250" or "1,250.5": digits grouped
        SecondDecimalSeparator, // "1,2,3"
        NoDigits,               // "-", "e5"
        ExponentTooLarge,       // "1e5000": the exponent stops at 500
        InnerBlank,             // "12 mm", "- 5": a blank inside the number
        UnexpectedCharacter,    // "12mm": the first character out of place
        Overflow,               // well formed, but beyond the extended range
    };

    Kind kind = Kind::None;
    // The mark typed (OtherDecimalMark), the first grouping mark (ThousandsSeparator),
    // the decimal separator (SecondDecimalSeparator) or the character out of place.
    QChar character;

    friend bool operator==(const NumberProblem &, const NumberProblem &) = default;
};

// None exactly when parseNumber reads the text under the same separators.
NumberProblem numberProblem(QStringView text, const Separators &separators);

} // namespace calc
