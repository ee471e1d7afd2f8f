// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/extended.h"

#include <optional>

namespace calc::framing {

// The framing figures: what the eyepiece shows, how the camera samples the sky and
// whether the object fits. Each takes its operands in the units the window shows and
// throws Failure at an operand it cannot use (a length, factor, angle or count that is
// not positive, a binning that is not 1 to 4) or at an arithmetic fault, so that a
// caller can run each one as its own failure scope. Figures built on others take the
// derived value (the resulting focal length, the magnification) as their operand.

// F·k (mm): the focal length with the Barlow (k > 1) or reducer (k < 1) in place.
Extended resultingFocalLength(Extended focalLength, Extended factor);
// F / D, for the native or the resulting focal length.
Extended focalRatio(Extended focalLength, Extended aperture);

// Visual: G = F·k / f, the exit pupil D / G (mm), the true field (degrees) = apparent / G.
Extended magnification(Extended resultingFocalLength, Extended eyepieceFocalLength);
Extended exitPupil(Extended aperture, Extended magnification);
Extended trueField(Extended apparentFieldDegrees, Extended magnification);

// Imaging. A sensor length (mm) from a cell size (µm) and a count of cells; the
// diagonal of a sensor from its two sides; the angle (degrees) that a length at the
// focus covers, 2·atan(w / 2F), the exact geometry.
Extended sensorLength(Extended cellSizeMicrometres, Extended cellCount);
Extended sensorDiagonal(Extended width, Extended height);
Extended sensorField(Extended length, Extended focalLength);

// The binning as a factor: a whole number 1 to 4, anything else fails.
int binningFactor(Extended binning);
// Arcseconds of sky per binned pixel.
Extended sampling(Extended cellSizeMicrometres, int binning, Extended focalLength);

// Seeing against sampling: pixels across the star's FWHM, and what that makes it.
Extended pixelsPerFwhm(Extended seeingArcseconds, Extended sampling);
enum class SamplingVerdict { Under, Good, Over };
// Under 2 pixels per FWHM, 2 to 3 inclusive, over 3.
SamplingVerdict samplingVerdict(Extended pixelsPerFwhm);

// The Barlow or reducer factors on the native focal length that give 2 (lowest) to
// 3 (highest) pixels per FWHM, both ends included.
struct FactorRange {
    Extended lowest;
    Extended highest;
};
FactorRange goodSamplingFactors(Extended cellSizeMicrometres, int binning,
                                Extended nativeFocalLength, Extended seeingArcseconds);
// The one factor to use: the current one when it already samples well, else none (1)
// when that does, else the middle of the range (2.5 pixels per FWHM) to two digits.
Extended suggestedFactor(const FactorRange &range, Extended currentFactor);
// A factor rounded to two significant digits, as it is suggested and written.
Extended roundedFactor(Extended factor);

// Planetary: the focal ratio at which a cell samples the telescope's resolution
// (2·p / λ, λ = 0.55 µm), and the factor that brings the native ratio to it.
Extended criticalFocalRatio(Extended cellSizeMicrometres);
Extended criticalFactor(Extended criticalFocalRatio, Extended nativeFocalRatio);

// The object, a disc of its apparent size: that size in degrees, and how it sits in
// the frame W × H.
Extended objectSize(Extended objectArcseconds);
struct ObjectFit {
    enum class Kind { Fits, DiagonalOnly, FitsTurned, Mosaic };
    Kind kind = Kind::Fits;
    // Panels of a mosaic, columns × rows as seen on the picture north up (1 × 1 otherwise).
    int across = 1;
    int down = 1;
    int turn = 0;          // FitsTurned: degrees to turn the camera, + north through east
    Extended turnedTo = 0; // FitsTurned: the camera's angle once turned, 0 to below 180
    bool diagonal = false; // FitsTurned: then lying across the frame's diagonal
    // Mosaic of an ellipse: the camera's angle (whole degrees, 0 to below 360) at which it
    // needs fewer panels, with those panels; none when the present angle needs the fewest.
    std::optional<int> fewestAngle;
    int fewestAcross = 1;
    int fewestDown = 1;
    // The camera's angle the fit was made at, as read (degrees).
    Extended cameraAngle = 0;
};
// The panels overlap by `overlapPercent` of a panel, 0 to 90; the camera's angle reads
// within a turn either way.
inline constexpr long double defaultOverlapPercent = 20.0L;
inline constexpr long double largestOverlapPercent = 90.0L;
inline constexpr long double largestCameraAngle = 360.0L;
// A disc fits when it spans no more than the short side, whatever the camera's turn;
// otherwise it needs a mosaic, whose columns and rows the camera's angle orders.
ObjectFit objectFit(Extended objectArcseconds, Extended frameWidthDegrees,
                    Extended frameHeightDegrees,
                    Extended overlapPercent = Extended(defaultOverlapPercent),
                    Extended cameraAngleDegrees = Extended(0.0L));
// An ellipse of its axes (arcseconds) at its position angle, in the frame turned to the
// camera's angle (-360 to 360: the position angle of the image's up, north through east):
// it fits as it is (or only along the diagonal), once the camera turns by a number of
// degrees, or needs a mosaic, with the angle that needs the fewest panels.
ObjectFit shapedObjectFit(Extended majorArcseconds, Extended minorArcseconds,
                          Extended positionAngleDegrees, Extended frameWidthDegrees,
                          Extended frameHeightDegrees, Extended cameraAngleDegrees,
                          Extended overlapPercent);
// The fewest panels of side `frame` that cover `size`, in one direction.
int mosaicPanels(Extended size, Extended frame,
                 Extended overlapPercent = Extended(defaultOverlapPercent));
// The overlap as a share of a panel; throws Failure outside 0 to 90 %.
long double overlapShare(Extended overlapPercent);

} // namespace calc::framing
