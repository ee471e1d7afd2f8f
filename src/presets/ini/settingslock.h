// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>
#include <optional>

class QLockFile;

namespace presets {

namespace native {
class File;
}

// Serialises the uses of one settings file across processes, so that two running
// copies of the program saving at the same moment both keep what they saved. The
// lock is a file beside the settings file, or, when this user may not make files in
// that folder, in the user's runtime folder (so then only this user's copies are
// serialised). A lock left by a process that has died, or held for longer than any
// use of the file takes, is taken over, whoever it belongs to, when the folder lets
// this user remove it. On Windows the lock file is locked instead, and stays: the
// system ends the locks of a process that has died.
class SettingsLock {
public:
    // Waits for the lock. A lock file that can be made nowhere leaves the file
    // unlocked: locking is then impossible, and the file is used without it.
    explicit SettingsLock(const QString &settingsPath);
    ~SettingsLock();
    SettingsLock(const SettingsLock &) = delete;
    SettingsLock &operator=(const SettingsLock &) = delete;

    // True when another process held the lock for the whole wait.
    bool timedOut() const { return m_timedOut; }

    // A lock left behind (by a process that is gone, or older than any use of the
    // file) that this user may not remove: another user's lock file in a folder
    // that does not let this user remove it, or a folder in the lock's place that
    // is not empty. Found at once, without waiting.
    struct LeftLock {
        QString path;
        QString owner; // the user name, or the user number when it has none
    };
    const std::optional<LeftLock> &leftLock() const { return m_leftLock; }

private:
    // False when held elsewhere for the whole wait (timedOut), blocked by a lock
    // that cannot be removed (leftLock) or not made at all.
    bool take(const QString &lockPath);
    // Removes a lock left behind that QLockFile cannot remove itself (it removes only
    // what it may open for writing); false, with m_leftLock set, when it cannot.
    bool clearLeftLock(const QString &lockPath);

    std::unique_ptr<QLockFile> m_lock;
    std::unique_ptr<native::File> m_lockedFile; // Windows' lock: the lock file, locked
    bool m_timedOut = false;
    std::optional<LeftLock> m_leftLock;
};

} // namespace presets
