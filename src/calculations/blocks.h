#pragma once

#include "sheet.h"

namespace calc {

// Each block computes its outputs in order and throws at the first failure; its
// failure step then empties every field that the block writes in the current modes.

// Block 1: focal ratio or focal length, resolving power, magnifications, eyepieces.
void telescopeFigures(Sheet &sheet);
void emptyTelescopeFigures(Sheet &sheet);

// Block 2: magnification with the chosen eyepiece.
void eyepieceMagnification(Sheet &sheet);
void emptyEyepieceMagnification(Sheet &sheet);

// Block 3: sensor field at the focus and the object measurement.
void sensorAndObject(Sheet &sheet);
void emptySensorAndObject(Sheet &sheet);

} // namespace calc
