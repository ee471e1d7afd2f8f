// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "testfiles.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <csignal>
#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

QByteArray readBytes(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

QStringList folderEntries(const QString &folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
}

void writeBytes(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(bytes);
}

QStringList settingsFileAndLock(const QString &fileName) {
#ifdef Q_OS_WIN
    return {fileName, fileName + QStringLiteral(".lock")};
#else
    return {fileName};
#endif
}

#ifdef Q_OS_WIN

namespace {

// The largest temporary volume that is filled: a small file system made for the tests.
constexpr qint64 largestFilledVolume = 512LL * 1024 * 1024;

bool volumeOfTemporaries(qint64 *free, qint64 *total) {
    ULARGE_INTEGER available{}, size{};
    const std::wstring folder = QDir::toNativeSeparators(QDir::tempPath()).toStdWString();
    if (!GetDiskFreeSpaceExW(folder.c_str(), &available, &size, nullptr))
        return false;
    *free = qint64(available.QuadPart);
    *total = qint64(size.QuadPart);
    return true;
}

} // namespace

bool FileSizeLimit::available() {
    qint64 free = 0, total = 0;
    return volumeOfTemporaries(&free, &total) && total <= largestFilledVolume;
}

FileSizeLimit::FileSizeLimit(qint64 bytes)
    : m_filler(QDir::temp().filePath(
          QStringLiteral("vistaplan-filler-%1").arg(QCoreApplication::applicationPid()))) {
    QFile filler(m_filler);
    if (!available() || !filler.open(QIODevice::WriteOnly))
        return;
    const QByteArray piece(1024 * 1024, '\0');
    qint64 free = 0, total = 0;
    while (volumeOfTemporaries(&free, &total) && free > bytes) {
        const qint64 size = std::min<qint64>(piece.size(), free - bytes);
        if (filler.write(piece.constData(), size) != size || !filler.flush())
            break;
    }
}

FileSizeLimit::~FileSizeLimit() {
    QFile::remove(m_filler);
}

QString FileSizeLimit::causeSaid() {
    return QStringLiteral(" : le disque est plein.");
}

#else

bool FileSizeLimit::available() {
    return true;
}

QString FileSizeLimit::causeSaid() {
    return QString();
}

FileSizeLimit::FileSizeLimit(qint64 bytes) {
    // Past the limit write() fails with EFBIG instead of raising SIGXFSZ.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    m_previous = qint64(limit.rlim_cur);
    limit.rlim_cur = rlim_t(bytes);
    setrlimit(RLIMIT_FSIZE, &limit);
}

FileSizeLimit::~FileSizeLimit() {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = rlim_t(m_previous);
    setrlimit(RLIMIT_FSIZE, &limit);
}

namespace {

bool writeProcFile(const char *path, const QByteArray &text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    const bool written = ::write(fd, text.constData(), std::size_t(text.size())) == text.size();
    return ::close(fd) == 0 && written;
}

// A mount namespace of this process's own: root may make one; another user makes a user
// namespace first, in which it is root of its own mounts.
bool privateMounts() {
    if (::unshare(CLONE_NEWNS) != 0) {
        const QByteArray uid = QByteArray::number(::geteuid()),
                         gid = QByteArray::number(::getegid());
        if (::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0 ||
            !writeProcFile("/proc/self/setgroups", "deny") ||
            !writeProcFile("/proc/self/uid_map", "0 " + uid + " 1") ||
            !writeProcFile("/proc/self/gid_map", "0 " + gid + " 1"))
            return false;
    }
    // What is mounted here stays here.
    return ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

} // namespace

std::optional<QString> onSmallDisk(const QString &folder, qint64 bytes,
                                   const std::function<QString()> &work) {
    int channel[2];
    if (::pipe(channel) != 0)
        return std::nullopt;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(channel[0]);
        QByteArray answer = "\x01"; // no namespace to be had
        const QByteArray options = "size=" + QByteArray::number(bytes);
        if (privateMounts() && ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                                       options.constData()) == 0)
            answer = work().toUtf8();
        const bool sent =
            ::write(channel[1], answer.constData(), std::size_t(answer.size())) == answer.size();
        ::_exit(sent ? 0 : 1);
    }
    ::close(channel[1]);
    QByteArray answer;
    char buffer[4096];
    for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) != 0;) {
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            break;
        answer.append(buffer, got);
    }
    ::close(channel[0]);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child || !WIFEXITED(status) ||
        WEXITSTATUS(status) != 0 || answer == "\x01")
        return std::nullopt;
    return QString::fromUtf8(answer);
}

bool remountReadOnly(const QString &folder) {
    return ::mount(nullptr, QFile::encodeName(folder).constData(), nullptr, MS_REMOUNT | MS_RDONLY,
                   nullptr) == 0;
}

#endif
