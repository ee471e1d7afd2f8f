// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framingpicture.h"
#include "calculations/sheet.h"

#include <span>

namespace calc {

// A failure scope of the recalculation. compute writes its results in order and
// throws at the first failure; outputs lists, in the order the failure step empties
// them, every field the block writes. A field whose role follows a switch is one of
// the block's outputs only while it is an output in the current modes. The sheet
// lets compute write nothing else.
struct Block {
    void (*compute)(Sheet &);
    std::span<const Field> outputs;
};

// Block 1: focal ratio or focal length, resolving power, magnifications, eyepieces.
extern const Block telescopeFigures;
// Block 2: magnification with the chosen eyepiece.
extern const Block eyepieceMagnification;
// Block 3: sensor field at the focus and the object measurement.
extern const Block sensorAndObject;
// The framing page's figures, from what the three blocks above leave in the fields,
// each its own failure scope; gives the framing picture drawn from the same figures.
framing::FramingPicture writeFramingFigures(Sheet &sheet);

// The focal length that every block works from: the entered one, or in the
// focal-ratio mode the rounded one that block 1 has just written.
Extended focalLength(const Sheet &sheet);

} // namespace calc
