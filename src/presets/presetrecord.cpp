// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetrecord.h"

#include <array>
#include <optional>
#include <span>

namespace presets {
namespace {

using Type = SettingsKey::Type;

// No value read from an INI line can hold a line feed: it marks a missing key.
const QString missing = QStringLiteral("\n");

// The values of a preset from what a source holds. text(key) gives a stored text or
// nothing; integer(key, fallback) reads a flag or the object mode as loading does. The
// switches a kind's flags set decide, as in the window, which field of a pair is the
// input and so which fallback a missing pair value takes.
template <typename Text, typename Integer>
QStringList resolveValues(Kind kind, const Text &text, const Integer &integer) {
    std::array<bool, calc::switchCount> checked{};
    for (const calc::SwitchInfo &row : calc::switchTable)
        checked[std::size_t(row.button)] = row.checkedAtStart;
    const auto isChecked = [&checked](calc::Switch button) { return checked[std::size_t(button)]; };

    QStringList values;
    for (const SettingsKey &entry : kindInfo(kind).keys) {
        const QString key = toQString(entry.key);
        switch (entry.type) {
        case Type::Text:
            values << text(key).value_or(missingText(entry));
            break;
        case Type::Flag: {
            const bool on = integer(key, entry.numberFallback) != 0;
            checked[std::size_t(entry.button)] = on;
            checked[std::size_t(calc::partner(entry.button))] = !on;
            values << (on ? QStringLiteral("1") : QStringLiteral("0"));
            break;
        }
        case Type::InputOfPair: {
            const bool first = calc::isInput(entry.field, isChecked);
            values << text(key).value_or(toQString(first ? entry.fallback : entry.otherFallback));
            break;
        }
        case Type::ObjectMode:
            values << QString::number(integer(key, entry.numberFallback));
            break;
        }
    }
    return values;
}

} // namespace

QString sectionName(Kind kind, const QString &name) {
    return prefix(kind) + name;
}

namespace {

// The names of the kinds asked for, in file order; the other kinds' lists stay empty.
std::array<QStringList, kindCount> presetNamesOf(const SettingsFile &file,
                                                 std::span<const Kind> kinds) {
    std::array<QString, kindCount> prefixes; // empty for a kind not asked for
    for (Kind kind : kinds)
        prefixes[std::size_t(kind)] = prefix(kind);
    std::array<QStringList, kindCount> names;
    for (const QString &section : file.sections()) {
        for (std::size_t i = 0; i < prefixes.size(); ++i) {
            if (!prefixes[i].isEmpty() && section.startsWith(prefixes[i], Qt::CaseSensitive)) {
                names[i].append(section.mid(prefixes[i].size())); // no prefix begins another
                break;
            }
        }
    }
    return names;
}

} // namespace

QStringList presetNames(const SettingsFile &file, Kind kind) {
    return presetNamesOf(file, std::span(&kind, 1))[std::size_t(kind)];
}

std::array<QStringList, kindCount> presetNamesOfEveryKind(const SettingsFile &file) {
    const auto kinds = allKinds();
    return presetNamesOf(file, kinds);
}

bool hasKnownKey(const SettingsFile &file, Kind kind, const QString &name) {
    const QString section = sectionName(kind, name);
    for (const SettingsKey &entry : kindInfo(kind).keys) {
        if (file.readText(section, toQString(entry.key), missing) != missing)
            return true;
    }
    return false;
}

PresetRecord readPreset(const SettingsFile &file, Kind kind, const QString &name) {
    const QString section = sectionName(kind, name);
    const auto text = [&](const QString &key) -> std::optional<QString> {
        QString value = file.readText(section, key, missing);
        if (value == missing)
            return std::nullopt;
        return value;
    };
    const auto integer = [&](const QString &key, int fallback) {
        return file.readInteger(section, key, fallback);
    };
    return {kind, name, resolveValues(kind, text, integer)};
}

std::vector<PresetRecord> readPresets(const SettingsFile &file, Kind kind) {
    std::vector<PresetRecord> presets;
    for (const QString &name : presetNames(file, kind))
        presets.push_back(readPreset(file, kind, name));
    return presets;
}

PresetRecord presetFromValues(Kind kind, const QString &name,
                              const QHash<QString, QString> &values) {
    const auto text = [&](const QString &key) -> std::optional<QString> {
        const auto found = values.constFind(key);
        if (found == values.constEnd())
            return std::nullopt;
        return *found;
    };
    const auto integer = [&](const QString &key, int fallback) {
        bool ok = false;
        const int value = values.value(key).toInt(&ok);
        return ok ? value : fallback;
    };
    return {kind, name, resolveValues(kind, text, integer)};
}

namespace {

void writeValues(SettingsFile &file, const QString &section, const PresetRecord &preset) {
    const auto keys = kindInfo(preset.kind).keys;
    for (std::size_t i = 0; i < keys.size(); ++i)
        file.writeText(section, toQString(keys[i].key), preset.values.value(qsizetype(i)));
}

} // namespace

void writePreset(SettingsFile &file, const PresetRecord &preset) {
    const QString section = sectionName(preset.kind, preset.name);
    file.eraseSection(section);
    writeValues(file, section, preset);
}

void rewritePreset(SettingsFile &file, const PresetRecord &preset) {
    const QString section = sectionName(preset.kind, preset.name);
    file.clearSection(section);
    writeValues(file, section, preset);
}

} // namespace presets
