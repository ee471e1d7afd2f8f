// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/ephemeris.h"

#include <QList>
#include <QString>

namespace sky {

// The body's name in the interface's language ("Saturne" in French).
QString bodyName(Body body);

// The bodies whose name, in the interface's language or in English, begins with the
// query, as the catalogue's search keys compare ("jup", "Vénus", "venus").
QList<Body> bodiesNamed(QStringView query);

} // namespace sky
