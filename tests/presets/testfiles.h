// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTest>

#include <functional>
#include <optional>

// Whole-file helpers for tests working in a temporary folder.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Every entry of the folder but "." and "..", hidden ones too.
QStringList folderEntries(const QString &folder);

// The files a settings file's folder holds after a save: the file, and on Windows
// its lock file, which stays (see SettingsLock).
QStringList settingsFileAndLock(const QString &fileName);

// Makes writes fail as on a full disk, for the time it lives (root ignores
// permissions, not this). On Linux, by a limit on the size of any file this process
// writes. On Windows, which has no such limit, by filling the volume of the temporary
// folder until only that many bytes are free: scripts/test-windows.sh gives the
// folder a small file system of its own and runs these tests alone.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // False on Windows when the temporary folder's volume is too large to fill.
    static bool available();
    // What a failed write says of the cause: nothing on Linux, where a size limit is no
    // cause the system names; on Windows, the full disk it is.
    static QString causeSaid();

private:
#ifdef Q_OS_WIN
    QString m_filler;
#else
    qint64 m_previous = 0;
#endif
};

#define SKIP_WITHOUT_FILE_SIZE_LIMIT()                                                             \
    do {                                                                                           \
        if (!FileSizeLimit::available())                                                           \
            QSKIP("no full disk can be made here: the temporary folder's volume is large");        \
    } while (false)

#ifndef Q_OS_WIN
// Runs work in a child process in which the folder is a file system of its own, of
// `bytes` bytes (a tmpfs mounted in a private mount namespace): a write there that
// needs more fails as on a full disk, with ENOSPC. Returns what work returned, or
// nothing when the system lets no process make such a namespace (the test skips).
std::optional<QString> onSmallDisk(const QString &folder, qint64 bytes,
                                   const std::function<QString()> &work);
// Within onSmallDisk's work: makes its file system read-only, as a disk mounted so; a
// write there fails with EROFS.
bool remountReadOnly(const QString &folder);
#endif
