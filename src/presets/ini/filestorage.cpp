// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/filestorage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <thread>
#include <vector>

namespace presets {
namespace {

using namespace std::chrono_literals;

std::chrono::milliseconds longestWait = 15s;

// A temporary of a killed save is older than this; a running save is far quicker, and
// holds its temporary locked besides.
constexpr time_t staleTemporaryAge = 60;
constexpr int temporarySuffixLength = 6;

QByteArray encoded(const QString &path) {
    return QFile::encodeName(path);
}

bool writeAllAt(int fd, const QByteArray &bytes) {
    qsizetype written = 0;
    while (written < bytes.size()) {
        const ssize_t result = ::pwrite(fd, bytes.constData() + written,
                                        std::size_t(bytes.size() - written), off_t(written));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return false;
        written += result;
    }
    return true;
}

// Takes a lock of the file (flock LOCK_SH or LOCK_EX), waiting for it no longer than
// lockWait(); false when another process held it for the whole wait. A file system
// that knows no such locks is used unlocked, as it always was.
bool lockWithin(int fd, int operation) {
    const QDeadlineTimer deadline(lockWait());
    std::chrono::milliseconds pause = 5ms;
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno == EINTR)
            continue;
        if (errno != EWOULDBLOCK)
            return true;
        if (deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(
            pause, std::chrono::milliseconds(deadline.remainingTime())));
        pause = std::min<std::chrono::milliseconds>(pause * 2, 100ms);
    }
}

bool isTemporaryLetter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9');
}

// Whether name is one that createBeside gives a temporary of the file fileName.
bool isTemporaryName(const QString &name, const QString &fileName) {
    if (name.size() != fileName.size() + 1 + temporarySuffixLength || !name.startsWith(fileName) ||
        name.at(fileName.size()) != u'.')
        return false;
    const QStringView suffix = QStringView(name).right(temporarySuffixLength);
    return std::all_of(suffix.begin(), suffix.end(), isTemporaryLetter);
}

// Makes a new file beside path, open for writing, with the mode the umask gives any
// new file, and locked for as long as it is open (removeStaleTemporaries leaves it
// alone); -1 with errno set when the folder does not allow it.
int createBeside(const QString &path, QString *created) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + u'.';
        for (int i = 0; i < temporarySuffixLength; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        const int fd = ::open(encoded(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            if (fd >= 0)
                ::flock(fd, LOCK_EX | LOCK_NB); // new: nobody else can hold it yet
            *created = name;
            return fd;
        }
    }
    return -1;
}

// Whether the file open at fd holds the bytes known, compared a piece at a time from
// its start: a settings file read again at each event is most often as it was, and
// need not be held twice meanwhile.
bool holdsKnownBytes(int fd, const QByteArray &known) {
    constexpr qsizetype piece = 64 * 1024;
    std::vector<char> buffer(std::size_t(std::min(piece, known.size() + 1)));
    qsizetype compared = 0;
    for (;;) {
        const ssize_t result = ::pread(fd, buffer.data(), buffer.size(), off_t(compared));
        if (result < 0 && errno == EINTR)
            continue;
        if (result <= 0)
            return result == 0 && compared == known.size();
        if (compared + result > known.size() ||
            std::memcmp(buffer.data(), known.constData() + compared, std::size_t(result)) != 0)
            return false;
        compared += result;
    }
}

enum class Kept { All, AllButGroup, Nothing };

// Gives the new file the old one's owner and group (only root or the owner of both
// may; anyone else fails here rather than take another user's file over), then its
// mode: a change of owner clears the set-id bits. AllButGroup: the file is this
// user's own, but of a group this user is not in, which no new file can be given.
Kept keepOwnerAndMode(int fd, const struct stat &old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return Kept::Nothing;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return now.st_uid == old.st_uid && errno == EPERM ? Kept::AllButGroup : Kept::Nothing;
    return ::fchmod(fd, old.st_mode & 07777) == 0 ? Kept::All : Kept::Nothing;
}

// Makes the rename itself last through a power cut; a folder that cannot be
// flushed changes nothing for the file's contents.
void flushFolder(const QString &folder) {
    const int fd = ::open(encoded(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Keeps the error number of the first step that failed (*error is 0 until then): the
// steps after it, which clean up, may set errno again.
void noteFailure(int *error) {
    if (*error == 0)
        *error = errno;
}

bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QByteArray &previous,
                    int *error) {
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        noteFailure(error);
        return false;
    }
    // Readers wait meanwhile (readWholeFile), so none sees the text half written.
    if (!lockWithin(fd, LOCK_EX)) {
        ::close(fd);
        return false;
    }
    bool done = writeAllAt(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0;
    if (!done) {
        noteFailure(error);
        // Cut short (a full disk, a size limit): the previous bytes fit where they
        // were, so they go back.
        writeAllAt(fd, previous);
        ::ftruncate(fd, off_t(previous.size()));
    }
    done = ::fsync(fd) == 0 && done;
    done = ::close(fd) == 0 && done;
    if (!done)
        noteFailure(error);
    return done;
}

bool refusedByPermissions(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

WriteFault writeFaultOf(int error) {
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

std::chrono::milliseconds lockWait() {
    return longestWait;
}

void setLockWait(std::chrono::milliseconds wait) {
    longestWait = wait;
}

QString resolvedFilePath(const QString &path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 64 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

ReadStatus readWholeFile(const QString &path, QByteArray *bytes, const QByteArray &known) {
    bytes->clear();
    struct stat status {};
    if (::stat(encoded(path).constData(), &status) != 0)
        return errno == ENOENT || errno == ENOTDIR ? ReadStatus::Missing : ReadStatus::Failed;
    if (!S_ISREG(status.st_mode))
        return ReadStatus::Missing;
    // Not blocking: the path may have become something else than a file meanwhile.
    const int fd = ::open(encoded(path).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return ReadStatus::Failed;
    bool done = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    // Shared with other readers, not with a rewrite in place.
    const bool locked = lockWithin(fd, LOCK_SH);
    done = done && ::fstat(fd, &status) == 0;
    if (done && !known.isEmpty() && qsizetype(status.st_size) == known.size() &&
        holdsKnownBytes(fd, known)) {
        ::close(fd);
        *bytes = known;
        return locked ? ReadStatus::Read : ReadStatus::ReadWhileLocked;
    }
    qsizetype length = 0;
    if (done) {
        bytes->resize(qsizetype(status.st_size));
        for (;;) {
            if (length == bytes->size())
                bytes->resize(length + 4096); // the file grew meanwhile
            const ssize_t result =
                ::read(fd, bytes->data() + length, std::size_t(bytes->size() - length));
            if (result < 0 && errno == EINTR)
                continue;
            if (result < 0)
                done = false;
            if (result <= 0)
                break;
            length += result;
        }
    }
    ::close(fd);
    bytes->resize(length);
    if (!done || length < qsizetype(status.st_size)) {
        bytes->clear();
        return ReadStatus::Failed;
    }
    return locked ? ReadStatus::Read : ReadStatus::ReadWhileLocked;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, const QByteArray &previous,
                    WriteFault *fault) {
    int error = 0;
    // Every failure returns through here, with the fault of its first failed step.
    const auto failed = [&] {
        if (fault)
            *fault = writeFaultOf(error);
        return false;
    };
    const QString target = resolvedFilePath(path);
    struct stat old {};
    const bool exists = ::stat(encoded(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return failed();
    QString temporary;
    const int fd = createBeside(target, &temporary);
    if (fd < 0) {
        if (exists && refusedByPermissions(errno))
            return rewriteInPlace(target, bytes, previous, &error) || failed();
        noteFailure(&error);
        return failed();
    }
    const Kept kept = exists ? keepOwnerAndMode(fd, old) : Kept::All;
    bool done = kept == Kept::All && writeAllAt(fd, bytes) && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    done = done && ::rename(encoded(temporary).constData(), encoded(target).constData()) == 0;
    if (!done) {
        noteFailure(&error);
        ::unlink(encoded(temporary).constData());
        // The owner stays the same in place, and so does the group.
        if (kept == Kept::AllButGroup && rewriteInPlace(target, bytes, previous, &error)) {
            removeStaleTemporaries(target);
            return true;
        }
        return failed();
    }
    flushFolder(QFileInfo(target).absolutePath());
    removeStaleTemporaries(target);
    return true;
}

void removeStaleTemporaries(const QString &path) {
    const QFileInfo target(resolvedFilePath(path));
    const QString fileName = target.fileName();
    const QDir folder = target.absoluteDir();
    const time_t now = std::time(nullptr);
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isTemporaryName(name, fileName))
            continue;
        const QByteArray file = encoded(folder.filePath(name));
        const int fd = ::open(file.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0)
            continue;
        struct stat opened {};
        struct stat named {};
        // Not a save running now (it holds the lock), and still the file of that name.
        if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) &&
            now - opened.st_mtime > staleTemporaryAge && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(file.constData(), &named) == 0 && named.st_ino == opened.st_ino &&
            named.st_dev == opened.st_dev)
            ::unlink(file.constData());
        ::close(fd);
    }
}

} // namespace presets
