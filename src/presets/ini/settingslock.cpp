// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/settingslock.h"

#include "presets/ini/filestorage.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <chrono>

namespace presets {
namespace {

using namespace std::chrono_literals;

// A use of the file (read, change, rewrite) takes well under a second even for a
// file of a hundred thousand presets; a lock older than this was left behind.
constexpr auto staleAfter = 10s;
// Long enough for a lock left behind to become stale.
constexpr auto longestWait = 15s;

// The lock in the user's runtime folder, named after the settings file's path so
// that every copy of the program finds the same one.
QString runtimeLockPath(const QString &target) {
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty())
        return QString();
    const QByteArray digest =
        QCryptographicHash::hash(QFile::encodeName(target), QCryptographicHash::Sha1).toHex();
    return QDir(folder).filePath(QFileInfo(target).fileName() + u'-' +
                                 QString::fromLatin1(digest.left(16)) + QStringLiteral(".lock"));
}

} // namespace

SettingsLock::SettingsLock(const QString &settingsPath) {
    const QString target = QFileInfo(resolvedFilePath(settingsPath)).absoluteFilePath();
    if (take(target + QStringLiteral(".lock")) || m_timedOut)
        return;
    // This user may not make the lock beside the file.
    if (const QString inRuntimeFolder = runtimeLockPath(target); !inRuntimeFolder.isEmpty())
        take(inRuntimeFolder);
}

bool SettingsLock::take(const QString &lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(staleAfter);
    if (lock->tryLock(longestWait)) {
        m_lock = std::move(lock);
        return true;
    }
    m_timedOut = lock->error() == QLockFile::LockFailedError;
    return false;
}

SettingsLock::~SettingsLock() = default;

} // namespace presets
