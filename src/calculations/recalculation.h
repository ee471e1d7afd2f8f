#pragma once

#include "fieldaccess.h"
#include "separators.h"

namespace calc {

// One full recalculation: the telescope figures, the eyepiece magnification and
// the sensor and object figures, each block emptying its own outputs on failure.
void recalculate(FieldAccess &fields, const Separators &separators);

} // namespace calc
