// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/planning/framing.h"
#include "calculations/separators.h"

#include <QString>

namespace calc::planning {

// The texts the planning page reads, as its fields hold them after the recalculation
// of the two pages; each is read once, with the program's number rules.
struct PlanningInputs {
    QString aperture;            // D, mm
    QString focalLength;         // F, mm, as the telescope figures left it
    QString eyepieceFocalLength; // f, mm
    QString factor;              // k, the Barlow (> 1) or reducer (< 1) in use
    QString apparentField;       // the eyepiece's, degrees
    QString cellSizeH;           // µm; the sampling and the critical ratio use it
    QString cellCountH;
    QString cellSizeV; // µm
    QString cellCountV;
    QString binning;    // 1 to 4
    QString seeing;     // star FWHM, arcseconds
    QString objectSize; // apparent size, arcseconds
    // The object's true shape, when known: its minor axis (arcseconds) and the position
    // angle of its major axis (degrees); the camera's turn (the position angle of the
    // frame's width, degrees) and the mosaic's overlap (% of a panel).
    QString minorAxis;
    QString positionAngle;
    QString rotation;
    QString overlap;
};

// Every figure of the page as text, each empty when one of its inputs does not read
// as a number or its arithmetic fails; a figure never empties another. The framing
// picture's sizes and its description come from the same figures.
struct PlanningOutputs {
    QString resultingFocalLength; // mm, 0 decimals
    QString resultingFocalRatio;  // 2 decimals
    QString magnification;        // 2 decimals, as the telescope page writes it
    QString exitPupil;            // mm, 2 decimals
    QString trueField;            // degrees and arcminutes
    QString fieldWidth;           // degrees and arcminutes
    QString fieldHeight;
    QString fieldDiagonal;
    QString sampling;           // arcseconds per binned pixel, 2 decimals
    QString pixelsPerFwhm;      // 2 decimals
    QString samplingVerdict;    // "sous-échantillonné" ...
    QString goodFactors;        // "Barlow ×1,6 à ×2,4" ...
    QString suggestedFactor;    // "Barlow ×2" ...
    QString criticalFocalRatio; // 2 decimals
    QString criticalFactor;     // 2 decimals
    QString objectFit;          // "tient dans le champ" ...
    QString framingDescription;
    FramingSizes framing;
};

PlanningOutputs planningFigures(const PlanningInputs &inputs, const Separators &separators);

} // namespace calc::planning
