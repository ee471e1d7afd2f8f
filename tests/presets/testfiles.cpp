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
#include <sys/resource.h>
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

#else

bool FileSizeLimit::available() {
    return true;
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

#endif
