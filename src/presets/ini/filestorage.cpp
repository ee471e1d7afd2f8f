// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/filestorage.h"

#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace presets {
namespace {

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

// Makes a new file beside path, open for writing, with the mode the umask gives any
// new file; -1 with errno set when the folder does not allow it.
int createBeside(const QString &path, QString *created) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + u'.';
        for (int i = 0; i < 6; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        const int fd = ::open(encoded(name).constData(),
                              O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0666);
        if (fd >= 0 || errno != EEXIST) {
            *created = name;
            return fd;
        }
    }
    return -1;
}

// Gives the new file the old one's owner and group (only root or the owner of both
// may; anyone else fails here rather than take another user's file over), then its
// mode: a change of owner clears the set-id bits.
bool keepOwnerAndMode(int fd, const struct stat &old) {
    struct stat now {};
    if (::fstat(fd, &now) != 0)
        return false;
    if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
        ::fchown(fd, old.st_uid, old.st_gid) != 0)
        return false;
    return ::fchmod(fd, old.st_mode & 07777) == 0;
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

bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QByteArray &previous) {
    const int fd = ::open(encoded(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Readers wait meanwhile (readWholeFile), so none sees the text half written.
    ::flock(fd, LOCK_EX);
    bool done = writeAllAt(fd, bytes) && ::ftruncate(fd, off_t(bytes.size())) == 0;
    if (!done) {
        // Cut short (a full disk, a size limit): the previous bytes fit where they
        // were, so they go back.
        writeAllAt(fd, previous);
        ::ftruncate(fd, off_t(previous.size()));
    }
    done = ::fsync(fd) == 0 && done;
    return ::close(fd) == 0 && done;
}

bool refusedByPermissions(int error) {
    return error == EACCES || error == EPERM || error == EROFS;
}

} // namespace

QString resolvedFilePath(const QString &path) {
    QFileInfo file(path);
    for (int depth = 0; depth < 64 && file.isSymLink(); ++depth)
        file.setFile(file.symLinkTarget());
    return file.isSymLink() ? path : file.filePath();
}

ReadStatus readWholeFile(const QString &path, QByteArray *bytes) {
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
    ::flock(fd, LOCK_SH);
    done = done && ::fstat(fd, &status) == 0;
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
    return ReadStatus::Read;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, const QByteArray &previous) {
    const QString target = resolvedFilePath(path);
    struct stat old {};
    const bool exists = ::stat(encoded(target).constData(), &old) == 0;
    if (exists && !S_ISREG(old.st_mode))
        return false;
    QString temporary;
    const int fd = createBeside(target, &temporary);
    if (fd < 0) {
        if (exists && refusedByPermissions(errno))
            return rewriteInPlace(target, bytes, previous);
        return false;
    }
    bool done = writeAllAt(fd, bytes) && (!exists || keepOwnerAndMode(fd, old)) && ::fsync(fd) == 0;
    done = ::close(fd) == 0 && done;
    done = done && ::rename(encoded(temporary).constData(), encoded(target).constData()) == 0;
    if (!done) {
        ::unlink(encoded(temporary).constData());
        return false;
    }
    flushFolder(QFileInfo(target).absolutePath());
    return true;
}

} // namespace presets
