// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"
#include "calculations/planning/framingpicture.h"
#include "calculations/separators.h"

namespace calc {

// One full recalculation: the telescope figures, the eyepiece magnification, the
// sensor and object figures, then the planning page's figures, each block (and each
// planning figure) emptying its own outputs on failure. Gives the framing picture
// drawn from the same planning figures (empty when that block failed), so that the
// picture needs no second computation.
planning::FramingPicture recalculate(FieldAccess &fields, const Separators &separators);

} // namespace calc
