#include "blocks.h"

#include "constants.h"
#include "numbertext.h"

namespace calc {

namespace {

using namespace constants;

// The operands are re-read at each step: in the focal-ratio mode F is the rounded
// focal length that step 2 has just written.
Extended aperture(const Sheet &sheet) {
    return sheet.value(Field::Edit111);
}

Extended focalLength(const Sheet &sheet) {
    return sheet.value(Field::Edit121);
}

} // namespace

void telescopeFigures(Sheet &sheet) {
    if (sheet.isChecked(Switch::RadioButton11)) {
        const Extended f = focalLength(sheet);
        sheet.writeFixed(Field::Edit122, f / aperture(sheet), 2);
    }
    if (sheet.isChecked(Switch::RadioButton12)) {
        const Extended ratio = sheet.value(Field::Edit122);
        const Extended product = ratio * aperture(sheet);
        sheet.writeInteger(Field::Edit121, roundHalfEven(product.value()));
    }
    sheet.writeFixed(Field::Edit112, resolvingPowerFactor / aperture(sheet), 2);
    sheet.writeFixed(Field::Edit124, aperture(sheet) * minimumMagnificationPerMm, 2);
    sheet.writeFixed(Field::Edit125,
                     aperture(sheet) * maximumMagnificationPerMm * mediumMagnificationShare, 2);
    sheet.writeFixed(Field::Edit126, aperture(sheet) * maximumMagnificationPerMm, 2);

    Extended f = focalLength(sheet);
    sheet.writeFixed(Field::Edit114, f / (aperture(sheet) * minimumMagnificationPerMm), 2);
    f = focalLength(sheet);
    sheet.writeFixed(Field::Edit115,
                     f / (aperture(sheet) * maximumMagnificationPerMm * mediumMagnificationShare),
                     2);
    f = focalLength(sheet);
    sheet.writeFixed(Field::Edit116, f / (aperture(sheet) * maximumMagnificationPerMm), 2);
}

void emptyTelescopeFigures(Sheet &sheet) {
    if (sheet.isChecked(Switch::RadioButton11))
        sheet.empty(Field::Edit122);
    if (sheet.isChecked(Switch::RadioButton12))
        sheet.empty(Field::Edit121);
    for (Field field : {Field::Edit112, Field::Edit124, Field::Edit125, Field::Edit126,
                        Field::Edit114, Field::Edit115, Field::Edit116}) {
        sheet.empty(field);
    }
}

void eyepieceMagnification(Sheet &sheet) {
    const Extended f = focalLength(sheet);
    sheet.writeFixed(Field::Edit123, f / sheet.value(Field::Edit113), 2);
}

void emptyEyepieceMagnification(Sheet &sheet) {
    sheet.empty(Field::Edit123);
}

} // namespace calc
