// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The Win32 side of the settings file's system calls (see nativefile.h). Every path
// is handed to the wide-character functions, so that a user folder with accents or
// non-Latin letters works, and a long one is given the "\\?\" form that reaches past
// MAX_PATH.
#include "presets/ini/nativefile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <aclapi.h>
#include <shlobj.h>

#include <string>

namespace presets::native {
namespace {

thread_local Failure failure = Failure::None;
thread_local WriteFault writeFault = WriteFault::Other;

// Windows' code for a storage quota used up; MinGW's winerror.h does not name it.
constexpr DWORD diskQuotaExceeded = 1295; // ERROR_DISK_QUOTA_EXCEEDED

// Paths from this length on take the "\\?\" form (a folder's own limit is MAX_PATH
// less room for an 8.3 file name).
constexpr qsizetype longPathFrom = MAX_PATH - 12;

constexpr DWORD shareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

Failure failureOf(DWORD error) {
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_BAD_NETPATH:
    case ERROR_INVALID_NAME:
        return Failure::Missing;
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS:
        return Failure::Exists;
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
    case ERROR_PRIVILEGE_NOT_HELD:
        return Failure::Refused;
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
        return Failure::Busy;
    default:
        return Failure::Other;
    }
}

bool failed() {
    const DWORD error = GetLastError();
    failure = failureOf(error);
    writeFault = writeFaultOf(error);
    return false;
}

// A failure the system did not report: no cause beyond its kind.
void failedAs(Failure kind) {
    failure = kind;
    writeFault = WriteFault::Other;
}

std::wstring widePath(const QString &path) {
    QString native = QDir::toNativeSeparators(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    if (native.size() >= longPathFrom && !native.startsWith(QStringLiteral("\\\\?\\"))) {
        native = native.startsWith(QStringLiteral("\\\\"))
                     ? QStringLiteral("\\\\?\\UNC\\") + native.mid(2)
                     : QStringLiteral("\\\\?\\") + native;
    }
    return native.toStdWString();
}

HANDLE handleOf(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

std::int64_t secondsOf(FILETIME time) {
    // FILETIME counts 100 ns from 1601; the difference to 1970 is 11 644 473 600 s.
    const std::uint64_t ticks = (std::uint64_t(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    return std::int64_t(ticks / 10000000u) - 11644473600LL;
}

PathStatus statusOf(const BY_HANDLE_FILE_INFORMATION &info, DWORD type) {
    PathStatus status;
    const bool folder = info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY;
    status.kind = folder                   ? PathStatus::Kind::Folder
                  : type == FILE_TYPE_DISK ? PathStatus::Kind::File
                                           : PathStatus::Kind::Other;
    status.readOnly = info.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
    status.size = std::int64_t((std::uint64_t(info.nFileSizeHigh) << 32) | info.nFileSizeLow);
    status.modifiedSeconds = secondsOf(info.ftLastWriteTime);
    status.id = {info.dwVolumeSerialNumber,
                 (std::uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow};
    status.permissions = info.dwFileAttributes;
    return status;
}

bool statusOfHandle(HANDLE handle, PathStatus *status) {
    BY_HANDLE_FILE_INFORMATION info{};
    if (!GetFileInformationByHandle(handle, &info))
        return failed();
    *status = statusOf(info, GetFileType(handle));
    return true;
}

QString knownFolder(REFKNOWNFOLDERID id) {
    PWSTR path = nullptr;
    QString folder;
    if (SUCCEEDED(SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = QDir::fromNativeSeparators(QString::fromWCharArray(path));
    CoTaskMemFree(path);
    return folder;
}

} // namespace

Failure lastFailure() {
    return failure;
}

WriteFault writeFaultOf(SystemError error) {
    switch (error) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return WriteFault::DiskFull;
    case diskQuotaExceeded:
        return WriteFault::QuotaExceeded;
    case ERROR_WRITE_PROTECT:
        return WriteFault::ReadOnlyFileSystem;
    default:
        return WriteFault::Other;
    }
}

WriteFault lastWriteFault() {
    return writeFault;
}

PathStatus pathStatus(const QString &path, bool followLinks) {
    const std::wstring name = widePath(path);
    // No access asked: only the file's attributes and identity are read, so no other
    // program's sharing stands in the way. Folders open only with backup semantics.
    const DWORD flags =
        FILE_FLAG_BACKUP_SEMANTICS | (followLinks ? 0 : FILE_FLAG_OPEN_REPARSE_POINT);
    const HANDLE handle =
        CreateFileW(name.c_str(), 0, shareAll, nullptr, OPEN_EXISTING, flags, nullptr);
    PathStatus status;
    if (handle == INVALID_HANDLE_VALUE) {
        failed();
        // Some system files cannot be opened at all; their attributes still tell.
        WIN32_FILE_ATTRIBUTE_DATA data{};
        if (failure == Failure::Missing ||
            !GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data))
            return {};
        status.kind = data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY ? PathStatus::Kind::Folder
                                                                       : PathStatus::Kind::File;
        status.readOnly = data.dwFileAttributes & FILE_ATTRIBUTE_READONLY;
        status.size = std::int64_t((std::uint64_t(data.nFileSizeHigh) << 32) | data.nFileSizeLow);
        status.modifiedSeconds = secondsOf(data.ftLastWriteTime);
        status.permissions = data.dwFileAttributes;
        return status;
    }
    if (!statusOfHandle(handle, &status))
        status = {};
    CloseHandle(handle);
    return status;
}

File::File(const QString &path, Mode mode) {
    DWORD access = GENERIC_READ;
    DWORD disposition = OPEN_EXISTING;
    if (mode == Mode::Write)
        access = GENERIC_WRITE;
    if (mode == Mode::CreateNew || mode == Mode::OpenAlways) {
        access = GENERIC_READ | GENERIC_WRITE;
        disposition = mode == Mode::CreateNew ? CREATE_NEW : OPEN_ALWAYS;
    }
    const HANDLE handle = CreateFileW(widePath(path).c_str(), access, shareAll, nullptr,
                                      disposition, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        failed();
        return;
    }
    m_handle = reinterpret_cast<std::intptr_t>(handle);
}

void File::closeHandle(std::intptr_t handle) {
    CloseHandle(handleOf(handle));
}

bool File::status(PathStatus *status) const {
    return statusOfHandle(handleOf(m_handle), status);
}

std::int64_t File::readAt(std::int64_t offset, char *data, std::int64_t size) const {
    OVERLAPPED at{};
    at.Offset = DWORD(std::uint64_t(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
    DWORD read = 0;
    const DWORD asked = DWORD(std::min<std::int64_t>(size, 1 << 30));
    if (ReadFile(handleOf(m_handle), data, asked, &read, &at))
        return read;
    if (GetLastError() == ERROR_HANDLE_EOF)
        return 0;
    failed();
    return -1;
}

std::int64_t File::writeAt(std::int64_t offset, const char *data, std::int64_t size) {
    OVERLAPPED at{};
    at.Offset = DWORD(std::uint64_t(offset) & 0xFFFFFFFFu);
    at.OffsetHigh = DWORD(std::uint64_t(offset) >> 32);
    DWORD written = 0;
    const DWORD asked = DWORD(std::min<std::int64_t>(size, 1 << 30));
    if (!WriteFile(handleOf(m_handle), data, asked, &written, &at)) {
        failed();
        return -1;
    }
    if (written == 0)
        failedAs(Failure::Other);
    return written;
}

bool File::truncate(std::int64_t size) {
    LARGE_INTEGER end{};
    end.QuadPart = size;
    return (SetFilePointerEx(handleOf(m_handle), end, nullptr, FILE_BEGIN) &&
            SetEndOfFile(handleOf(m_handle))) ||
           failed();
}

bool File::flush() {
    return FlushFileBuffers(handleOf(m_handle)) || failed();
}

File::Lock File::tryLock(bool exclusive) {
    // The whole file and whatever it grows to. Windows locks are mandatory: the
    // holder's own handle reads and writes, any other is refused meanwhile.
    OVERLAPPED whole{};
    const DWORD flags = LOCKFILE_FAIL_IMMEDIATELY | (exclusive ? LOCKFILE_EXCLUSIVE_LOCK : 0);
    if (LockFileEx(handleOf(m_handle), flags, 0, MAXDWORD, MAXDWORD, &whole))
        return Lock::Taken;
    const DWORD error = GetLastError();
    failed();
    return error == ERROR_LOCK_VIOLATION || error == ERROR_IO_PENDING ? Lock::Busy
                                                                      : Lock::Unsupported;
}

File::Kept File::keepOwnership(const PathStatus &old) {
    // The attributes a user gives a file (hidden, not indexed...), not those the
    // system keeps (a folder, compressed) nor the read-only one, which only the user sets.
    constexpr DWORD kept = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
                           FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;
    const DWORD attributes = old.permissions & kept;
    if (attributes == 0)
        return Kept::All;
    FILE_BASIC_INFO info{};
    info.FileAttributes = attributes;
    return SetFileInformationByHandle(handleOf(m_handle), FileBasicInfo, &info, sizeof info) ||
                   failed()
               ? Kept::All
               : Kept::Nothing;
}

bool File::close() {
    const HANDLE handle = handleOf(m_handle);
    m_handle = -1;
    return CloseHandle(handle) || failed();
}

bool replaceFile(const QString &from, const QString &to) {
    const std::wstring target = widePath(to);
    // Windows refuses to replace a read-only file; not every implementation of its
    // functions does (wine), so the attribute is asked first.
    const DWORD before = GetFileAttributesW(target.c_str());
    if (before != INVALID_FILE_ATTRIBUTES && (before & FILE_ATTRIBUTE_READONLY)) {
        failedAs(Failure::Refused);
        return false;
    }
    if (MoveFileExW(widePath(from).c_str(), target.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    failed();
    // A file another program holds open cannot be replaced until it lets go; Windows
    // says so as a refused access. A read-only file or folder is refused for good.
    if (failure == Failure::Refused) {
        const DWORD attributes = GetFileAttributesW(target.c_str());
        if (attributes != INVALID_FILE_ATTRIBUTES &&
            !(attributes & (FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_DIRECTORY)))
            failure = Failure::Busy;
    }
    return false;
}

bool removeFile(const QString &path) {
    return DeleteFileW(widePath(path).c_str()) || failed();
}

bool removeFolder(const QString &path) {
    return RemoveDirectoryW(widePath(path).c_str()) || failed();
}

void flushFolder(const QString &) {
    // MOVEFILE_WRITE_THROUGH returns only once the rename is on the disk.
}

bool isWritableFolder(const QString &folder) {
    if (pathStatus(folder).kind != PathStatus::Kind::Folder)
        return false;
    // The folder's access lists, inherited and explicit, decide; only a try tells.
    const QString probe = QDir(folder).filePath(
        QStringLiteral(".vistaplan-%1.probe").arg(QRandomGenerator::global()->generate(), 8, 16));
    const HANDLE handle = CreateFileW(
        widePath(probe).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
        FILE_ATTRIBUTE_TEMPORARY | FILE_ATTRIBUTE_HIDDEN | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (handle == INVALID_HANDLE_VALUE)
        return failed();
    CloseHandle(handle);
    return true;
}

QString ownerName(const QString &path) {
    PSID owner = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    std::wstring name = widePath(path);
    if (GetNamedSecurityInfoW(name.data(), SE_FILE_OBJECT, OWNER_SECURITY_INFORMATION, &owner,
                              nullptr, nullptr, nullptr, &descriptor) != ERROR_SUCCESS)
        return QString();
    wchar_t account[256];
    wchar_t domain[256];
    DWORD accountSize = 256;
    DWORD domainSize = 256;
    SID_NAME_USE use{};
    QString result;
    if (LookupAccountSidW(nullptr, owner, account, &accountSize, domain, &domainSize, &use))
        result = QString::fromWCharArray(account, int(accountSize));
    LocalFree(descriptor);
    return result;
}

bool isProcessGone(std::int64_t pid) {
    const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, DWORD(pid));
    if (!process)
        return GetLastError() == ERROR_INVALID_PARAMETER; // no such process
    DWORD code = 0;
    const bool gone = GetExitCodeProcess(process, &code) && code != STILL_ACTIVE;
    CloseHandle(process);
    return gone;
}

QString userSettingsFolder() {
    const QString roaming = knownFolder(FOLDERID_RoamingAppData);
    return roaming.isEmpty() ? QString() : roaming + QStringLiteral("/Vistaplan");
}

QStringList installFolders() {
    const QString programs = knownFolder(FOLDERID_ProgramFiles);
    return programs.isEmpty() ? QStringList()
                              : QStringList{programs + QStringLiteral("/Vistaplan")};
}

} // namespace presets::native
