// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "sky/nightevents.h"

// M31 from a site at 45° N, above 30°, behind a horizon profile, in mid-October.
inline sky::NightRequest typicalNight() {
    sky::NightRequest request;
    request.site = {45.0, 5.0, 300};
    request.zone = QTimeZone(QByteArrayLiteral("Europe/Paris"));
    request.date = QDate(2026, 10, 15);
    request.target = sky::Target::fixed(10.684708, 41.268750);
    request.minimumAltitude = 30;
    request.horizon = sky::HorizonProfile{{{0, 5}, {90, 12}, {180, 8}, {270, 20}}};
    return request;
}
