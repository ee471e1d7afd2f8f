// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/planning/framing.h"

#include <QString>

namespace calc::planning {

// The framing picture's sizes and the same scene in words, as the planning figures
// give them.
struct FramingPicture {
    FramingSizes sizes;
    QString description;
};

} // namespace calc::planning
