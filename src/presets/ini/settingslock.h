// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

#include <memory>

class QLockFile;

namespace presets {

// Serialises the uses of one settings file across processes, so that two running
// copies of the program saving at the same moment both keep what they saved. The
// lock is a file beside the settings file, or, when this user may not make files in
// that folder, in the user's runtime folder (so then only this user's copies are
// serialised). A lock left by a process that has died, or held for longer than any
// use of the file takes, is taken over.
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

private:
    // False when held elsewhere for the whole wait (timedOut) or not made at all.
    bool take(const QString &lockPath);

    std::unique_ptr<QLockFile> m_lock;
    bool m_timedOut = false;
};

} // namespace presets
