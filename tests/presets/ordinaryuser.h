// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <sys/types.h>

#ifdef Q_OS_WIN
// Windows has accounts, not user numbers: the scope changes nothing there.
using uid_t = unsigned int;
using gid_t = unsigned int;
#endif

// Runs a scope as an ordinary user. Tests and CI run as root, to whom permission bits
// mean nothing; while an OrdinaryUser lives, the process's effective user and group
// are "nobody" (65534), so a file's mode applies as it does to any user. Run without
// root, the tests already are an ordinary user and nothing changes.
class OrdinaryUser {
public:
    OrdinaryUser();
    ~OrdinaryUser();
    OrdinaryUser(const OrdinaryUser &) = delete;
    OrdinaryUser &operator=(const OrdinaryUser &) = delete;

    // The user and group the scope runs as.
    static uid_t uid();
    static gid_t gid();

private:
    bool m_switched = false;
};

// Whether the tests run as root (and so may give files to other owners), inside an
// OrdinaryUser scope too.
bool runningAsRoot();

// Gives the path to the user and group that an OrdinaryUser scope runs as.
bool giveToOrdinaryUser(const QString &path);

// Sets the mode bits of the path; false on failure. On Windows, the owner's write bit
// is the read-only attribute, and the other bits mean nothing.
bool setMode(const QString &path, mode_t mode);
