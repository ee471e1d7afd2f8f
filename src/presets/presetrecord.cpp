// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetrecord.h"

#include <algorithm>
#include <array>
#include <span>

namespace presets {
namespace {

using Type = SettingsKey::Type;

// No value read from an INI line can hold a line feed: it marks a missing key.
const QString missing = QStringLiteral("\n");

// Where the values come from: a section of a file, values by key, a list of values or
// the window. field is where the value belongs (for a pair, the input field in the
// modes the keys before it set); fallback is what a missing text reads as.
class ValueSource {
public:
    virtual ~ValueSource() = default;
    virtual QString text(const SettingsKey &entry, calc::Field field,
                         const QString &fallback) const = 0;
    virtual bool flag(const SettingsKey &entry) const = 0;
    virtual int number(const SettingsKey &entry) const = 0;
    // A figure no field shows; empty when unknown.
    virtual QString kept(const SettingsKey &entry) const { return text(entry, {}, QString()); }
};

// Where the values go: a list of values or the window.
class ValueSink {
public:
    virtual ~ValueSink() = default;
    virtual void text(calc::Field field, const QString &value) = 0;
    virtual void flag(calc::Switch button, bool on) = 0;
    virtual void objectMode(int index) = 0;
    virtual void kept(const QString &value) = 0;
};

// What each type of key holds, said once: every reading and writing of values goes
// through here. The switches the keys set decide, as in the window, which field of a
// pair is the input and so where its value belongs and which fallback it takes.
void transfer(std::span<const SettingsKey> keys, const ValueSource &from, ValueSink &to) {
    std::array<bool, calc::switchCount> checked{};
    for (const calc::SwitchInfo &row : calc::switchTable)
        checked[std::size_t(row.button)] = row.checkedAtStart;
    const auto isChecked = [&checked](calc::Switch button) { return checked[std::size_t(button)]; };

    for (const SettingsKey &entry : keys) {
        switch (entry.type) {
        case Type::Text:
            to.text(entry.field, from.text(entry, entry.field, missingText(entry)));
            break;
        case Type::Flag: {
            const bool on = from.flag(entry);
            checked[std::size_t(entry.button)] = on;
            checked[std::size_t(calc::partner(entry.button))] = !on;
            to.flag(entry.button, on);
            break;
        }
        case Type::InputOfPair: {
            const bool first = calc::isInput(entry.field, isChecked);
            const calc::Field field = first ? entry.field : entry.other;
            to.text(field, from.text(entry, field,
                                     toQString(first ? entry.fallback : entry.otherFallback)));
            break;
        }
        case Type::ObjectMode:
            to.objectMode(from.number(entry));
            break;
        case Type::Kept:
            to.kept(from.kept(entry));
            break;
        }
    }
}

class FileSource : public ValueSource {
public:
    FileSource(const SettingsFile &file, const QString &section)
        : m_file(file)
        , m_section(section) {}
    QString text(const SettingsKey &entry, calc::Field, const QString &fallback) const override {
        if (entry.formerKey.empty())
            return read(entry, entry.key, fallback);
        const QString value = read(entry, entry.key, missing);
        if (value != missing)
            return value;
        const QString former = read(entry, entry.formerKey, missing);
        return former == missing ? fallback : entry.fromFormer(former, calc::localeSeparators());
    }
    bool flag(const SettingsKey &entry) const override {
        return m_file.readFlag(m_section, toQString(entry.key), entry.numberFallback != 0);
    }
    int number(const SettingsKey &entry) const override {
        return m_file.readInteger(m_section, toQString(entry.key), entry.numberFallback);
    }

private:
    // A first version's key reads back as it always did; every later key whole.
    QString read(const SettingsKey &entry, std::u16string_view key, const QString &fallback) const {
        return entry.firstVersion ? m_file.readText(m_section, toQString(key), fallback)
                                  : m_file.readWholeText(m_section, toQString(key), fallback);
    }

    const SettingsFile &m_file;
    const QString &m_section;
};

// Clean texts by key: a number is plain decimal, anything else gives the fallback.
class HashSource : public ValueSource {
public:
    explicit HashSource(const QHash<QString, QString> &values)
        : m_values(values) {}
    QString text(const SettingsKey &entry, calc::Field, const QString &fallback) const override {
        return m_values.value(toQString(entry.key), fallback);
    }
    bool flag(const SettingsKey &entry) const override { return number(entry) != 0; }
    int number(const SettingsKey &entry) const override {
        bool ok = false;
        const int value = m_values.value(toQString(entry.key)).toInt(&ok);
        return ok ? value : entry.numberFallback;
    }

private:
    const QHash<QString, QString> &m_values;
};

// A list of values in the keys' order, as readValues and windowValues make them.
class ListSource : public ValueSource {
public:
    ListSource(std::span<const SettingsKey> keys, const QStringList &values)
        : m_keys(keys)
        , m_values(values) {}
    QString text(const SettingsKey &entry, calc::Field, const QString &) const override {
        return valueOf(entry);
    }
    bool flag(const SettingsKey &entry) const override { return number(entry) != 0; }
    int number(const SettingsKey &entry) const override {
        bool ok = false;
        const int value = valueOf(entry).toInt(&ok);
        return ok ? value : entry.numberFallback;
    }

private:
    QString valueOf(const SettingsKey &entry) const {
        return m_values.value(qsizetype(&entry - m_keys.data()));
    }
    std::span<const SettingsKey> m_keys;
    const QStringList &m_values;
};

class WindowSource : public ValueSource {
public:
    explicit WindowSource(const PresetWindow &window)
        : m_window(window) {}
    QString text(const SettingsKey &, calc::Field field, const QString &) const override {
        return m_window.text(field);
    }
    bool flag(const SettingsKey &entry) const override { return m_window.isChecked(entry.button); }
    int number(const SettingsKey &) const override { return m_window.objectMode(); }
    QString kept(const SettingsKey &) const override { return QString(); } // not shown

private:
    const PresetWindow &m_window;
};

class ListSink : public ValueSink {
public:
    void text(calc::Field, const QString &value) override { values << value; }
    void flag(calc::Switch, bool on) override {
        values << (on ? QStringLiteral("1") : QStringLiteral("0"));
    }
    void objectMode(int index) override { values << QString::number(index); }
    void kept(const QString &value) override { values << value; }

    QStringList values;
};

class WindowSink : public ValueSink {
public:
    explicit WindowSink(PresetWindow &window)
        : m_window(window) {}
    void text(calc::Field field, const QString &value) override { m_window.setText(field, value); }
    void flag(calc::Switch button, bool on) override {
        m_window.setChecked(button, on);
        m_window.setChecked(calc::partner(button), !m_window.isChecked(button));
    }
    void objectMode(int index) override {
        // Out-of-range modes: below -1 means no item chosen, above 1 deep sky.
        m_window.setObjectMode(std::clamp(index, -1, 1));
        objectModeSet = true;
    }
    void kept(const QString &) override {} // nowhere to show it

    bool objectModeSet = false;

private:
    PresetWindow &m_window;
};

QStringList valuesFrom(std::span<const SettingsKey> keys, const ValueSource &source) {
    ListSink sink;
    transfer(keys, source, sink);
    return sink.values;
}

} // namespace

QStringList readValues(const SettingsFile &file, const QString &section,
                       std::span<const SettingsKey> keys) {
    return valuesFrom(keys, FileSource(file, section));
}

void writeValues(SettingsFile &file, const QString &section, std::span<const SettingsKey> keys,
                 const QStringList &values) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString value = values.value(qsizetype(i));
        // An unknown kept figure is no line at all, as in files written before it.
        if (keys[i].type == SettingsKey::Type::Kept && value.isEmpty())
            continue;
        if (keys[i].firstVersion)
            file.writeReadableText(section, toQString(keys[i].key), value);
        else
            file.writeText(section, toQString(keys[i].key), value);
    }
}

QStringList windowValues(const PresetWindow &window, std::span<const SettingsKey> keys) {
    return valuesFrom(keys, WindowSource(window));
}

PresetRecord windowPreset(const PresetWindow &window, const SettingsFile &file, Kind kind,
                          const QString &name) {
    const auto keys = kindInfo(kind).keys;
    QStringList values = windowValues(window, keys);
    const QString section = sectionName(kind, name);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type == SettingsKey::Type::Kept)
            values[qsizetype(i)] = file.readWholeText(section, toQString(keys[i].key), QString());
    }
    return {kind, name, values};
}

void setWindowValues(PresetWindow &window, std::span<const SettingsKey> keys,
                     const QStringList &values) {
    WindowSink sink(window);
    transfer(keys, ListSource(keys, values), sink);
    // Relabels the panel and recalculates whether or not the index changed.
    if (sink.objectModeSet)
        window.objectModeClick();
}

QString sectionName(Kind kind, const QString &name) {
    return prefix(kind) + name;
}

namespace {

// The names of the kinds asked for, in file order; the other kinds' lists stay empty.
std::array<NameList, kindCount> presetNamesOf(const SettingsFile &file,
                                              std::span<const Kind> kinds) {
    QStringList prefixes; // no prefix begins another
    for (Kind kind : kinds)
        prefixes.append(prefix(kind));
    std::vector<NameList> listed = file.sectionsUnder(prefixes);
    std::array<NameList, kindCount> names;
    for (std::size_t i = 0; i < kinds.size(); ++i)
        names[std::size_t(kinds[i])] = std::move(listed[i]);
    return names;
}

} // namespace

QStringList presetNames(const SettingsFile &file, Kind kind) {
    return listedNames(file, kind).toStringList();
}

NameList listedNames(const SettingsFile &file, Kind kind) {
    return presetNamesOf(file, std::span(&kind, 1))[std::size_t(kind)];
}

std::array<NameList, kindCount> listedNamesOfEveryKind(const SettingsFile &file) {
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
    return {kind, name, readValues(file, sectionName(kind, name), kindInfo(kind).keys)};
}

std::vector<PresetRecord> readPresets(const SettingsFile &file, Kind kind) {
    std::vector<PresetRecord> presets;
    for (const QString &name : presetNames(file, kind))
        presets.push_back(readPreset(file, kind, name));
    return presets;
}

PresetRecord presetFromValues(Kind kind, const QString &name,
                              const QHash<QString, QString> &values) {
    return {kind, name, valuesFrom(kindInfo(kind).keys, HashSource(values))};
}

void writePreset(SettingsFile &file, const PresetRecord &preset) {
    const QString section = sectionName(preset.kind, preset.name);
    file.eraseSection(section);
    writeValues(file, section, kindInfo(preset.kind).keys, preset.values);
}

void rewritePreset(SettingsFile &file, const PresetRecord &preset) {
    const QString section = sectionName(preset.kind, preset.name);
    file.clearSection(section);
    writeValues(file, section, kindInfo(preset.kind).keys, preset.values);
}

} // namespace presets
