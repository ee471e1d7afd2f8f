// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>

namespace about {

inline constexpr int bannerWidth = 411;
inline constexpr int bannerHeight = 77;

// The About window's banner: a night sky with a few stars, painted the same
// way every time (24-bit colour).
QImage paintBanner();

} // namespace about
