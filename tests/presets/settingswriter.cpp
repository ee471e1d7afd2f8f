// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// A second running copy of the program, as the locking tests need one:
//   settingswriter <settings file> <section prefix> <count>
//     waits for a line on its input, then saves <count> presets one after the other,
//     each through its own use of the settings file, as the save button does;
//   settingswriter --hold <settings file>
//     takes the file's lock, says "locked" and keeps it until it is ended.
#include "presets/ini/settingsfile.h"
#include "presets/ini/settingslock.h"

#include <QCoreApplication>
#include <QTextStream>
#include <QThread>

#include <cstdio>

namespace {

int save(const QString &path, const QString &prefix, int count) {
    std::getchar();
    try {
        for (int i = 0; i < count; ++i) {
            presets::SettingsFile file(path);
            const QString section = prefix + QString::number(i);
            file.eraseSection(section);
            file.writeText(section, QStringLiteral("Diametre"), QString::number(i));
            file.writeText(section, QStringLiteral("Occulaire"), prefix);
            file.commit();
        }
    } catch (const presets::SettingsError &error) {
        QTextStream(stderr) << error.message() << Qt::endl;
        return 1;
    }
    return 0;
}

int hold(const QString &path) {
    const presets::SettingsLock lock(path);
    QTextStream(stdout) << "locked" << Qt::endl;
    for (;;)
        QThread::sleep(1);
}

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--hold"))
        return hold(arguments.at(2));
    if (arguments.size() == 4)
        return save(arguments.at(1), arguments.at(2), arguments.at(3).toInt());
    QTextStream(stderr) << "usage: settingswriter <file> <prefix> <count> | --hold <file>"
                        << Qt::endl;
    return 2;
}
