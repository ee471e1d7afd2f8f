// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/starterset.h"

#include "presets/importsource.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace presets {

QString findStarterSet(const QString &applicationFolder) {
    const QString relative =
        QLatin1String(starterSetFolder) + u'/' + QLatin1String(starterSetFileName);
    const QString beside = QDir(applicationFolder).filePath(QStringLiteral("../share/") + relative);
    if (QFileInfo(beside).isFile())
        return QDir::cleanPath(beside);
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relative);
}

ImportBatch readStarterSet(const QString &path, QChar decimal) {
    ImportBatch batch = readImportFile(path, decimal);
    static const QRegularExpression decimalComma(QStringLiteral("^[+-]?\\d+,\\d+$"));
    for (PresetRecord &preset : batch.presets) {
        const auto keys = kindInfo(preset.kind).keys;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const SettingsKey::Type type = keys[i].type;
            QString &value = preset.values[qsizetype(i)];
            if ((type == SettingsKey::Type::Text || type == SettingsKey::Type::InputOfPair) &&
                decimalComma.match(value).hasMatch())
                value.replace(u',', decimal);
        }
    }
    return batch;
}

} // namespace presets
