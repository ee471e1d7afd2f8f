// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/blocks.h"

#include "calculations/constants.h"
#include "calculations/numbertext.h"

namespace calc {

namespace {

using namespace constants;

// One direction of the sensor: the angle at the focus (radians) that its width
// covers, arctan(width / F), the whole width over F.
Extended fieldAngle(const Sheet &sheet, Field cellSize, Field cellCount) {
    const Extended cellMm = sheet.value(cellSize) * millimetresPerMicrometre;
    const Extended width = sheet.value(cellCount) * cellMm;
    return arctan(width / focalLength(sheet));
}

Extended arcsecondsPerPixel(const Sheet &sheet, Extended degrees, Field captureFormat) {
    return degrees / sheet.value(captureFormat) * arcsecondsPerDegreeStep * arcsecondsPerDegreeStep;
}

// The object's size in pixels, from whichever of the apparent size and the image size
// is entered. In the image-size mode it comes from the apparent size just rounded and
// written back.
Extended objectPixels(Sheet &sheet, Extended perPixel) {
    std::optional<Extended> pixels;
    if (sheet.isChecked(mode::apparentSizeEntered)) {
        pixels = sheet.value(io::apparentSize) / perPixel;
        sheet.writeInteger(io::imageSize, truncateToInt(pixels->value()));
    }
    if (sheet.isChecked(mode::imageSizeEntered)) {
        const Extended apparent = sheet.value(io::imageSize) * perPixel;
        sheet.writeInteger(io::apparentSize, roundHalfEven(apparent.value()));
        pixels = sheet.value(io::apparentSize) / perPixel;
    }
    // Neither size switch checked: there is no object size to work from.
    if (!pixels)
        throw Failure(Failure::Kind::InvalidOperation);
    return *pixels;
}

void objectFigures(Sheet &sheet, Extended angle, Extended pixels) {
    if (sheet.isDeepSky()) {
        const Extended cotangent = Extended(1.0L) / tangent(angle);
        const Extended k = sheet.value(in::captureWidth) * cotangent;
        const Extended perPixel = sheet.value(in::objectDiameterOrDistance) / k; // ly per pixel
        sheet.writeGeneral(out::objectResolution, perPixel);
        sheet.writeFixed(out::objectDistanceOrSize, perPixel * pixels, 2);
        sheet.writeFixed(out::objectInAstronomicalUnits,
                         perPixel * pixels * astronomicalUnitsPerLightYear, 2);
    } else {
        const Extended perPixel = sheet.value(in::objectDiameterOrDistance) / pixels; // km
        sheet.writeGeneral(out::objectResolution, perPixel);
        const Extended cotangent = Extended(1.0L) / tangent(angle);
        const Extended distance = sheet.value(in::captureWidth) * perPixel * cotangent;
        sheet.writeFixed(out::objectDistanceOrSize, distance, 0);
        sheet.writeGeneral(out::objectInAstronomicalUnits, distance * astronomicalUnitsPerKm);
    }
}

void computeSensorAndObject(Sheet &sheet) {
    const Extended angleH = fieldAngle(sheet, in::cellWidth, in::cellsAcross);
    const Extended degreesH = angleH * degreesPerRadian;
    sheet.writeGeneral(out::fieldWidth, degreesH);
    const Extended perPixelH = arcsecondsPerPixel(sheet, degreesH, in::captureWidth);
    sheet.writeGeneral(out::pixelFieldWidth, perPixelH);

    objectFigures(sheet, angleH, objectPixels(sheet, perPixelH));

    // The vertical figures come last and are shown only.
    const Extended degreesV = fieldAngle(sheet, in::cellHeight, in::cellsDown) * degreesPerRadian;
    sheet.writeGeneral(out::fieldHeight, degreesV);
    sheet.writeGeneral(out::pixelFieldHeight,
                       arcsecondsPerPixel(sheet, degreesV, in::captureHeight));
}

// The failure step's order: the field figures first, the object's last.
constexpr Field sensorOutputs[] = {
    out::fieldWidth,
    out::pixelFieldWidth,
    out::fieldHeight,
    out::pixelFieldHeight,
    io::imageSize,
    io::apparentSize,
    out::objectResolution,
    out::objectDistanceOrSize,
    out::objectInAstronomicalUnits,
};

} // namespace

constinit const Block sensorAndObject{computeSensorAndObject, sensorOutputs};

} // namespace calc
