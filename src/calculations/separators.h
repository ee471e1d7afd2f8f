#pragma once

#include <QChar>

namespace calc {

// The decimal and thousands separators of the user's locale, handed in by the caller.
struct Separators {
    QChar decimal = QLatin1Char('.');
    QChar thousands = QLatin1Char(',');
};

} // namespace calc
