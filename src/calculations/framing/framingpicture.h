// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/framing/framinggeometry.h"

#include <QString>

namespace calc::framing {

// The framing picture's sizes and the same scene in words, as the framing figures
// give them.
struct FramingPicture {
    FramingSizes sizes;
    QString description;
};

} // namespace calc::framing
