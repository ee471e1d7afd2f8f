// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/starterset.h"

#include "presets/importsource.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>

namespace presets {

namespace {

QString relativePath() {
    return QLatin1String(starterSetFolder) + u'/' + QLatin1String(starterSetFileName);
}

QString besideTheProgram(const QString &applicationFolder) {
    return QDir::cleanPath(
        QDir(applicationFolder).filePath(QStringLiteral("../share/") + relativePath()));
}

} // namespace

QString findStarterSet(const QString &applicationFolder) {
    const QString beside = besideTheProgram(applicationFolder);
    if (QFileInfo(beside).isFile())
        return beside;
    return QStandardPaths::locate(QStandardPaths::GenericDataLocation, relativePath());
}

QStringList starterSetPlaces(const QString &applicationFolder) {
    QStringList places{QFileInfo(besideTheProgram(applicationFolder)).path()};
    for (const QString &folder :
         QStandardPaths::standardLocations(QStandardPaths::GenericDataLocation))
        places << QDir::cleanPath(folder + u'/' + QLatin1String(starterSetFolder));
    places.removeDuplicates();
    return places;
}

ImportBatch readStarterSet(const QString &path, QChar decimal, const QString &languageCode,
                           ImportProgress *progress) {
    ImportBatch batch = readImportFile(path, decimal, progress);
    if (!languageCode.isEmpty() && languageCode != u"fr") {
        const SettingsFile file(path);
        const QString nameKey = QStringLiteral("Name[%1]").arg(languageCode);
        for (PresetRecord &preset : batch.presets) {
            const QString translated =
                file.readText(sectionName(preset.kind, preset.name), nameKey, QString()).trimmed();
            if (!translated.isEmpty())
                preset.name = translated;
        }
    }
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
