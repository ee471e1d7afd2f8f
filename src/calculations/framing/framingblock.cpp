// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/blocks.h"

#include "calculations/framing/framingfigures.h"

namespace calc {

namespace {

// Reads the fields the telescope, sensor and object blocks have just written, so it
// runs after them; it writes only its own figures, each its own failure scope inside
// framingFigures (a figure that fails is written empty and the others stand), and
// leaves the framing picture drawn from them.
void computeFramingFigures(Sheet &sheet) {
    const framing::FramingOutputs figures =
        framing::framingFigures(sheet.fields(), sheet.separators());
    for (Field field : framing::framingFigureFields)
        sheet.writeText(field, figures[field]);
    sheet.picture() = {figures.framing, figures.framingDescription};
}

} // namespace

constinit const Block framingPage{computeFramingFigures, framing::framingFigureFields};

} // namespace calc
