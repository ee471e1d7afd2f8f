// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/framingtext.h"

#include "calculations/numbertext.h"
#include "sky/framefit.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace calc::framing {

namespace {

const QChar degreeSign(0x00B0);
const QChar primeSign(0x2032);       // arcminutes
const QChar doublePrimeSign(0x2033); // arcseconds

constexpr long double tenthsPerDegree = 600.0L;

} // namespace

QString degreesMinutesText(Extended degrees, const Separators &separators) {
    const long double value = degrees.value();
    // Rounded once, to whole tenths of an arcminute (half away from zero), so that
    // 59.95′ becomes the next degree rather than "60,0′". fmod is exact.
    const Extended tenths = Extended(std::fabs(value)) * tenthsPerDegree + 0.5L;
    const long double rounded = std::floor(tenths.value());
    const long double minuteTenths = std::fmod(rounded, tenthsPerDegree);
    const long double wholeDegrees = (rounded - minuteTenths) / tenthsPerDegree;

    QString text;
    if (value < 0.0L && rounded > 0.0L)
        text += QLatin1Char('-');
    if (wholeDegrees > 0.0L) {
        // Below a thousand the fixed form is the digits alone: written directly, without
        // its decimal conversion, at every keystroke for every angle of the page.
        text += wholeDegrees < 1000.0L ? QString::number(static_cast<int>(wholeDegrees))
                                       : formatFixed(wholeDegrees, 0, separators);
        text += degreeSign;
        text += QLatin1Char(' ');
    }
    // Whole tenths from 0,0 to 59,9: the digits that the fixed form with one decimal
    // writes, without its trip through a decimal conversion.
    const int tenthsOfMinute = static_cast<int>(minuteTenths);
    text += QString::number(tenthsOfMinute / 10);
    text += separators.decimal;
    text += QLatin1Char(static_cast<char>('0' + tenthsOfMinute % 10));
    text += primeSign;
    return text;
}

QString verdictText(SamplingVerdict verdict) {
    switch (verdict) {
    case SamplingVerdict::Under:
        return QCoreApplication::translate("Framing", "sous-échantillonné");
    case SamplingVerdict::Good:
        return QCoreApplication::translate("Framing", "bien échantillonné");
    case SamplingVerdict::Over:
        return QCoreApplication::translate("Framing", "sur-échantillonné");
    }
    return QString();
}

QString factorText(Extended factor, const Separators &separators) {
    const Extended rounded = roundedFactor(factor);
    if (rounded.value() == 1.0L)
        return QCoreApplication::translate("Framing", "sans Barlow ni réducteur");
    const QString number = formatGeneral(rounded.value(), separators);
    return (rounded.value() < 1.0L ? QCoreApplication::translate("Framing", "réducteur ×%1")
                                   : QCoreApplication::translate("Framing", "Barlow ×%1"))
        .arg(number);
}

namespace {

// The decimals that show two significant digits of a factor already rounded to them.
int twoDigitDecimals(long double rounded) {
    return std::max(0, 1 - static_cast<int>(std::floor(std::log10(rounded))));
}

} // namespace

QString factorRangeText(const FactorRange &range, const Separators &separators) {
    const long double lowest = roundedFactor(range.lowest).value();
    const long double highest = roundedFactor(range.highest).value();
    // Both ends to the same precision, the finer of the two: "×0,74 à ×1,10".
    const int decimals = std::max(twoDigitDecimals(lowest), twoDigitDecimals(highest));
    constexpr int finest = 6; // beyond that no lens is meant: the general form says it
    const auto written = [&](long double value) {
        return decimals <= finest ? formatFixed(value, decimals, separators)
                                  : formatGeneral(value, separators);
    };
    const QString low = written(lowest);
    const QString high = written(highest);
    if (highest < 1.0L)
        return QCoreApplication::translate("Framing", "réducteur ×%1 à ×%2").arg(low, high);
    if (lowest > 1.0L)
        return QCoreApplication::translate("Framing", "Barlow ×%1 à ×%2").arg(low, high);
    return QCoreApplication::translate("Framing", "×%1 à ×%2").arg(low, high);
}

QString objectOnSensorText(Extended pixels, Extended percentOfWidth, const Separators &separators) {
    return QCoreApplication::translate("Framing", "%1 px (%2 % du champ)")
        .arg(formatFixed(truncateToInt(pixels.value()), 0, separators),
             formatFixed(percentOfWidth.value(), 0, separators));
}

// A turn with its sign, "+8" or "−8" (a true minus sign, as a reader expects it).
QString turnText(int turn) {
    return (turn < 0 ? QString(QChar(0x2212)) : QStringLiteral("+")) +
           formatInteger(turn < 0 ? -turn : turn);
}

namespace {

// An angle as the user reads it, a true minus sign before a negative one.
QString angleText(long double degrees, const Separators &separators) {
    const QString text = formatGeneral(degrees, separators);
    return text.startsWith(u'-') ? QChar(0x2212) + text.mid(1) : text;
}

QString mosaicText(const ObjectFit &fit, const Separators &separators) {
    QString text;
    if (fit.fewestAngle) {
        text = QCoreApplication::translate("Framing", "mosaïque de %1 × %2 champs à %3°")
                   .arg(formatInteger(fit.across), formatInteger(fit.down),
                        angleText(fit.cameraAngle.value(), separators));
        text = QCoreApplication::translate("Framing", "%1 ; %2 × %3 en tournant la caméra à %4°")
                   .arg(text, formatInteger(fit.fewestAcross), formatInteger(fit.fewestDown),
                        formatInteger(*fit.fewestAngle));
    } else {
        text = QCoreApplication::translate("Framing", "mosaïque de %1 × %2 champs")
                   .arg(formatInteger(fit.across), formatInteger(fit.down));
    }
    if (std::int64_t(fit.across) * fit.down > sky::largestListedPanelCount)
        text = QCoreApplication::translate("Framing", "%1 : trop pour les dessiner").arg(text);
    return text;
}

} // namespace

QString objectFitText(const ObjectFit &fit, const Separators &separators) {
    switch (fit.kind) {
    case ObjectFit::Kind::Fits:
        return QCoreApplication::translate("Framing", "tient dans le champ");
    case ObjectFit::Kind::DiagonalOnly:
        return QCoreApplication::translate("Framing", "tient seulement en diagonale");
    case ObjectFit::Kind::FitsTurned:
        return (fit.diagonal
                    ? QCoreApplication::translate("Framing",
                                                  "tient en diagonale en tournant la caméra de %1°")
                    : QCoreApplication::translate("Framing", "tient en tournant la caméra de %1°"))
            .arg(turnText(fit.turn));
    case ObjectFit::Kind::Mosaic:
        return mosaicText(fit, separators);
    }
    return QString();
}

QString cameraAngleFromWidthAngle(const QString &widthAngle, const Separators &separators) {
    const std::optional<long double> value = parseNumber(widthAngle, separators);
    if (!value || !std::isfinite(*value))
        return widthAngle;
    long double angle = std::fmod(*value - 90.0L, 360.0L);
    if (angle < 0)
        angle += 360.0L;
    return formatGeneral(angle >= 360.0L ? 0.0L : angle, separators);
}

QString scaleBarText(qreal arcminutes, const Separators &separators) {
    const long double value = arcminutes;
    if (value >= 60.0L)
        return formatGeneral(value / 60.0L, separators) + degreeSign;
    if (value >= 1.0L)
        return formatGeneral(value, separators) + primeSign;
    return formatGeneral(value * 60.0L, separators) + doublePrimeSign;
}

QString framingDescription(const FramingTexts &texts) {
    const bool hasObject = !texts.object.isEmpty();
    const bool hasFrame = !texts.frameWidth.isEmpty() && !texts.frameHeight.isEmpty();
    QString scene;
    if (hasObject && hasFrame) {
        const QString &object = texts.object, &width = texts.frameWidth,
                      &height = texts.frameHeight;
        const ObjectFit::Kind kind = texts.fit ? texts.fit->kind : ObjectFit::Kind::Fits;
        if (!texts.fit) {
            scene = QCoreApplication::translate("Framing", "Objet de %1 dans un champ de %2 × %3")
                        .arg(object, width, height);
        } else if (kind == ObjectFit::Kind::Fits) {
            scene = QCoreApplication::translate(
                        "Framing", "Objet de %1 dans un champ de %2 × %3 : il tient dans le champ")
                        .arg(object, width, height);
        } else if (kind == ObjectFit::Kind::DiagonalOnly) {
            scene = QCoreApplication::translate(
                        "Framing",
                        "Objet de %1 dans un champ de %2 × %3 : il tient seulement en diagonale")
                        .arg(object, width, height);
        } else if (kind == ObjectFit::Kind::FitsTurned) {
            scene = QCoreApplication::translate("Framing",
                                                "Objet de %1 dans un champ de %2 × %3 : il %4")
                        .arg(object, width, height, objectFitText(*texts.fit, texts.separators));
        } else {
            scene = QCoreApplication::translate(
                        "Framing", "Objet de %1 dans un champ de %2 × %3 : il faut une %4")
                        .arg(object, width, height, objectFitText(*texts.fit, texts.separators));
        }
    } else if (hasFrame) {
        scene = QCoreApplication::translate("Framing", "Champ de %1 × %2")
                    .arg(texts.frameWidth, texts.frameHeight);
    } else if (hasObject) {
        scene = QCoreApplication::translate("Framing", "Objet de %1").arg(texts.object);
    }

    QStringList parts;
    if (!scene.isEmpty())
        parts << scene;
    if (!texts.trueField.isEmpty())
        parts << QCoreApplication::translate("Framing", "Champ réel de l'oculaire : %1")
                     .arg(texts.trueField);
    if (parts.isEmpty())
        return QCoreApplication::translate("Framing", "Ni champ ni objet à montrer");
    return parts.join(QStringLiteral(". "));
}

} // namespace calc::framing
