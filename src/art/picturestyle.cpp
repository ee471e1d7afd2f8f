// SPDX-FileCopyrightText: 2026 The Vistaplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "art/picturestyle.h"

#include "art/art.h"

#include <QApplication>

namespace art {

QIcon PictureStyle::standardIcon(StandardPixmap icon, const QStyleOption *option,
                                 const QWidget *widget) const {
    switch (icon) {
    case SP_MessageBoxCritical:
        return errorMark();
    case SP_MessageBoxInformation:
        return QIcon(informationMark());
    case SP_MessageBoxQuestion:
        return QIcon(questionMark());
    default:
        return QProxyStyle::standardIcon(icon, option, widget);
    }
}

void installPictureStyle() {
    QApplication::setStyle(new PictureStyle);
}

} // namespace art
