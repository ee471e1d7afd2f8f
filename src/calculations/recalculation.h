// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"
#include "calculations/framing/framingpicture.h"
#include "calculations/separators.h"

namespace calc {

// One full recalculation: the telescope figures, the eyepiece magnification, the
// sensor and object figures, then the framing page's figures, each block (and each
// framing figure) emptying its own outputs on failure. Gives the framing picture
// drawn from the same framing figures (empty when that block failed), so that the
// picture needs no second computation.
framing::FramingPicture recalculate(FieldAccess &fields, const Separators &separators);

} // namespace calc
