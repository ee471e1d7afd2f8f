// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetexport.h"

#include "presets/ini/filestorage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace presets {
namespace {

QString samePlace(const QString &path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

} // namespace

void exportPresets(const std::vector<PresetRecord> &presets, const QString &targetPath,
                   const QString &settingsPath) {
    SettingsFile file = SettingsFile::blank(targetPath);
    for (const PresetRecord &preset : presets)
        writePreset(file, preset);
    writeExportedFile(file.contents(), targetPath, settingsPath);
}

void writeExportedFile(const QByteArray &contents, const QString &targetPath,
                       const QString &settingsPath) {
    const QString native = QDir::toNativeSeparators(targetPath);
    if (samePlace(targetPath) == samePlace(settingsPath)) {
        throw SettingsError(QCoreApplication::translate(
                                "presets::Export",
                                "%1 est le fichier de réglages de Vistaplan : choisissez un "
                                "autre fichier pour l'exportation.")
                                .arg(native));
    }
    // Through a link to the file it names, as the settings file's own saves do.
    const QString target = resolvedFilePath(targetPath);
    if (isProtected(target)) {
        throw SettingsError(QCoreApplication::translate(
                                "presets::Export",
                                "Le fichier %1 est en lecture seule : l'exportation ne le remplace "
                                "pas. Choisissez un autre fichier.")
                                .arg(native));
    }
    QByteArray previous;
    readWholeFile(target, &previous); // put back if a rewrite in place fails half-way
    WriteFault fault = WriteFault::Other;
    if (!writeWholeFile(target, contents, previous, &fault))
        throw SettingsError(writeFailure(targetPath, fault));
}

} // namespace presets
