#pragma once

#include "fieldaccess.h"
#include "separators.h"

namespace calc {

// One full recalculation: the telescope figures, the eyepiece magnification, the
// sensor and object figures, then the planning page's figures, each block (and each
// planning figure) emptying its own outputs on failure.
void recalculate(FieldAccess &fields, const Separators &separators);

} // namespace calc
