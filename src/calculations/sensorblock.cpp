#include "blocks.h"

#include "constants.h"
#include "numbertext.h"

namespace calc {

namespace {

using namespace constants;

// One direction of the sensor: the angle at the focus (radians) that its width
// covers, arctan(width / F), the whole width over F.
Extended fieldAngle(const Sheet &sheet, Field cellSize, Field cellCount) {
    const Extended cellMm = sheet.value(cellSize) * millimetresPerMicrometre;
    const Extended width = sheet.value(cellCount) * cellMm;
    return arctan(width / sheet.value(Field::Edit121));
}

Extended arcsecondsPerPixel(const Sheet &sheet, Extended degrees, Field captureFormat) {
    return degrees / sheet.value(captureFormat) * arcsecondsPerDegreeStep * arcsecondsPerDegreeStep;
}

// The object's size in pixels, from whichever of Edit7 and Edit8 is entered. In the
// image-size mode it comes from the apparent size just rounded and written to Edit7.
Extended objectPixels(Sheet &sheet, Extended perPixel) {
    std::optional<Extended> pixels;
    if (sheet.isChecked(Switch::RadioButton31)) {
        pixels = sheet.value(Field::Edit7) / perPixel;
        sheet.writeInteger(Field::Edit8, truncateToInt(pixels->value()));
    }
    if (sheet.isChecked(Switch::RadioButton32)) {
        const Extended apparent = sheet.value(Field::Edit8) * perPixel;
        sheet.writeInteger(Field::Edit7, roundHalfEven(apparent.value()));
        pixels = sheet.value(Field::Edit7) / perPixel;
    }
    // Neither size switch checked: there is no object size to work from.
    if (!pixels)
        throw Failure(Failure::Kind::InvalidOperation);
    return *pixels;
}

void objectFigures(Sheet &sheet, Extended angle, Extended pixels) {
    if (sheet.isDeepSky()) {
        const Extended cotangent = Extended(1.0L) / tangent(angle);
        const Extended k = sheet.value(Field::Edit214) * cotangent;
        const Extended perPixel = sheet.value(Field::Edit9) / k; // light-years per pixel
        sheet.writeGeneral(Field::Edit10, perPixel);
        sheet.writeFixed(Field::Edit11, perPixel * pixels, 2);
        sheet.writeFixed(Field::Edit12, perPixel * pixels * astronomicalUnitsPerLightYear, 2);
    } else {
        const Extended perPixel = sheet.value(Field::Edit9) / pixels; // km per pixel
        sheet.writeGeneral(Field::Edit10, perPixel);
        const Extended cotangent = Extended(1.0L) / tangent(angle);
        const Extended distance = sheet.value(Field::Edit214) * perPixel * cotangent;
        sheet.writeFixed(Field::Edit11, distance, 0);
        sheet.writeGeneral(Field::Edit12, distance * astronomicalUnitsPerKm);
    }
}

} // namespace

void sensorAndObject(Sheet &sheet) {
    const Extended angleH = fieldAngle(sheet, Field::Edit211, Field::Edit212);
    const Extended degreesH = angleH * degreesPerRadian;
    sheet.writeGeneral(Field::Edit213, degreesH);
    const Extended perPixelH = arcsecondsPerPixel(sheet, degreesH, Field::Edit214);
    sheet.writeGeneral(Field::Edit215, perPixelH);

    objectFigures(sheet, angleH, objectPixels(sheet, perPixelH));

    // The vertical figures come last and are shown only.
    const Extended degreesV = fieldAngle(sheet, Field::Edit221, Field::Edit222) * degreesPerRadian;
    sheet.writeGeneral(Field::Edit223, degreesV);
    sheet.writeGeneral(Field::Edit225, arcsecondsPerPixel(sheet, degreesV, Field::Edit224));
}

void emptySensorAndObject(Sheet &sheet) {
    for (Field field : {Field::Edit213, Field::Edit215, Field::Edit223, Field::Edit225})
        sheet.empty(field);
    if (sheet.isChecked(Switch::RadioButton31))
        sheet.empty(Field::Edit8);
    if (sheet.isChecked(Switch::RadioButton32))
        sheet.empty(Field::Edit7);
    for (Field field : {Field::Edit10, Field::Edit11, Field::Edit12})
        sheet.empty(field);
}

} // namespace calc
