// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace presets {

// Where the settings live: the file, and the section that holds the last selections.
struct SettingsLocation {
    QString path;
    QString selectionSection;
};

// Finds the settings afresh at each call: every operation on the file locates it anew.
using SettingsLocator = std::function<SettingsLocation()>;

// The executable's path with its extension replaced by ".ini" (a name without a
// dot gets ".ini" appended); the section is the executable's name without extension.
SettingsLocation locateSettings(const QString &executablePath);

// The same file name and section, in one of two folders. An installed program, its
// executable in one of installFolders, keeps its settings in userFolder whoever runs
// it, root included, and never reads or writes a file beside itself: one run as root
// must not leave a file there that every user would then share. Any other copy (a
// portable one, a build tree) keeps them beside the executable when this user may
// write its folder or a settings file already sits there, otherwise in userFolder.
SettingsLocation locateSettings(const QString &executablePath, const QString &userFolder,
                                const QStringList &installFolders = {});

// The folders an installation puts the executable in: on Linux the configured one and
// the Debian package's, fixed when the build was configured; on Windows the
// installer's, Vistaplan in the Program Files folder.
QStringList configuredInstallFolders();

// locateSettings() with the user's folder for the program's settings (Linux:
// ~/.config/<application name>; Windows: %APPDATA%\Vistaplan) and
// configuredInstallFolders(): the location the window uses.
SettingsLocation locateUserSettings(const QString &executablePath);

// Whether this user may create files in the folder. On Linux, access() for an ordinary
// user (it knows ACLs and read-only mounts); root passes every access() test, so for
// root a folder counts as writable only when its mode has a write bit. On Windows, a
// file is made there and removed again: only that tells what the folder's access
// lists allow.
bool isWritableFolder(const QString &folder);

// True when a regular file exists at the path and its owner may not write it (no write
// bit for the owner; the read-only attribute on Windows), or while a ReadOnlyHold of
// the path lives. Read from the mode bits: access() says "writable" to root whatever
// the mode.
bool isProtected(const QString &path);

// Keeps a settings file read-only for as long as it lives (the window keeps one
// until it closes, for a file it found not fit to be written at start): isProtected
// is true for the path, whatever its mode, so that nothing is saved, deleted,
// stored or imported.
class ReadOnlyHold {
public:
    explicit ReadOnlyHold(const QString &path);
    ~ReadOnlyHold();
    ReadOnlyHold(const ReadOnlyHold &) = delete;
    ReadOnlyHold &operator=(const ReadOnlyHold &) = delete;

private:
    QString m_path;
};

} // namespace presets
