// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/formulas.h"
#include "calculations/separators.h"

#include <QString>

#include <optional>

namespace calc::framing {

// The written forms of the framing figures, on the program's number text rules with
// the separators handed in. Words go through QCoreApplication::translate, context
// "Framing", with the French texts as the source.

// Degrees and arcminutes to a tenth: "1° 20,7′"; below one degree the arcminutes
// alone, "41,0′", as a field is usually told. From 59,95′ the arcminutes carry into
// the next degree ("1° 0,0′"). Throws Failure when the value is too large to write.
QString degreesMinutesText(Extended degrees, const Separators &separators);

// "sous-échantillonné", "bien échantillonné", "sur-échantillonné".
QString verdictText(SamplingVerdict verdict);

// A factor to two digits: "Barlow ×2", "réducteur ×0,63", "sans Barlow ni réducteur".
QString factorText(Extended factor, const Separators &separators);
// "Barlow ×1,6 à ×2,4", "réducteur ×0,48 à ×0,72"; "×0,8 à ×1,2" when the range
// also holds working without either.
QString factorRangeText(const FactorRange &range, const Separators &separators);

// The object on the sensor: whole pixels (truncated, as the object panel counts them;
// beyond a 32-bit count it throws Failure, as the panel fails) and its share of the
// frame's width, "12 640 px (118 % du champ)".
QString objectOnSensorText(Extended pixels, Extended percentOfWidth, const Separators &separators);

// "tient dans le champ", "tient seulement en diagonale", "tient en tournant la
// caméra de −8°", "tient en diagonale en tournant la caméra de +30°", "mosaïque de 3 × 2
// champs"; for an ellipse that needs fewer panels at another angle, "mosaïque de 2 × 3
// champs à 125° ; 1 × 4 en tournant la caméra à 35°"; beyond the panels drawn one by one,
// "mosaïque de 870 × 870 champs : trop pour les dessiner".
QString objectFitText(const ObjectFit &fit, const Separators &separators);

// The camera's angle of a settings file written before the angle followed the common
// convention, when the field held the position angle of the sensor's width: the same
// frame on the sky is the image's up a quarter turn before it, brought into [0, 360)
// ("0" becomes "270", "35" "305"). A text that does not read as a number stays as it is.
QString cameraAngleFromWidthAngle(const QString &widthAngle, const Separators &separators);

// A scale bar's length, in the unit that reads best: "30″", "5′", "2°".
QString scaleBarText(qreal arcminutes, const Separators &separators);

// What the framing picture shows, in words, for its accessible description. The angles
// are as the page writes them (empty when unknown); the fit is known with both.
struct FramingTexts {
    QString object;
    QString frameWidth;
    QString frameHeight;
    QString trueField;
    std::optional<ObjectFit> fit;
    Separators separators; // of the camera's angle in the fit
};
// "Objet de 30,0′ dans un champ de 41,0′ × 31,0′ : il tient dans le champ", followed
// by ". Champ réel de l'oculaire : 1° 18,0′" when the eyepiece's field is known.
QString framingDescription(const FramingTexts &texts);

} // namespace calc::framing
