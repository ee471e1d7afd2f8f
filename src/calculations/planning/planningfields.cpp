// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/planning/planningfields.h"

namespace calc::planning {

PlanningInputs planningInputs(const FieldAccess &fields) {
    PlanningInputs inputs;
    inputs.aperture = fields.text(in::aperture);
    inputs.focalLength = fields.text(io::focalLength);
    inputs.eyepieceFocalLength = fields.text(in::eyepieceFocalLength);
    inputs.factor = fields.text(in::focalFactor);
    inputs.apparentField = fields.text(in::apparentField);
    inputs.cellSizeH = fields.text(in::cellWidth);
    inputs.cellCountH = fields.text(in::cellsAcross);
    inputs.cellSizeV = fields.text(in::cellHeight);
    inputs.cellCountV = fields.text(in::cellsDown);
    inputs.binning = fields.text(in::binning);
    inputs.seeing = fields.text(in::seeing);
    inputs.objectSize = fields.text(io::apparentSize);
    inputs.minorAxis = fields.text(in::minorAxis);
    inputs.positionAngle = fields.text(in::positionAngle);
    inputs.rotation = fields.text(in::sensorRotation);
    inputs.overlap = fields.text(in::mosaicOverlap);
    return inputs;
}

} // namespace calc::planning
