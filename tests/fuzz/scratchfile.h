// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDir>
#include <QString>
#include <QTemporaryDir>

// The file a fuzz target writes each input to, in a folder of its own that lives as
// long as the process: on a memory file system when there is one, since every input
// is written, flushed and renamed.
inline const QString &scratchFile(const QString &name) {
    static const QTemporaryDir dir(QDir(QStringLiteral("/dev/shm")).exists()
                                       ? QStringLiteral("/dev/shm/vistaplan-fuzz-XXXXXX")
                                       : QDir::tempPath() +
                                             QStringLiteral("/vistaplan-fuzz-XXXXXX"));
    static const QString path = dir.filePath(name);
    return path;
}
