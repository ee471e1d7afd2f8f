#pragma once

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

// Ends a start-up probe: prints the resident memory now and leaves the event loop.
// The time to this point is taken from outside, over the whole process.
inline void finishStartupProbe() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (status.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : status.readAll().split('\n'))
            if (line.startsWith("VmRSS:"))
                QTextStream(stdout) << line.simplified() << Qt::endl;
    }
    QCoreApplication::quit();
}
