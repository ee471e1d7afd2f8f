// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/blocks.h"

#include "calculations/constants.h"
#include "calculations/numbertext.h"

namespace calc {

namespace {

using namespace constants;

// The operands are re-read at each step: in the focal-ratio mode F is the rounded
// focal length that the block has just written.
Extended aperture(const Sheet &sheet) {
    return sheet.value(in::aperture);
}

void computeTelescopeFigures(Sheet &sheet) {
    if (sheet.isChecked(mode::focalLengthEntered)) {
        const Extended f = focalLength(sheet);
        sheet.writeFixed(io::focalRatio, f / aperture(sheet), 2);
    }
    if (sheet.isChecked(mode::focalRatioEntered)) {
        const Extended ratio = sheet.value(io::focalRatio);
        const Extended product = ratio * aperture(sheet);
        sheet.writeInteger(io::focalLength, roundHalfEven(product.value()));
    }
    sheet.writeFixed(out::resolvingPower, resolvingPowerFactor / aperture(sheet), 2);
    sheet.writeFixed(out::minimumMagnification, aperture(sheet) * minimumMagnificationPerMm, 2);
    sheet.writeFixed(out::mediumMagnification,
                     aperture(sheet) * maximumMagnificationPerMm * mediumMagnificationShare, 2);
    sheet.writeFixed(out::maximumMagnification, aperture(sheet) * maximumMagnificationPerMm, 2);

    // F is parsed before D in each of the three.
    Extended f = focalLength(sheet);
    sheet.writeFixed(out::eyepieceForMinimum, f / (aperture(sheet) * minimumMagnificationPerMm), 2);
    f = focalLength(sheet);
    sheet.writeFixed(out::eyepieceForMedium,
                     f / (aperture(sheet) * maximumMagnificationPerMm * mediumMagnificationShare),
                     2);
    f = focalLength(sheet);
    sheet.writeFixed(out::eyepieceForMaximum, f / (aperture(sheet) * maximumMagnificationPerMm), 2);
}

void computeEyepieceMagnification(Sheet &sheet) {
    const Extended f = focalLength(sheet);
    sheet.writeFixed(out::eyepieceMagnification, f / sheet.value(in::eyepieceFocalLength), 2);
}

constexpr Field telescopeOutputs[] = {
    io::focalRatio,           io::focalLength,
    out::resolvingPower,      out::minimumMagnification,
    out::mediumMagnification, out::maximumMagnification,
    out::eyepieceForMinimum,  out::eyepieceForMedium,
    out::eyepieceForMaximum,
};
constexpr Field eyepieceOutputs[] = {out::eyepieceMagnification};

} // namespace

Extended focalLength(const Sheet &sheet) {
    return sheet.value(io::focalLength);
}

constinit const Block telescopeFigures{computeTelescopeFigures, telescopeOutputs};
constinit const Block eyepieceMagnification{computeEyepieceMagnification, eyepieceOutputs};

} // namespace calc
