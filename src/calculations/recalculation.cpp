#include "recalculation.h"

#include "blocks.h"

namespace calc {

namespace {

// One failure scope: the first failure of any kind abandons the block, whose failure
// step empties all its outputs so that none shows a stale value. Nothing is reported.
void runBlock(Sheet &sheet, void (*compute)(Sheet &), void (*emptyOutputs)(Sheet &)) {
    try {
        compute(sheet);
    } catch (const std::exception &) {
        emptyOutputs(sheet);
    }
}

} // namespace

void recalculate(FieldAccess &fields, const Separators &separators) {
    Sheet sheet(fields, separators);
    runBlock(sheet, telescopeFigures, emptyTelescopeFigures);
    runBlock(sheet, eyepieceMagnification, emptyEyepieceMagnification);
    runBlock(sheet, sensorAndObject, emptySensorAndObject);
}

} // namespace calc
