// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's own start-up, ended at the first activation's recalculation: the
// same entry steps as the program, against a settings file in a fresh folder, or
// against the settings file named on the command line (read, never written).
#include "Unit1.h"
#include "art/art.h"
#include "art/picturestyle.h"
#include "startupprobe.h"
#include "window/language.h"

#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    QApplication::setWindowIcon(art::programIcon());
    art::installPictureStyle();
    language::install(language::forUser());
    QTemporaryDir dir;
    const QStringList arguments = QCoreApplication::arguments();
    const QString path =
        arguments.size() > 1 ? arguments.at(1) : dir.filePath(QStringLiteral("vistaplan.ini"));
    TForm1 form([path] { return presets::SettingsLocation{path, QStringLiteral("vistaplan")}; });
    QObject::connect(&form, &TForm1::recalculated, &app, finishStartupProbe,
                     Qt::SingleShotConnection);
    form.show();
    return QApplication::exec();
}
