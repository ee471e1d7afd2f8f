// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "planning/catalogueobject.h"

#include "calculations/numbertext.h"
#include "sky/coordinatetext.h"

#include <cmath>

QString arcsecondsText(double arcminutes, const calc::Separators &separators) {
    if (std::isnan(arcminutes) || arcminutes <= 0)
        return QString();
    const long double tenths = std::round(static_cast<long double>(arcminutes) * 600.0L);
    QString text = calc::formatFixed(tenths / 10.0L, 1, separators);
    text.remove(separators.thousands);
    if (text.endsWith(QString(separators.decimal) + u'0'))
        text.chop(2);
    return text;
}

void fillFromCatalogue(presets::PresetWindow &window, const sky::DeepSkyObject &object,
                       const calc::Separators &separators) {
    namespace in = calc::in;
    window.setText(in::catalogueName, object.label());
    window.setText(in::rightAscension, sky::rightAscensionText(object.position.ra));
    window.setText(in::declination, sky::declinationText(object.position.dec));
    const bool elongated =
        !std::isnan(object.minorAxis) && !std::isnan(object.positionAngle) && object.minorAxis > 0;
    window.setText(in::minorAxis,
                   elongated ? arcsecondsText(object.minorAxis, separators) : QString());
    window.setText(in::positionAngle,
                   elongated ? calc::formatGeneral(object.positionAngle, separators) : QString());
    window.setChecked(calc::mode::apparentSizeEntered, true);
    window.setObjectMode(1);
    const QString size = arcsecondsText(object.majorAxis, separators);
    if (!size.isEmpty())
        window.setText(calc::io::apparentSize, size);
}
