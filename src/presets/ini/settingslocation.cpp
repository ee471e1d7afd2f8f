// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/settingslocation.h"

#include "presets/ini/nativefile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>

namespace presets {
namespace {

// Compared as the system resolves them: /bin may be a link to /usr/bin.
bool isInstalled(const QString &executablePath, const QStringList &installFolders) {
    const QString folder = QFileInfo(QFileInfo(executablePath).absolutePath()).canonicalFilePath();
    if (folder.isEmpty())
        return false;
    for (const QString &installFolder : installFolders) {
        if (QFileInfo(installFolder).canonicalFilePath() == folder)
            return true;
    }
    return false;
}

SettingsLocation inFolder(const QString &folder, const SettingsLocation &beside) {
    return {QDir(folder).filePath(QFileInfo(beside.path).fileName()), beside.selectionSection};
}

} // namespace

SettingsLocation locateSettings(const QString &executablePath) {
    const QFileInfo info(executablePath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString dir = executablePath.left(executablePath.size() - name.size());
    return {dir + base + QStringLiteral(".ini"), base};
}

SettingsLocation locateSettings(const QString &executablePath, const QString &userFolder,
                                const QStringList &installFolders) {
    const SettingsLocation beside = locateSettings(executablePath);
    if (isInstalled(executablePath, installFolders))
        return inFolder(userFolder, beside);
    if (QFileInfo(beside.path).isFile() || isWritableFolder(QFileInfo(executablePath).path()))
        return beside;
    return inFolder(userFolder, beside);
}

QStringList configuredInstallFolders() {
    return native::installFolders();
}

SettingsLocation locateUserSettings(const QString &executablePath) {
    return locateSettings(executablePath, native::userSettingsFolder(), configuredInstallFolders());
}

bool isWritableFolder(const QString &folder) {
    return native::isWritableFolder(folder);
}

namespace {

// The paths held read-only, each with the number of holds (one per window).
QHash<QString, int> &heldPaths() {
    static QHash<QString, int> held;
    return held;
}

QString heldKey(const QString &path) {
    return QDir::cleanPath(QFileInfo(path).absoluteFilePath());
}

} // namespace

ReadOnlyHold::ReadOnlyHold(const QString &path)
    : m_path(heldKey(path)) {
    ++heldPaths()[m_path];
}

ReadOnlyHold::~ReadOnlyHold() {
    if (--heldPaths()[m_path] <= 0)
        heldPaths().remove(m_path);
}

bool isProtected(const QString &path) {
    if (!heldPaths().isEmpty() && heldPaths().contains(heldKey(path)))
        return true;
    const native::PathStatus status = native::pathStatus(path);
    return status.kind == native::PathStatus::Kind::File && status.readOnly;
}

} // namespace presets
