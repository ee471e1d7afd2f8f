// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetexport.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>

namespace presets {
namespace {

QString samePlace(const QString &path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

// A name beside the target that no file holds: where the export is written first.
QString scratchPath(const QString &targetPath) {
    for (;;) {
        const QString candidate =
            targetPath + QStringLiteral(".vistaplan-%1")
                             .arg(QRandomGenerator::global()->generate(), 8, 16, QLatin1Char('0'));
        if (!QFileInfo::exists(candidate))
            return candidate;
    }
}

} // namespace

void exportPresets(const std::vector<PresetRecord> &presets, const QString &targetPath,
                   const QString &settingsPath) {
    const QString native = QDir::toNativeSeparators(targetPath);
    if (samePlace(targetPath) == samePlace(settingsPath)) {
        throw SettingsError(QCoreApplication::translate(
                                "presets::Export",
                                "%1 est le fichier de réglages de Vistaplan : choisissez un "
                                "autre fichier pour l'exportation.")
                                .arg(native));
    }
    const QString scratch = scratchPath(targetPath);
    try {
        SettingsFile file(scratch);
        for (const PresetRecord &preset : presets)
            writePreset(file, preset);
        file.commit();
    } catch (const SettingsError &) {
        QFile::remove(scratch);
        throw;
    }
    // rename() replaces the target in one step, where QFile::rename() would refuse.
    if (std::rename(QFile::encodeName(scratch).constData(),
                    QFile::encodeName(targetPath).constData()) != 0) {
        QFile::remove(scratch);
        throw SettingsError(QStringLiteral("Ne peut écrire dans %1").arg(native));
    }
}

} // namespace presets
