#pragma once

#include "fieldaccess.h"
#include "framingpicture.h"
#include "separators.h"

namespace calc {

// One full recalculation: the telescope figures, the eyepiece magnification, the
// sensor and object figures, then the planning page's figures, each block (and each
// planning figure) emptying its own outputs on failure. Gives the framing picture
// drawn from the same planning figures (empty when that block failed), so that the
// picture needs no second computation.
planning::FramingPicture recalculate(FieldAccess &fields, const Separators &separators);

} // namespace calc
