// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/filestorage.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include "presets/ini/nativefile.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <optional>
#include <thread>
#include <vector>

namespace presets {
namespace {

using namespace std::chrono_literals;
using native::Failure;
using native::File;
using native::PathStatus;

std::chrono::milliseconds longestWait = 15s;

// A temporary of a killed save is older than this; a running save is far quicker, and
// holds its temporary locked besides.
constexpr std::int64_t staleTemporaryAge = 60;
constexpr int temporarySuffixLength = 6;

// Waits for another process no longer than lockWait(), retrying attempt (true when
// done) while it fails because that process holds the file; false when it failed
// otherwise, or the wait ran out.
template <typename Attempt> bool retryWhileBusy(Attempt attempt) {
    const QDeadlineTimer deadline(lockWait());
    std::chrono::milliseconds pause = 5ms;
    for (;;) {
        if (attempt())
            return true;
        if (native::lastFailure() != Failure::Busy || deadline.hasExpired())
            return false;
        std::this_thread::sleep_for(std::min<std::chrono::milliseconds>(
            pause, std::chrono::milliseconds(deadline.remainingTime())));
        pause = std::min<std::chrono::milliseconds>(pause * 2, 100ms);
    }
}

// Takes a lock of the file (shared or exclusive), waiting for it no longer than
// lockWait(); false when another process held it for the whole wait. A file system
// that knows no such locks is used unlocked, as it always was.
bool lockWithin(File &file, bool exclusive) {
    return retryWhileBusy([&] { return file.tryLock(exclusive) != File::Lock::Busy; });
}

// Opens a file, waiting no longer than lockWait() while another program holds it in
// a way that excludes this use (a Windows sharing violation).
File openWithin(const QString &path, File::Mode mode) {
    File file;
    retryWhileBusy([&] {
        file = File(path, mode);
        return file.isOpen();
    });
    return file;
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

// Makes a new file beside path, open for writing, and locked for as long as it is
// open (removeStaleTemporaries leaves it alone); not open, with the failure recorded,
// when the folder does not allow it.
File createBeside(const QString &path, QString *created) {
    static const char letters[] = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    for (int attempt = 0; attempt < 100; ++attempt) {
        QString name = path + u'.';
        for (int i = 0; i < temporarySuffixLength; ++i)
            name += QLatin1Char(letters[QRandomGenerator::global()->bounded(62)]);
        File file(name, File::Mode::CreateNew);
        if (file.isOpen() || native::lastFailure() != Failure::Exists) {
            if (file.isOpen())
                file.tryLock(true); // new: nobody else can hold it yet
            *created = name;
            return file;
        }
    }
    return File();
}

// Whether the open file holds the bytes known, compared a piece at a time from
// its start: a settings file read again at each event is most often as it was, and
// need not be held twice meanwhile.
bool holdsKnownBytes(const File &file, const QByteArray &known) {
    constexpr qsizetype piece = 64 * 1024;
    std::vector<char> buffer(std::size_t(std::min(piece, known.size() + 1)));
    qsizetype compared = 0;
    for (;;) {
        const std::int64_t result =
            file.readAt(compared, buffer.data(), std::int64_t(buffer.size()));
        if (result <= 0)
            return result == 0 && compared == known.size();
        if (compared + result > known.size() ||
            std::memcmp(buffer.data(), known.constData() + compared, std::size_t(result)) != 0)
            return false;
        compared += result;
    }
}

// Keeps the cause of the first step that failed (*first is empty until then): the
// steps after it, which clean up, may fail for another.
void noteFailure(std::optional<WriteFault> *first) {
    if (!*first)
        *first = native::lastWriteFault();
}

// The step's success, its cause noted when it failed.
bool noted(bool succeeded, std::optional<WriteFault> *first) {
    if (!succeeded)
        noteFailure(first);
    return succeeded;
}

bool rewriteInPlace(const QString &path, const QByteArray &bytes, const QByteArray &previous,
                    std::optional<WriteFault> *fault) {
    File file = openWithin(path, File::Mode::Write);
    if (!noted(file.isOpen(), fault))
        return false;
    // Readers wait meanwhile (readWholeFile), so none sees the text half written.
    if (!lockWithin(file, true))
        return false;
    bool done = noted(file.writeAllAt(0, bytes) && file.truncate(bytes.size()), fault);
    if (!done) {
        // Cut short (a full disk, a size limit): the previous bytes fit where they
        // were, so they go back.
        file.writeAllAt(0, previous);
        file.truncate(previous.size());
    }
    done = noted(file.flush(), fault) && done;
    return noted(file.close(), fault) && done;
}

} // namespace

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
    PathStatus status = native::pathStatus(path);
    if (status.kind == PathStatus::Kind::Missing)
        return native::lastFailure() == Failure::Missing ? ReadStatus::Missing : ReadStatus::Failed;
    if (status.kind != PathStatus::Kind::File)
        return ReadStatus::Missing;
    File file = openWithin(path, File::Mode::Read);
    if (!file.isOpen())
        return ReadStatus::Failed;
    bool done = file.status(&status) && status.kind == PathStatus::Kind::File;
    // Shared with other readers, not with a rewrite in place.
    const bool locked = lockWithin(file, false);
    done = done && file.status(&status);
    if (done && !known.isEmpty() && qsizetype(status.size) == known.size() &&
        holdsKnownBytes(file, known)) {
        *bytes = known;
        return locked ? ReadStatus::Read : ReadStatus::ReadWhileLocked;
    }
    qsizetype length = 0;
    if (done) {
        bytes->resize(qsizetype(status.size));
        for (;;) {
            if (length == bytes->size())
                bytes->resize(length + 4096); // the file grew meanwhile
            const std::int64_t result =
                file.readAt(length, bytes->data() + length, bytes->size() - length);
            if (result < 0)
                done = false;
            if (result <= 0)
                break;
            length += qsizetype(result);
        }
    }
    file.close();
    bytes->resize(length);
    if (!done || length < qsizetype(status.size)) {
        bytes->clear();
        return ReadStatus::Failed;
    }
    return locked ? ReadStatus::Read : ReadStatus::ReadWhileLocked;
}

bool writeWholeFile(const QString &path, const QByteArray &bytes, const QByteArray &previous,
                    WriteFault *fault) {
    std::optional<WriteFault> first;
    // Every failure returns through here, with the cause of its first failed step.
    const auto failed = [&] {
        if (fault)
            *fault = first.value_or(WriteFault::Other);
        return false;
    };
    const QString target = resolvedFilePath(path);
    const PathStatus old = native::pathStatus(target);
    const bool exists = old.kind != PathStatus::Kind::Missing;
    if (exists && old.kind != PathStatus::Kind::File)
        return failed();
    QString temporary;
    File file = createBeside(target, &temporary);
    if (!file.isOpen()) {
        // A folder that lets no file be made (its permissions, a read-only disk).
        if (exists && native::lastFailure() == Failure::Refused)
            return rewriteInPlace(target, bytes, previous, &first) || failed();
        noteFailure(&first);
        return failed();
    }
    const File::Kept kept = exists ? file.keepOwnership(old) : File::Kept::All;
    // A group that cannot be kept is no failure yet: the rewrite in place below answers it.
    noted(kept != File::Kept::Nothing, &first);
    bool done = kept == File::Kept::All && noted(file.writeAllAt(0, bytes) && file.flush(), &first);
    done = noted(file.close(), &first) && done;
    done = done &&
           noted(retryWhileBusy([&] { return native::replaceFile(temporary, target); }), &first);
    if (!done) {
        native::removeFile(temporary);
        // The owner stays the same in place, and so does the group.
        if (kept == File::Kept::AllButGroup && rewriteInPlace(target, bytes, previous, &first)) {
            removeStaleTemporaries(target);
            return true;
        }
        return failed();
    }
    native::flushFolder(QFileInfo(target).absolutePath());
    removeStaleTemporaries(target);
    return true;
}

void removeStaleTemporaries(const QString &path) {
    const QFileInfo target(resolvedFilePath(path));
    const QString fileName = target.fileName();
    const QDir folder = target.absoluteDir();
    const std::int64_t now = std::time(nullptr);
    const QStringList names =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (!isTemporaryName(name, fileName))
            continue;
        const QString file = folder.filePath(name);
        File opened(file, File::Mode::Read);
        PathStatus status;
        if (!opened.isOpen() || !opened.status(&status))
            continue;
        // Not a save running now (it holds the lock), and still the file of that name.
        if (status.kind == PathStatus::Kind::File &&
            now - status.modifiedSeconds > staleTemporaryAge &&
            opened.tryLock(true) == File::Lock::Taken &&
            native::pathStatus(file, false).id == status.id)
            native::removeFile(file);
    }
}

} // namespace presets
