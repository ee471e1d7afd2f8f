// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

namespace presets {

// The file a settings path names: a symbolic link is followed to the file it points
// to, which need not exist yet.
QString resolvedFilePath(const QString &path);

enum class ReadStatus { Missing, Read, Failed };

// Reads a whole file into *bytes. Missing when no regular file is there (nothing, a
// folder, a dangling link); Failed when a file is there that cannot be opened, or
// that cannot be read to its end (a read error, or fewer bytes than its size). Holds
// a shared lock of the file (flock) while it reads, so that a rewrite in place by
// another process is never read half done; a rename needs no waiting for.
ReadStatus readWholeFile(const QString &path, QByteArray *bytes);

// Replaces the contents of the file at path (made when missing) with bytes, checking
// every step; false when any fails. previous is what the file holds now.
//
// Where the folder lets a file be made, a new file is written beside the old one,
// given the old one's owner, group and mode, flushed to disk and renamed over it, so
// that a failure at any point leaves the old file whole; when the owner or group
// cannot be kept (another user's file), nothing is written. Where only the file
// itself may be written, it is rewritten in place, under an exclusive lock of the
// file, and flushed to disk; a write that fails half-way puts the previous bytes back.
bool writeWholeFile(const QString &path, const QByteArray &bytes, const QByteArray &previous);

} // namespace presets
