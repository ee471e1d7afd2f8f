// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// Whole-file helpers for tests working in a temporary folder.
QByteArray readBytes(const QString &path);
void writeBytes(const QString &path, const QByteArray &bytes);
// Every entry of the folder but "." and "..", hidden ones too.
QStringList folderEntries(const QString &folder);

// Limits the size of any file this process writes, for the time it lives, so that
// a write fails as on a full disk (root ignores permissions, not this limit).
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes);
    ~FileSizeLimit();
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

private:
    qint64 m_previous = 0;
};

// Runs work in a child process in which the folder is a file system of its own, of
// `bytes` bytes (a tmpfs mounted in a private mount namespace): a write there that
// needs more fails as on a full disk, with ENOSPC. Returns what work returned, or
// nothing when the system lets no process make such a namespace (the test skips).
std::optional<QString> onSmallDisk(const QString &folder, qint64 bytes,
                                   const std::function<QString()> &work);
