// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/blocks.h"

#include "calculations/planning/planningfields.h"

#include <array>

namespace calc {

namespace {

using planning::PlanningOutputs;

struct PlanningFigure {
    Field field;
    QString PlanningOutputs::*text;
};

// The page's figures, in the order of its columns. Each is its own failure scope inside
// planningFigures: a figure that fails is written empty and the others stand.
constexpr PlanningFigure pageFigures[] = {
    {out::resultingFocalLength, &PlanningOutputs::resultingFocalLength},
    {out::resultingFocalRatio, &PlanningOutputs::resultingFocalRatio},
    {out::resultingMagnification, &PlanningOutputs::magnification},
    {out::exitPupil, &PlanningOutputs::exitPupil},
    {out::trueField, &PlanningOutputs::trueField},
    {out::criticalFocalRatio, &PlanningOutputs::criticalFocalRatio},
    {out::criticalFactor, &PlanningOutputs::criticalFactor},
    {out::frameWidth, &PlanningOutputs::fieldWidth},
    {out::frameHeight, &PlanningOutputs::fieldHeight},
    {out::frameDiagonal, &PlanningOutputs::fieldDiagonal},
    {out::sampling, &PlanningOutputs::sampling},
    {out::pixelsPerFwhm, &PlanningOutputs::pixelsPerFwhm},
    {out::samplingVerdict, &PlanningOutputs::samplingVerdict},
    {out::goodFactors, &PlanningOutputs::goodFactors},
    {out::suggestedFactor, &PlanningOutputs::suggestedFactor},
    {out::objectFit, &PlanningOutputs::objectFit},
    {out::objectOnSensor, &PlanningOutputs::objectOnSensor},
};

constexpr auto planningOutputs = [] {
    std::array<Field, std::size(pageFigures)> fields{};
    for (std::size_t i = 0; i < fields.size(); ++i)
        fields[i] = pageFigures[i].field;
    return fields;
}();

// Reads the fields the telescope, sensor and object blocks have just written, so it
// runs after them; it writes only its own figures, and leaves the framing picture
// drawn from them.
void computePlanningFigures(Sheet &sheet) {
    const PlanningOutputs figures =
        planning::planningFigures(planning::planningInputs(sheet.fields()), sheet.separators());
    for (const PlanningFigure &figure : pageFigures)
        sheet.writeText(figure.field, figures.*figure.text);
    sheet.picture() = {figures.framing, figures.framingDescription};
}

} // namespace

constinit const Block planningPage{computePlanningFigures, planningOutputs};

} // namespace calc
