// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/importsource.h"

#include "presets/oculars.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <array>
#include <optional>

namespace presets {
namespace {

// A name, or a value of a first version's key, read back at this length may have been
// cut by the reader: it is not taken. Every other value reads whole.
constexpr qsizetype valueLimit = firstVersionValueLength;
// Bytes looked at to tell a text file from another (classifyContent).
constexpr qint64 sniffBytes = 8000;

// The messages are marked for translation where they stand and translated here.
QString translated(const char *text) {
    return QCoreApplication::translate("presets::ImportSource", text);
}

[[noreturn]] void refuse(const char *text, const QString &path) {
    throw SettingsError(translated(text).arg(QDir::toNativeSeparators(path)));
}

// Refuses, before the reader sees it, a file that cannot be a settings file.
void checkReadable(const QString &path) {
    const QFileInfo info(path);
    if (!info.exists())
        refuse(QT_TRANSLATE_NOOP("presets::ImportSource", "Le fichier %1 n'existe pas."), path);
    if (!info.isFile())
        refuse(QT_TRANSLATE_NOOP("presets::ImportSource", "%1 n'est pas un fichier."), path);
    if (info.size() > maxImportBytes) {
        throw SettingsError(
            translated(QT_TRANSLATE_NOOP(
                           "presets::ImportSource",
                           "Le fichier %1 est trop gros pour des préréglages (%2 Mo au plus)."))
                .arg(QDir::toNativeSeparators(path))
                .arg(maxImportBytes / (1024 * 1024)));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        refuse(QT_TRANSLATE_NOOP("presets::ImportSource", "Ne peut lire %1"), path);
    const Content content = classifyContent(file.read(sniffBytes));
    if (content == Content::Utf16)
        refuse(QT_TRANSLATE_NOOP("presets::ImportSource",
                                 "Le fichier %1 est en UTF-16 : enregistrez-le en UTF-8 ou en "
                                 "Windows-1252 pour l'importer."),
               path);
    if (content == Content::Binary)
        refuse(
            QT_TRANSLATE_NOOP("presets::ImportSource", "Le fichier %1 n'est pas un fichier texte."),
            path);
}

// Why a preset's name or values cannot be taken, if they cannot: a control character,
// or a name or first version's value as long as the reader's limit.
std::optional<SkipReason> textFault(const PresetRecord &preset) {
    const auto keys = kindInfo(preset.kind).keys;
    for (qsizetype i = -1; i < preset.values.size(); ++i) {
        const QString &text = i < 0 ? preset.name : preset.values.at(i);
        const bool limited =
            i < 0 || (std::size_t(i) < keys.size() && keys[std::size_t(i)].firstVersion);
        if (hasControlCharacter(text))
            return SkipReason::ControlCharacter;
        if (limited && text.size() >= valueLimit)
            return SkipReason::ValueTooLong;
    }
    return std::nullopt;
}

// Moves the presets whose texts cannot be taken to the skipped ones.
void dropFaultyTexts(ImportBatch &batch) {
    std::vector<PresetRecord> kept;
    for (PresetRecord &preset : batch.presets) {
        if (const std::optional<SkipReason> fault = textFault(preset))
            batch.skipped.push_back({preset.kind, preset.name, *fault, {}});
        else
            kept.push_back(std::move(preset));
    }
    batch.presets = std::move(kept);
}

// Whether a value of the preset's first version's keys is as long as the reader's limit
// or longer, as the file holds it: the reader cuts such a value, one unit shorter still
// where the cut would split a character in two, so the length read back cannot tell.
bool holdsTooLongValue(const SettingsFile &file, Kind kind, const QString &name) {
    const QString section = sectionName(kind, name);
    for (const SettingsKey &entry : kindInfo(kind).keys) {
        if (entry.firstVersion && file.storedLength(section, toQString(entry.key)) >= valueLimit)
            return true;
    }
    return false;
}

// The presets of a file in the settings file's format; a section with no key of its
// kind is no preset worth taking (a stray header, a broken line).
ImportBatch readPresetSections(const SettingsFile &file, ImportProgress *progress) {
    ImportBatch batch;
    std::array<QStringList, kindCount> names;
    std::size_t total = 0;
    for (Kind kind : allKinds()) {
        names[std::size_t(kind)] = presetNames(file, kind);
        total += std::size_t(names[std::size_t(kind)].size());
    }
    const StageProgress stage(progress, ImportStage::Reading, total);
    std::size_t done = 0;
    for (Kind kind : allKinds()) {
        for (const QString &name : names[std::size_t(kind)]) {
            stage.item(done++);
            if (!hasKnownKey(file, kind, name))
                batch.skipped.push_back({kind, name, SkipReason::NoKnownValue, {}});
            else if (holdsTooLongValue(file, kind, name))
                batch.skipped.push_back({kind, name, SkipReason::ValueTooLong, {}});
            else
                batch.presets.push_back(readPreset(file, kind, name));
        }
    }
    return batch;
}

} // namespace

bool hasControlCharacter(const QString &text) {
    for (QChar c : text) {
        const char16_t u = c.unicode();
        if ((u < 0x20 && u != u'\t') || (u >= 0x7F && u < 0xA0))
            return true;
    }
    return false;
}

ImportBatch readImportFile(const QString &path, QChar decimal, ImportProgress *progress) {
    checkReadable(path);
    const SettingsFile file(path);
    ImportBatch batch = readPresetSections(file, progress);
    if (batch.presets.empty() && batch.skipped.empty() && isOcularsFile(file))
        batch = readOculars(file, decimal);
    dropFaultyTexts(batch);
    if (batch.presets.empty() && batch.skipped.empty())
        refuse(QT_TRANSLATE_NOOP("presets::ImportSource",
                                 "Le fichier %1 ne contient aucun préréglage, ni télescope, "
                                 "oculaire ou caméra du module Oculaires."),
               path);
    return batch;
}

} // namespace presets
