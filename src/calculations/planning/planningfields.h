// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldaccess.h"
#include "calculations/planning/planningfigures.h"

namespace calc::planning {

// The planning figures' operands as the window's fields hold them once the telescope
// and sensor blocks have run: the focal length and the object's apparent size are then
// those blocks' results in the modes where they compute them.
PlanningInputs planningInputs(const FieldAccess &fields);

} // namespace calc::planning
