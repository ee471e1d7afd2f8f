// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "calculations/framing/formulas.h"

#include "sky/framefit.h"

#include "calculations/constants.h"
#include "calculations/numbertext.h"

#include <cmath>
#include <limits>

namespace calc::framing {

namespace {

using constants::arcsecondsPerDegreeStep;
using constants::degreesPerRadian;
using constants::millimetresPerMicrometre;

// The common rule of thumb: a star's FWHM should span 2 to 3 pixels (sampling between
// FWHM/3 and FWHM/2).
constexpr long double fewestPixelsPerFwhm = 2.0L;
constexpr long double mostPixelsPerFwhm = 3.0L;

// Green light, where the eye and most sensors are most sensitive (µm). The critical
// ratio puts two pixels on the finest detail the optics pass, λ·N (Nyquist).
constexpr long double criticalWavelength = 0.55L;
constexpr long double pixelsPerCriticalPeriod = 2.0L;

constexpr int largestBinning = 4;
// Mosaic panels are counted in hundredths of a panel, so that a whole percentage of
// overlap compares exactly (0.8 has no exact binary value).
constexpr long double panelParts = 100.0L;

Extended arcsecondsPerDegree() {
    return Extended(arcsecondsPerDegreeStep) * arcsecondsPerDegreeStep;
}

// Lengths, factors, angles and counts are positive; zero or less is no setup at all.
Extended positive(Extended value) {
    if (!(value.value() > 0.0L))
        throw Failure(Failure::Kind::InvalidOperation);
    return value;
}

Extended squareRoot(Extended value) {
    if (value.value() < 0.0L)
        throw Failure(Failure::Kind::InvalidOperation);
    return std::sqrt(value.value());
}

// The focal length at which `length` covers `degrees`: the inverse of sensorField.
// Past a half-turn the tangent turns negative and no focal length gives the angle.
Extended focalLengthForField(Extended length, Extended degrees) {
    const Extended halfAngle = degrees / degreesPerRadian / 2.0L;
    return positive(length / (Extended(2.0L) * tangent(halfAngle)));
}

} // namespace

Extended resultingFocalLength(Extended focalLength, Extended factor) {
    return positive(focalLength) * positive(factor);
}

Extended focalRatio(Extended focalLength, Extended aperture) {
    return positive(focalLength) / positive(aperture);
}

Extended magnification(Extended resultingFocalLength, Extended eyepieceFocalLength) {
    return positive(resultingFocalLength) / positive(eyepieceFocalLength);
}

Extended exitPupil(Extended aperture, Extended magnification) {
    return positive(aperture) / positive(magnification);
}

Extended trueField(Extended apparentFieldDegrees, Extended magnification) {
    return positive(apparentFieldDegrees) / positive(magnification);
}

Extended sensorLength(Extended cellSizeMicrometres, Extended cellCount) {
    return positive(cellCount) * (positive(cellSizeMicrometres) * millimetresPerMicrometre);
}

Extended sensorDiagonal(Extended width, Extended height) {
    return squareRoot(positive(width) * width + positive(height) * height);
}

// The angle seen from the lens: twice the half-angle to the centre of the length,
// unlike the sensor page, which takes atan(w / F).
Extended sensorField(Extended length, Extended focalLength) {
    const Extended half = positive(length) / (Extended(2.0L) * positive(focalLength));
    return Extended(2.0L) * arctan(half) * degreesPerRadian;
}

int binningFactor(Extended binning) {
    const long double b = binning.value();
    if (!(b >= 1.0L && b <= largestBinning && std::trunc(b) == b))
        throw Failure(Failure::Kind::InvalidOperation);
    return static_cast<int>(b);
}

// Exact geometry rather than the small-angle 206265·p/F: one formula serves the field
// and the pixel, so that a pixel is the field of a sensor one binned cell wide. The two
// differ by (p/F)²/12, under one part in 10^9 for any real pixel down to 100 mm, far
// below what is shown.
Extended sampling(Extended cellSizeMicrometres, int binning, Extended focalLength) {
    const Extended binned = sensorLength(cellSizeMicrometres, Extended(binning));
    return sensorField(binned, focalLength) * arcsecondsPerDegree();
}

Extended pixelsPerFwhm(Extended seeingArcseconds, Extended sampling) {
    return positive(seeingArcseconds) / positive(sampling);
}

SamplingVerdict samplingVerdict(Extended pixelsPerFwhm) {
    if (pixelsPerFwhm.value() < fewestPixelsPerFwhm)
        return SamplingVerdict::Under;
    if (pixelsPerFwhm.value() <= mostPixelsPerFwhm)
        return SamplingVerdict::Good;
    return SamplingVerdict::Over;
}

// Each end is the focal length whose binned pixel covers seeing / n exactly, over the
// native focal length; fewer pixels per FWHM need the shorter focal length.
FactorRange goodSamplingFactors(Extended cellSizeMicrometres, int binning,
                                Extended nativeFocalLength, Extended seeingArcseconds) {
    const Extended binned = sensorLength(cellSizeMicrometres, Extended(binning));
    const Extended seeingDegrees = positive(seeingArcseconds) / arcsecondsPerDegree();
    positive(nativeFocalLength);
    auto factorFor = [&](long double pixels) {
        return focalLengthForField(binned, seeingDegrees / pixels) / nativeFocalLength;
    };
    return {factorFor(fewestPixelsPerFwhm), factorFor(mostPixelsPerFwhm)};
}

Extended suggestedFactor(const FactorRange &range, Extended currentFactor) {
    auto inRange = [&](Extended factor) {
        return factor.value() >= range.lowest.value() && factor.value() <= range.highest.value();
    };
    if (inRange(positive(currentFactor)))
        return currentFactor;
    if (inRange(1.0L))
        return 1.0L;
    // Pixels per FWHM grow in proportion to the factor, so the middle factor gives
    // the middle of the band; two digits stay well inside it (the ends are 20 % away).
    return roundedFactor((range.lowest + range.highest) / 2.0L);
}

// Scaled by an exact power of ten (up to 10^27 in extended precision) and divided
// back, so that a factor that rounds to 1 is exactly 1 and 0.48 the nearest to it.
Extended roundedFactor(Extended factor) {
    const long double value = positive(factor).value();
    const long double exponent = 1.0L - std::floor(std::log10(value));
    const long double scale = std::pow(10.0L, std::fabs(exponent));
    if (!(std::isfinite(scale) && scale > 0.0L))
        return factor; // beyond where two digits can be told apart
    if (exponent >= 0.0L)
        return Extended(std::round(value * scale)) / scale;
    return Extended(std::round(value / scale)) * scale;
}

// Planetary imaging records unbinned frames, so the cell size alone counts.
Extended criticalFocalRatio(Extended cellSizeMicrometres) {
    return positive(cellSizeMicrometres) * pixelsPerCriticalPeriod / criticalWavelength;
}

Extended criticalFactor(Extended criticalFocalRatio, Extended nativeFocalRatio) {
    return positive(criticalFocalRatio) / positive(nativeFocalRatio);
}

Extended objectSize(Extended objectArcseconds) {
    return positive(objectArcseconds) / arcsecondsPerDegree();
}

namespace {

// The camera's angle as a fit reads it: any angle within a turn either way.
long double cameraAngle(Extended degrees) {
    const long double angle = degrees.value();
    if (!(std::fabs(angle) <= largestCameraAngle))
        throw Failure(Failure::Kind::InvalidOperation);
    return angle;
}

} // namespace

// A disc looks the same turned: it fits when it spans no more than the short side.
ObjectFit objectFit(Extended objectArcseconds, Extended frameWidthDegrees,
                    Extended frameHeightDegrees, Extended overlapPercent,
                    Extended cameraAngleDegrees) {
    const Extended size = positive(objectArcseconds);
    const Extended width = positive(frameWidthDegrees) * arcsecondsPerDegree();
    const Extended height = positive(frameHeightDegrees) * arcsecondsPerDegree();
    overlapShare(overlapPercent);
    const long double angle = cameraAngle(cameraAngleDegrees);
    ObjectFit fit;
    fit.cameraAngle = angle;
    const Extended shortSide = width.value() < height.value() ? width : height;
    if (size.value() <= shortSide.value())
        return fit;
    const int alongWidth = mosaicPanels(size, width, overlapPercent);
    const int alongHeight = mosaicPanels(size, height, overlapPercent);
    const bool swapped = sky::gridAxes(double(angle)).swapped;
    fit.kind = ObjectFit::Kind::Mosaic;
    fit.across = swapped ? alongHeight : alongWidth;
    fit.down = swapped ? alongWidth : alongHeight;
    return fit;
}

long double overlapShare(Extended overlapPercent) {
    const long double percent = overlapPercent.value();
    if (!(percent >= 0.0L && percent <= largestOverlapPercent))
        throw Failure(Failure::Kind::InvalidOperation);
    return percent / panelParts;
}

ObjectFit shapedObjectFit(Extended majorArcseconds, Extended minorArcseconds,
                          Extended positionAngleDegrees, Extended frameWidthDegrees,
                          Extended frameHeightDegrees, Extended cameraAngleDegrees,
                          Extended overlapPercent) {
    const long double major = positive(majorArcseconds).value();
    const long double minor = positive(minorArcseconds).value();
    const long double angle = positionAngleDegrees.value();
    const long double camera = cameraAngle(cameraAngleDegrees);
    if (!std::isfinite(angle))
        throw Failure(Failure::Kind::InvalidOperation);
    const long double width = (positive(frameWidthDegrees) * arcsecondsPerDegree()).value();
    const long double height = (positive(frameHeightDegrees) * arcsecondsPerDegree()).value();
    const double share = double(overlapShare(overlapPercent));
    // The minor axis is at most the major one, whichever field holds which.
    const sky::EllipseShape shape{double(std::max(major, minor)), double(std::min(major, minor)),
                                  double(angle)};
    const sky::SensorFrame frame{double(width), double(height), double(camera)};
    const sky::FrameFit fit = sky::frameFit(shape, frame, true, share);
    ObjectFit result;
    result.across = fit.across;
    result.down = fit.down;
    result.cameraAngle = camera;
    switch (fit.kind) {
    case sky::FrameFit::Kind::Fits:
        result.kind = ObjectFit::Kind::Fits;
        break;
    case sky::FrameFit::Kind::DiagonalOnly:
        result.kind = ObjectFit::Kind::DiagonalOnly;
        break;
    case sky::FrameFit::Kind::FitsTurned: {
        result.kind = ObjectFit::Kind::FitsTurned;
        result.turn = fit.turn;
        result.diagonal = fit.diagonal;
        const long double turned = std::fmod(camera + fit.turn, 180.0L);
        result.turnedTo = turned < 0 ? turned + 180.0L : turned;
        break;
    }
    case sky::FrameFit::Kind::Mosaic:
        result.kind = ObjectFit::Kind::Mosaic;
        if (const auto fewest = sky::fewestPanels(shape, frame, share)) {
            result.fewestAngle = fewest->cameraAngle;
            result.fewestAcross = fewest->across;
            result.fewestDown = fewest->down;
        }
        break;
    }
    return result;
}

// n panels cover frame + (n - 1)·frame·(1 - overlap), compared in hundredths of a panel
// so that round sizes meet exactly. The count is first worked out in one step, then
// moved to the smallest n whose coverage reaches the size, so that rounding in that
// step never adds or drops a panel.
int mosaicPanels(Extended size, Extended frame, Extended overlapPercent) {
    const Extended target = positive(size) * panelParts;
    positive(frame);
    overlapShare(overlapPercent);
    const long double advanceParts = panelParts - overlapPercent.value();
    auto covers = [&](int panels) {
        const Extended parts = Extended(panelParts) + (Extended(panels) - 1.0L) * advanceParts;
        return (frame * parts).value() >= target.value();
    };
    if (covers(1))
        return 1;
    // More panels than a 32-bit count holds is an invalid operation, as elsewhere.
    const Extended steps = (target - frame * panelParts) / (frame * advanceParts);
    int panels = truncateToInt(std::ceil(steps.value()) + 1.0L);
    while (panels > 1 && covers(panels - 1))
        --panels;
    while (!covers(panels)) {
        if (panels == std::numeric_limits<int>::max())
            throw Failure(Failure::Kind::InvalidOperation);
        ++panels;
    }
    return panels;
}

} // namespace calc::framing
