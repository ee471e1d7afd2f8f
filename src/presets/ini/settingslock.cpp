// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/settingslock.h"

#include "presets/ini/filestorage.h"
#include "presets/ini/nativefile.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>

#include <chrono>
#include <ctime>
#include <thread>

namespace presets {
namespace {

using namespace std::chrono_literals;
using native::PathStatus;

// A use of the file (read, change, rewrite) takes well under a second even for a
// file of a hundred thousand presets; a lock older than this was left behind.
constexpr auto staleAfter = 10s;
// Between two tries to take a lock held by another process.
constexpr auto retryAfter = 50ms;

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

#ifndef Q_OS_WIN
// Whether the lock at path, as status describes it, was left behind: its process
// (QLockFile writes its number, its program and its host, a line each) is gone, or it
// is older than any use of the file. Anything else than a file is no lock this
// program made.
bool isLeftBehind(const QString &path, const PathStatus &status) {
    if (status.kind != PathStatus::Kind::File)
        return true;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const QList<QByteArray> lines = file.read(4096).split('\n');
        bool isNumber = false;
        const qint64 pid = lines.value(0).toLongLong(&isNumber);
        const QByteArray host = lines.value(2);
        const bool here = host.isEmpty() || host == QSysInfo::machineHostName().toUtf8();
        if (isNumber && pid > 0 && here && native::isProcessGone(pid))
            return true;
    }
    const auto age = std::chrono::seconds(std::time(nullptr) - status.modifiedSeconds);
    return age > staleAfter || age < -staleAfter;
}
#endif

} // namespace

SettingsLock::SettingsLock(const QString &settingsPath) {
    const QString target = QFileInfo(resolvedFilePath(settingsPath)).absoluteFilePath();
    if (take(target + QStringLiteral(".lock")) || m_timedOut || m_leftLock)
        return;
    // This user may not make the lock beside the file.
    if (const QString inRuntimeFolder = runtimeLockPath(target); !inRuntimeFolder.isEmpty())
        take(inRuntimeFolder);
}

#ifdef Q_OS_WIN

// Windows ends the locks of a process that ends, however it ends: the lock is the lock
// file locked (LockFileEx), never a file made and removed, and it stays beside the
// settings file. Removed, a file that another copy holds open to wait for it would let
// a third copy lock a new file of the same name. (QLockFile, besides, keeps the file it
// could not write on a full disk open, which no later save would get past.)
bool SettingsLock::take(const QString &lockPath) {
    using native::File;
    File file(lockPath, File::Mode::OpenAlways);
    if (!file.isOpen())
        file = File(lockPath, File::Mode::Read); // another user's: it locks all the same
    if (!file.isOpen())
        return false;
    const QDeadlineTimer deadline(lockWait());
    for (;;) {
        const File::Lock lock = file.tryLock(true);
        if (lock == File::Lock::Taken) {
            m_lockedFile = std::make_unique<File>(std::move(file));
            return true;
        }
        if (lock == File::Lock::Unsupported)
            return false;
        if (deadline.hasExpired()) {
            m_timedOut = true;
            return false;
        }
        std::this_thread::sleep_for(retryAfter);
    }
}

#else

bool SettingsLock::take(const QString &lockPath) {
    auto lock = std::make_unique<QLockFile>(lockPath);
    lock->setStaleLockTime(staleAfter);
    const QDeadlineTimer deadline(lockWait());
    for (;;) {
        if (!clearLeftLock(lockPath))
            return false;
        if (lock->tryLock(0ms)) {
            m_lock = std::move(lock);
            return true;
        }
        if (lock->error() != QLockFile::LockFailedError)
            return false;
        if (deadline.hasExpired()) {
            m_timedOut = true;
            return false;
        }
        std::this_thread::sleep_for(retryAfter);
    }
}

bool SettingsLock::clearLeftLock(const QString &lockPath) {
    const PathStatus found = native::pathStatus(lockPath, false);
    if (found.kind == PathStatus::Kind::Missing)
        return true;
    // A lock file this user may write, QLockFile takes over by itself when it is
    // stale, and waits for when it is not (on Windows, its holder shares it for
    // reading only, so it is waited for too).
    if (found.kind == PathStatus::Kind::File &&
        native::File(lockPath, native::File::Mode::Write).isOpen())
        return true;
    if (!isLeftBehind(lockPath, found))
        return true; // held: waited for
    // QLockFile's own guard against two processes removing one lock at once.
    QLockFile removing(lockPath + QStringLiteral(".rmlock"));
    if (!removing.tryLock(0ms) && removing.error() == QLockFile::LockFailedError)
        return true; // another process is removing it
    const PathStatus now = native::pathStatus(lockPath, false);
    if (now.kind == PathStatus::Kind::Missing || now.id != found.id)
        return true; // gone meanwhile
    const bool removed = now.kind == PathStatus::Kind::Folder ? native::removeFolder(lockPath)
                                                              : native::removeFile(lockPath);
    // Gone meanwhile, or held open by a running copy (Windows removes no file that
    // is open): nothing left behind.
    if (removed || native::lastFailure() == native::Failure::Missing ||
        native::lastFailure() == native::Failure::Busy)
        return true;
    m_leftLock = LeftLock{QDir::toNativeSeparators(lockPath), native::ownerName(lockPath)};
    return false;
}

#endif

SettingsLock::~SettingsLock() = default;

} // namespace presets
