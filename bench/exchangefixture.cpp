// SPDX-FileCopyrightText: 2026 The Vistaplan developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchangefixture.h"

#include "presets/ini/settingsfile.h"
#include "settingsfixture.h"

#include <QFile>
#include <QTemporaryDir>

presets::ImportBatch importBatch(int count, ImportShape shape) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("source.ini"));
    QFile out(path);
    const QByteArray bytes = settingsWithPresets(count);
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
    out.close();
    const presets::SettingsFile file(path);
    presets::ImportBatch batch;
    for (presets::Kind kind : presets::allKinds()) {
        for (presets::PresetRecord &preset : presets::readPresets(file, kind)) {
            if (shape == ImportShape::NewNames) {
                preset.name += QStringLiteral(" importé");
            } else {
                // The first text of the kind changes: a conflict at every preset.
                const auto keys = presets::kindInfo(kind).keys;
                for (std::size_t i = 0; i < keys.size(); ++i) {
                    if (keys[i].type == presets::SettingsKey::Type::Text) {
                        preset.values[qsizetype(i)] += QStringLiteral("1");
                        break;
                    }
                }
            }
            batch.presets.push_back(std::move(preset));
        }
    }
    return batch;
}
