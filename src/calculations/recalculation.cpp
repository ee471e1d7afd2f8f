// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/recalculation.h"

#include "calculations/blocks.h"

namespace calc {

namespace {

// One failure scope: the first calculation failure abandons the block, whose failure
// step empties all its outputs so that none shows a stale value. Nothing is reported.
// Any other exception is a fault of the program and is not hidden here.
void run(Sheet &sheet, const Block &block) {
    sheet.setOutputs(block.outputs);
    try {
        block.compute(sheet);
    } catch (const Failure &) {
        for (Field field : block.outputs) {
            if (sheet.isOutput(field))
                sheet.empty(field);
        }
    }
    sheet.setOutputs({});
}

} // namespace

framing::FramingPicture recalculate(FieldAccess &fields, const Separators &separators) {
    Sheet sheet(fields, separators);
    for (const Block *block : {&telescopeFigures, &eyepieceMagnification, &sensorAndObject})
        run(sheet, *block);
    return writeFramingFigures(sheet);
}

} // namespace calc
