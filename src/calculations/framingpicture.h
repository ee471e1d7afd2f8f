#pragma once

#include "framing.h"

#include <QString>

namespace calc::planning {

// The framing picture's sizes and the same scene in words, as the planning figures
// give them.
struct FramingPicture {
    FramingSizes sizes;
    QString description;
};

} // namespace calc::planning
