// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "object/catalogueobject.h"

#include "calculations/numbertext.h"
#include "sky/bodynames.h"
#include "sky/coordinatetext.h"

#include <cmath>

QString typedText(double value, const calc::Separators &separators) {
    const long double tenths = std::round(std::abs(static_cast<long double>(value)) * 10.0L);
    QString text = calc::formatFixed(tenths / 10.0L, 1, separators);
    text.remove(separators.thousands);
    if (text.endsWith(QString(separators.decimal) + u'0'))
        text.chop(2);
    return value < 0 && tenths > 0 ? u'-' + text : text;
}

QString arcsecondsText(double arcminutes, const calc::Separators &separators) {
    if (std::isnan(arcminutes) || arcminutes <= 0)
        return QString();
    return typedText(arcminutes * 60, separators);
}

void fillFromCatalogue(presets::PresetWindow &window, const sky::DeepSkyObject &object,
                       const calc::Separators &separators) {
    namespace in = calc::in;
    // The entry mode first, while no recalculation is due: the writes below then end
    // with one, with the texts one after each write would give.
    window.setChecked(calc::mode::apparentSizeEntered, true);
    window.setText(in::catalogueName, object.label());
    window.setText(in::rightAscension, sky::rightAscensionText(object.position.ra));
    window.setText(in::declination, sky::declinationText(object.position.dec));
    const sky::ObjectShape shape = object.shape();
    window.setText(in::minorAxis, shape.elongated
                                      ? arcsecondsText(shape.ellipse.minorAxis, separators)
                                      : QString());
    window.setText(in::positionAngle,
                   shape.elongated ? calc::formatGeneral(shape.ellipse.positionAngle, separators)
                                   : QString());
    window.setObjectMode(1);
    const QString size = arcsecondsText(shape.ellipse.majorAxis, separators);
    if (!size.isEmpty())
        window.setText(calc::io::apparentSize, size);
}

void fillFromBody(presets::PresetWindow &window, sky::Body body, const sky::Place &place,
                  const calc::Separators &separators) {
    namespace in = calc::in;
    window.setChecked(calc::mode::apparentSizeEntered, true);
    window.setText(in::catalogueName, sky::bodyName(body));
    window.setText(in::rightAscension, sky::rightAscensionText(place.rightAscensionJ2000));
    window.setText(in::declination, sky::declinationText(place.declinationJ2000));
    window.setText(in::minorAxis, QString());
    window.setText(in::positionAngle, QString());
    window.setObjectMode(0);
    window.setText(in::objectDiameterOrDistance, calc::formatGeneral(place.diameterKm, separators));
    window.setText(calc::io::apparentSize,
                   arcsecondsText(place.angularDiameterArcsec / 60, separators));
}
