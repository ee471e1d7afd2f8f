// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts as the program does (the interface language from the environment), builds the
// main window on a settings file of its own, shows it, and prints what a user would
// read: the language, a caption, the number locale's decimal separator and the mark of
// the cell size field, one "name=value" a line.
#include "Unit1.h"
#include "window/language.h"

#include <QApplication>
#include <QLineEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

int main(int argc, char *argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vistaplan"));
    const language::Language chosen = language::forUser();
    if (!language::install(chosen))
        return 2;
    QTemporaryDir dir;
    if (!dir.isValid())
        return 3;
    TForm1 form([path = dir.filePath(QStringLiteral("vistaplan.ini"))] {
        return presets::SettingsLocation{path, QStringLiteral("vistaplan")};
    });
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 4;
    const auto *pages = form.findChild<QTabWidget *>(QStringLiteral("PageControl2"));
    const QLineEdit *cellWidth = form.fields().edit(calc::in::cellWidth);
    const QString lines =
        QStringLiteral("language=%1\ntelescopePage=%2\ndecimal=%3\ncellWidthMark=%4\n")
            .arg(language::code(chosen), pages->tabText(0), QLocale().decimalPoint(),
                 cellWidth->toolTip());
    std::fputs(lines.toUtf8().constData(), stdout);
    return 0;
}
