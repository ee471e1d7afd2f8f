// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Unit1.h"
#include "art/art.h"
#include "art/picturestyle.h"
#include "exchange/presetexchangeui.h" // completes the type exchange() returns
#include "regionalsettings/regionalsettings.h"
#include "window/language.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    QApplication::setWindowIcon(art::programIcon());
    art::installPictureStyle();
    language::install(language::forUser());
    regional::followRegionalSettings();
    TForm1 Form1;
    // A first start, with no settings file yet, offers the starter set once.
    Form1.exchange().offerStarterSetAtFirstStart();
    Form1.show();
    return QApplication::exec();
}
