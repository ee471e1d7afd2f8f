// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "nightreferences.h"
#include "sky/ephemeris.h"

#include <QByteArray>

// What a reference row names: a body of the solar system, or a fixed J2000 place.
inline sky::Target targetOf(const reference::NightRow &row) {
    const QByteArray name(row.object);
    if (name == "Sun")
        return sky::Target::of(sky::Body::Sun);
    if (name == "Moon")
        return sky::Target::of(sky::Body::Moon);
    if (name == "Mars")
        return sky::Target::of(sky::Body::Mars);
    return sky::Target::fixed(row.ra, row.dec);
}
