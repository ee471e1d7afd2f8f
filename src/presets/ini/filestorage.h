// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/writefault.h"

#include <QByteArray>
#include <QString>

#include <chrono>

namespace presets {

// How long a use of the file waits for another process: for the settings lock before
// a save (SettingsLock), for a lock of the file itself before a read or a rewrite in
// place. Long enough for a lock left behind to become stale.
std::chrono::milliseconds lockWait();
// Tests shorten the wait; the program keeps the default of 15 s.
void setLockWait(std::chrono::milliseconds wait);

// The file a settings path names: a symbolic link is followed to the file it points
// to, which need not exist yet.
QString resolvedFilePath(const QString &path);

// ReadWhileLocked: read, but without the shared lock, which another process held
// for the whole wait (lockWait): the bytes may be a rewrite half done.
enum class ReadStatus { Missing, Read, ReadWhileLocked, Failed };

// Reads a whole file into *bytes. Missing when no regular file is there (nothing, a
// folder, a dangling link); Failed when a file is there that cannot be opened, or
// that cannot be read to its end (a read error, or fewer bytes than its size). Holds
// a shared lock of the file (flock) while it reads, so that a rewrite in place by
// another process is never read half done; a rename needs no waiting for. A file
// that holds the bytes known is compared with them, not copied: *bytes then shares
// known's.
ReadStatus readWholeFile(const QString &path, QByteArray *bytes, const QByteArray &known = {});

// Replaces the contents of the file at path (made when missing) with bytes, checking
// every step; false when any fails, with the cause of the first step that failed in
// *fault when given. previous is what the file holds now.
//
// Where the folder lets a file be made, a new file is written beside the old one,
// given the old one's owner, group and mode, flushed to disk and renamed over it, so
// that a failure at any point leaves the old file whole; when the owner or group
// cannot be kept (another user's file), nothing is written; when only the group
// cannot be kept (the user's own file, of a group the user is not in), the file is
// rewritten in place. Where only the file itself may be written, it is rewritten in
// place, under an exclusive lock of the file (waited for no longer than lockWait),
// and flushed to disk; a write that fails half-way puts the previous bytes back.
//
// After a rewrite, the temporaries that killed saves of this file left beside it are
// removed (see removeStaleTemporaries).
bool writeWholeFile(const QString &path, const QByteArray &bytes, const QByteArray &previous,
                    WriteFault *fault = nullptr);

// Removes the files a save of the file at path writes first and renames over it
// ("<name>.XXXXXX") that a save killed meanwhile left: those older than a minute that
// no running save holds (a save holds its temporary locked until it is renamed).
void removeStaleTemporaries(const QString &path);

} // namespace presets
