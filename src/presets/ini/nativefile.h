// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/writefault.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>

// The few calls of the system that the settings file's storage needs, with a POSIX
// side (nativefile_posix.cpp) and a Win32 side (nativefile_win.cpp). Everything the
// storage decides (when to lock, what to write where, what to do when a step fails)
// is in filestorage.cpp and settingslock.cpp, once for both. Paths are Qt's, with
// forward slashes; the Win32 side widens them and reaches past MAX_PATH.
namespace presets::native {

// Why the last call of this thread that failed did.
enum class Failure {
    None,
    Missing, // no such file or folder
    Exists,  // a file was to be made where one already is
    Refused, // permissions, a read-only file or file system
    Busy,    // another process holds the file (a lock, a Windows sharing violation)
    Other    // a full disk, an input or output error, anything else
};
Failure lastFailure();

// A system's error code: errno on POSIX, GetLastError() on Windows.
using SystemError = std::uint32_t;
// What a write that failed with that error says of its cause (each side's own table).
WriteFault writeFaultOf(SystemError error);
// The cause of the last call of this thread that failed, as a write says it, recorded
// beside lastFailure(): a read-only file system, say, is Refused there (which a save
// answers with a rewrite in place) and ReadOnlyFileSystem here.
WriteFault lastWriteFault();

// What identifies one file while it exists (device and inode, volume and file index).
struct FileId {
    std::uint64_t volume = 0;
    std::uint64_t index = 0;
    friend bool operator==(const FileId &, const FileId &) = default;
};

struct PathStatus {
    enum class Kind { Missing, File, Folder, Other };
    Kind kind = Kind::Missing;
    // The owner may not write it: no write bit for the owner, the read-only attribute.
    bool readOnly = false;
    std::int64_t size = 0;
    std::int64_t modifiedSeconds = 0; // last write, seconds since 1970 (UTC)
    FileId id;
    // POSIX: the owner, the group and the permission bits; Windows: the attributes
    // (hidden, archive...) in permissions.
    std::uint32_t owner = 0;
    std::uint32_t group = 0;
    std::uint32_t permissions = 0;
};

// Kind Missing with lastFailure() Missing when nothing is there; with another
// failure when the system could not tell. followLinks false describes a link itself.
PathStatus pathStatus(const QString &path, bool followLinks = true);

// An open file, closed when it goes. Every file is opened so that the others using
// it go on: on Windows, shared for reading, writing and deletion (a rename over it).
class File {
public:
    enum class Mode {
        Read,      // an existing file, for reading
        Write,     // an existing file, for writing (not a link)
        CreateNew, // a new file (never an existing one, nor a link), for writing
        OpenAlways // an existing file or a new one, for reading and writing
    };
    enum class Lock {
        Taken,
        Busy,       // another open file holds a lock that excludes this one
        Unsupported // the file system has no such locks
    };
    // What could be kept of a file's owner, group and permissions (keepOwnership).
    enum class Kept { All, AllButGroup, Nothing };

    File() = default;
    File(const QString &path, Mode mode);
    ~File();
    File(File &&other) noexcept;
    File &operator=(File &&other) noexcept;
    File(const File &) = delete;
    File &operator=(const File &) = delete;

    bool isOpen() const;
    // The status of the open file itself (its kind, size, identity).
    bool status(PathStatus *status) const;
    // Reads at most size bytes from offset: the count read, 0 at the end, -1 on error.
    std::int64_t readAt(std::int64_t offset, char *data, std::int64_t size) const;
    bool writeAllAt(std::int64_t offset, const QByteArray &bytes);
    bool truncate(std::int64_t size);
    // Writes what the system holds of the file through to the disk.
    bool flush();
    // A lock of the whole file, taken at once or not at all: shared with other
    // shared locks, or exclusive. It lasts until the file is closed.
    Lock tryLock(bool exclusive);
    // Gives this (new) file the owner, group and permissions of old: only root or
    // the owner of both may change an owner, so another user's file is not taken
    // over; AllButGroup when this user's own file is of a group the user is not in.
    // On Windows the new file has the folder's permissions, as the old one did, and
    // takes the old one's attributes.
    Kept keepOwnership(const PathStatus &old);
    // False when closing reports an error (a write that failed late).
    bool close();

private:
    // Each system's side: writes at most size bytes at offset, the count written, or -1
    // (and 0 written counts as a failure) with the failure recorded.
    std::int64_t writeAt(std::int64_t offset, const char *data, std::int64_t size);
    static void closeHandle(std::intptr_t handle);

    std::intptr_t m_handle = -1;
};

// Moves the file from over the file to (made when missing) in one step: any reader
// finds either the old file whole or the new one whole, and after a power cut too.
// On Windows, a reader holding the old file open is waited for (it is quick).
bool replaceFile(const QString &from, const QString &to);
bool removeFile(const QString &path);
bool removeFolder(const QString &path);
// Writes a folder's entries (a rename made in it) through to the disk, where the
// system needs that asked separately.
void flushFolder(const QString &folder);

// Whether this user may make files in the folder.
bool isWritableFolder(const QString &folder);
// The name of the user who owns the file, or their number when they have no name.
QString ownerName(const QString &path);
// True when no process of that number runs on this machine.
bool isProcessGone(std::int64_t pid);

// The folder for the settings of a user (Linux: ~/.config/Vistaplan; Windows:
// %APPDATA%\Vistaplan), and the folders an installation puts the executable in.
QString userSettingsFolder();
QStringList installFolders();

} // namespace presets::native
