// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every constant is a long double literal: a plain double literal would carry the
// double's rounding into the extended arithmetic and change the last printed digits.
namespace calc::constants {

inline constexpr long double resolvingPowerFactor = 120.0L;           // arcseconds x millimetres
inline constexpr long double minimumMagnificationPerMm = 1.0L / 6.0L; // a product, not a division
inline constexpr long double maximumMagnificationPerMm = 2.5L;
inline constexpr long double mediumMagnificationShare = 0.5L;
inline constexpr long double millimetresPerMicrometre = 0.001L;
inline constexpr long double degreesPerRadian = 57.29577951308232L;
inline constexpr long double arcsecondsPerDegreeStep = 60.0L; // applied twice
inline constexpr long double astronomicalUnitsPerLightYear = 63250.0L;
inline constexpr long double astronomicalUnitsPerKm = 6.684587153547039e-09L;

} // namespace calc::constants
