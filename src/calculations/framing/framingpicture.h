// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"
#include "sky/skyposition.h"

#include <QString>

namespace calc::framing {

// The framing picture's sizes and the same scene in words, as the framing figures
// give them, and the object's place on the sky (J2000) when its fields give one.
struct FramingPicture {
    FramingSizes sizes;
    QString description;
    std::optional<sky::SkyPosition> place;
};

} // namespace calc::framing
