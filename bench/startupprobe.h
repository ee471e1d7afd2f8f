// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <chrono>

// Ends a start-up probe: prints the resident memory and the wall clock now (seconds
// since the epoch, the clock of bash's EPOCHREALTIME), and leaves the event loop. A
// caller that notes the clock when it starts the probe has the time to this point
// apart from the closing and the exit that follow.
inline void finishStartupProbe() {
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    QTextStream(stdout)
        << "Ready: "
        << QString::number(
               double(std::chrono::duration_cast<std::chrono::microseconds>(now).count()) / 1e6,
               'f', 6)
        << Qt::endl;
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                QTextStream(stdout) << line.simplified() << Qt::endl;
    }
    QCoreApplication::quit();
}
