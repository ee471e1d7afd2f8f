// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ordinaryuser.h"

#include <QFile>

#ifdef Q_OS_WIN

OrdinaryUser::OrdinaryUser() = default;
OrdinaryUser::~OrdinaryUser() = default;

uid_t OrdinaryUser::uid() {
    return 0;
}

gid_t OrdinaryUser::gid() {
    return 0;
}

bool runningAsRoot() {
    return false;
}

bool giveToOrdinaryUser(const QString &) {
    return true;
}

bool setMode(const QString &path, mode_t mode) {
    const QFile::Permissions read = QFile::ReadOwner | QFile::ReadUser;
    return QFile::setPermissions(path,
                                 mode & 0200 ? read | QFile::WriteOwner | QFile::WriteUser : read);
}

#else

#include <sys/stat.h>
#include <unistd.h>

namespace {
constexpr uid_t nobodyUid = 65534;
constexpr gid_t nobodyGid = 65534;
} // namespace

OrdinaryUser::OrdinaryUser() {
    if (!runningAsRoot())
        return;
    // Real and effective ids both, as access() reads the real ones. The group first:
    // once the user is no longer root it may not change it.
    m_switched =
        ::setresgid(nobodyGid, nobodyGid, 0) == 0 && ::setresuid(nobodyUid, nobodyUid, 0) == 0;
}

OrdinaryUser::~OrdinaryUser() {
    if (!m_switched)
        return;
    // The saved user is still root, so both come back.
    [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
    [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
}

uid_t OrdinaryUser::uid() {
    return runningAsRoot() ? nobodyUid : ::geteuid();
}

gid_t OrdinaryUser::gid() {
    return runningAsRoot() ? nobodyGid : ::getegid();
}

bool runningAsRoot() {
    uid_t real = 0, effective = 0, saved = 0;
    ::getresuid(&real, &effective, &saved);
    return saved == 0;
}

bool giveToOrdinaryUser(const QString &path) {
    return ::chown(QFile::encodeName(path).constData(), OrdinaryUser::uid(), OrdinaryUser::gid()) ==
           0;
}

bool setMode(const QString &path, mode_t mode) {
    return ::chmod(QFile::encodeName(path).constData(), mode) == 0;
}

#endif
