// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/blocks.h"

#include "calculations/framing/framingfigures.h"

namespace calc {

// Reads the fields the telescope, sensor and object blocks have just written, so it
// runs after them; it writes only its own figures, each its own failure scope inside
// framingFigures (a figure that fails is written empty and the others stand).
framing::FramingPicture writeFramingFigures(Sheet &sheet) {
    const framing::FramingOutputs figures =
        framing::framingFigures(sheet.fields(), sheet.separators());
    sheet.setOutputs(framing::framingFigureFields);
    for (Field field : framing::framingFigureFields)
        sheet.writeText(field, figures[field]);
    sheet.setOutputs({});
    return figures.picture;
}

} // namespace calc
