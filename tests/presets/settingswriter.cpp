// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// A second running copy of the program, as the locking tests need one:
//   settingswriter <settings file> <section prefix> <count>
//     waits for a line on its input, then saves <count> presets one after the other,
//     each through its own use of the settings file, as the save button does;
//   settingswriter --hold <settings file>
//     takes the file's lock, says "locked" and keeps it until it is ended;
//   settingswriter --flock <file> <seconds>
//     locks the file itself as another program may (flock, LockFileEx), says
//     "locked", keeps it for that many seconds and ends;
//   settingswriter --killed-saving <settings file>
//     on Linux, starts saving a long preset and is killed half-way by a limit on file
//     sizes (SIGXFSZ), as a save killed from outside would be; on Windows, says
//     "saving" and saves ever new long presets until it is killed from outside
//     (taskkill /F), which finds it in the middle of one.
#include "presets/ini/nativefile.h"
#include "presets/ini/settingsfile.h"
#include "presets/ini/settingslock.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>
#include <QThread>

#include <cstdio>

#ifndef Q_OS_WIN
#include <csignal>
#include <sys/resource.h>
#endif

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

int lockFile(const QString &path, int seconds) {
    using presets::native::File;
    File file(path, File::Mode::Read);
    if (!file.isOpen())
        return 1;
    File::Lock lock;
    while ((lock = file.tryLock(true)) == File::Lock::Busy)
        QThread::msleep(10);
    if (lock != File::Lock::Taken)
        return 1;
    QTextStream(stdout) << "locked" << Qt::endl;
    QThread::sleep(unsigned(seconds));
    return 0;
}

#ifdef Q_OS_WIN
int dieSaving(const QString &path) {
    QTextStream(stdout) << "saving" << Qt::endl;
    for (int round = 0;; ++round) {
        presets::SettingsFile file(path);
        file.writeText(QStringLiteral("T_Long"), QStringLiteral("Diametre"),
                       QString(4 * 1024 * 1024, QChar(u'0' + round % 10)));
        file.commit();
    }
}
#else
int dieSaving(const QString &path) {
    // The signal's own action ends the process, without a core file.
    std::signal(SIGXFSZ, SIG_DFL);
    const rlimit noCore{0, 0};
    ::setrlimit(RLIMIT_CORE, &noCore);
    const rlimit smallFiles{4096, 4096};
    ::setrlimit(RLIMIT_FSIZE, &smallFiles);
    presets::SettingsFile file(path);
    file.writeText(QStringLiteral("T_Long"), QStringLiteral("Diametre"), QString(60000, u'9'));
    file.commit();
    return 0; // not reached: the new file outgrows the limit
}
#endif

} // namespace

int main(int argc, char **argv) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--hold"))
        return hold(arguments.at(2));
    if (arguments.size() == 4 && arguments.at(1) == QStringLiteral("--flock"))
        return lockFile(arguments.at(2), arguments.at(3).toInt());
    if (arguments.size() == 3 && arguments.at(1) == QStringLiteral("--killed-saving"))
        return dieSaving(arguments.at(2));
    if (arguments.size() == 4)
        return save(arguments.at(1), arguments.at(2), arguments.at(3).toInt());
    QTextStream(stderr) << "usage: settingswriter <file> <prefix> <count> | --hold <file> | "
                           "--flock <file> <seconds> | --killed-saving <file>"
                        << Qt::endl;
    return 2;
}
