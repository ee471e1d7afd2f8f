// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The POSIX side of the settings file's system calls (see nativefile.h).
#include "presets/ini/nativefile.h"

#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace presets::native {
namespace {

thread_local Failure failure = Failure::None;
thread_local WriteFault writeFault = WriteFault::Other;

Failure failureOf(int error) {
    switch (error) {
    case ENOENT:
    case ENOTDIR:
        return Failure::Missing;
    case EEXIST:
        return Failure::Exists;
    case EACCES:
    case EPERM:
    case EROFS:
        return Failure::Refused;
    case EWOULDBLOCK:
        return Failure::Busy;
    default:
        return Failure::Other;
    }
}

// Records errno as the thread's last failure; returns false for the caller to return.
bool failed() {
    failure = failureOf(errno);
    writeFault = writeFaultOf(SystemError(errno));
    return false;
}

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

int fdOf(std::intptr_t handle) {
    return int(handle);
}

PathStatus statusOf(const struct stat &s) {
    PathStatus status;
    status.kind = S_ISREG(s.st_mode)   ? PathStatus::Kind::File
                  : S_ISDIR(s.st_mode) ? PathStatus::Kind::Folder
                                       : PathStatus::Kind::Other;
    // Read from the mode itself: access() says "writable" to root whatever the mode.
    status.readOnly = (s.st_mode & S_IWUSR) == 0;
    status.size = std::int64_t(s.st_size);
    status.modifiedSeconds = std::int64_t(s.st_mtime);
    status.id = {std::uint64_t(s.st_dev), std::uint64_t(s.st_ino)};
    status.owner = s.st_uid;
    status.group = s.st_gid;
    status.permissions = s.st_mode & 07777;
    return status;
}

} // namespace

Failure lastFailure() {
    return failure;
}

WriteFault writeFaultOf(SystemError error) {
    switch (error) {
    case ENOSPC:
        return WriteFault::DiskFull;
    case EDQUOT:
        return WriteFault::QuotaExceeded;
    case EROFS:
        return WriteFault::ReadOnlyFileSystem;
    default:
        return WriteFault::Other;
    }
}

WriteFault lastWriteFault() {
    return writeFault;
}

PathStatus pathStatus(const QString &path, bool followLinks) {
    struct stat s {};
    const QByteArray name = encoded(path);
    if ((followLinks ? ::stat(name.constData(), &s) : ::lstat(name.constData(), &s)) != 0) {
        failed();
        return {};
    }
    return statusOf(s);
}

File::File(const QString &path, Mode mode) {
    int flags = O_CLOEXEC;
    switch (mode) {
    case Mode::Read:
        // Not blocking: the path may have become something else than a file meanwhile.
        flags |= O_RDONLY | O_NONBLOCK;
        break;
    case Mode::Write:
        flags |= O_WRONLY | O_NOFOLLOW | O_NONBLOCK;
        break;
    case Mode::CreateNew:
        flags |= O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW;
        break;
    case Mode::OpenAlways:
        flags |= O_RDWR | O_CREAT | O_NOFOLLOW;
        break;
    }
    // A new file takes the mode the umask gives any new file.
    m_handle = ::open(encoded(path).constData(), flags, 0666);
    if (m_handle < 0)
        failed();
}

void File::closeHandle(std::intptr_t handle) {
    ::close(fdOf(handle));
}

bool File::status(PathStatus *status) const {
    struct stat s {};
    if (::fstat(fdOf(m_handle), &s) != 0)
        return failed();
    *status = statusOf(s);
    return true;
}

std::int64_t File::readAt(std::int64_t offset, char *data, std::int64_t size) const {
    for (;;) {
        const ssize_t result = ::pread(fdOf(m_handle), data, std::size_t(size), off_t(offset));
        if (result >= 0)
            return result;
        if (errno != EINTR) {
            failed();
            return -1;
        }
    }
}

std::int64_t File::writeAt(std::int64_t offset, const char *data, std::int64_t size) {
    for (;;) {
        const ssize_t result = ::pwrite(fdOf(m_handle), data, std::size_t(size), off_t(offset));
        if (result > 0)
            return result;
        if (result == 0) {
            failure = Failure::Other;
            writeFault = WriteFault::Other;
            return 0;
        }
        if (errno != EINTR) {
            failed();
            return -1;
        }
    }
}

bool File::truncate(std::int64_t size) {
    return ::ftruncate(fdOf(m_handle), off_t(size)) == 0 || failed();
}

bool File::flush() {
    return ::fsync(fdOf(m_handle)) == 0 || failed();
}

File::Lock File::tryLock(bool exclusive) {
    for (;;) {
        if (::flock(fdOf(m_handle), (exclusive ? LOCK_EX : LOCK_SH) | LOCK_NB) == 0)
            return Lock::Taken;
        if (errno != EINTR) {
            failed();
            return errno == EWOULDBLOCK ? Lock::Busy : Lock::Unsupported;
        }
    }
}

File::Kept File::keepOwnership(const PathStatus &old) {
    PathStatus now;
    if (!status(&now))
        return Kept::Nothing;
    // A change of owner clears the set-id bits: the mode is given after it.
    if ((now.owner != old.owner || now.group != old.group) &&
        ::fchown(fdOf(m_handle), old.owner, old.group) != 0) {
        const bool ownFile = now.owner == old.owner && errno == EPERM;
        failed();
        return ownFile ? Kept::AllButGroup : Kept::Nothing;
    }
    return ::fchmod(fdOf(m_handle), old.permissions) == 0 || failed() ? Kept::All : Kept::Nothing;
}

bool File::close() {
    const int fd = fdOf(m_handle);
    m_handle = -1;
    return ::close(fd) == 0 || failed();
}

bool replaceFile(const QString &from, const QString &to) {
    return ::rename(encoded(from).constData(), encoded(to).constData()) == 0 || failed();
}

bool removeFile(const QString &path) {
    return ::unlink(encoded(path).constData()) == 0 || failed();
}

bool removeFolder(const QString &path) {
    return ::rmdir(encoded(path).constData()) == 0 || failed();
}

void flushFolder(const QString &folder) {
    // A folder that cannot be flushed changes nothing for the file's contents.
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

bool isWritableFolder(const QString &folder) {
    const QByteArray name = encoded(folder);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    // access() knows ACLs and read-only mounts; but root passes every access() test,
    // so for root a folder counts as writable only when its mode has a write bit.
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return false;
    return ::geteuid() != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

QString ownerName(const QString &path) {
    struct stat status {};
    if (::lstat(encoded(path).constData(), &status) != 0)
        return QString();
    if (const passwd *entry = ::getpwuid(status.st_uid))
        return QString::fromLocal8Bit(entry->pw_name);
    return QString::number(status.st_uid);
}

bool isProcessGone(std::int64_t pid) {
    return ::kill(pid_t(pid), 0) != 0 && errno == ESRCH;
}

QString userSettingsFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation);
}

QStringList installFolders() {
    return QString::fromUtf8(VISTAPLAN_INSTALL_FOLDERS).split(u':', Qt::SkipEmptyParts);
}

} // namespace presets::native
