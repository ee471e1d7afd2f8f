#include "presetlists.h"

#include <algorithm>
#include <array>

namespace presets {

using calc::Field;
using calc::Switch;

namespace {

// Each kind's section prefix and the key of the selection section that remembers
// its list text, in the order of Kind.
struct KindKeys {
    const char16_t *prefix;
    const char16_t *selectionKey;
};
constexpr std::array<KindKeys, 3> kindKeys = {{
    {u"T_", u"Telescope"},
    {u"C_", u"Capteur"},
    {u"O_", u"Objet"},
}};

QString prefix(Kind kind) {
    return QString::fromUtf16(kindKeys[std::size_t(kind)].prefix);
}

QString selectionKey(Kind kind) {
    return QString::fromUtf16(kindKeys[std::size_t(kind)].selectionKey);
}

constexpr std::array allKinds = {Kind::Telescope, Kind::Sensor, Kind::Object};

struct TextKey {
    const char16_t *key;
    Field field;
    const char16_t *fallback;
};

// The sensor preset, in the order its keys are loaded and written.
constexpr std::array<TextKey, 6> sensorKeys = {{
    {u"CCDLenghtH", Field::Edit211, u"5,6"},
    {u"CCDLenghtV", Field::Edit221, u"5,6"},
    {u"CCDNumberH", Field::Edit212, u"659"},
    {u"CCDNumberV", Field::Edit222, u"494"},
    {u"FormatH", Field::Edit214, u"640"},
    {u"FormatV", Field::Edit224, u"480"},
}};

} // namespace

void FillPresetList(PresetWindow &window, Kind kind, const SettingsFile &file) {
    const QString start = prefix(kind);
    QStringList names;
    for (const QString &section : file.sections()) {
        if (section.startsWith(start, Qt::CaseSensitive))
            names.append(section.mid(start.size()));
    }
    window.setListEntries(kind, names);
}

bool IsListedPreset(const PresetWindow &window, Kind kind) {
    return window.listEntries(kind).contains(window.listText(kind), Qt::CaseSensitive);
}

PresetLists::PresetLists(PresetWindow &window, std::function<SettingsLocation()> locate)
    : m_window(window)
    , m_locate(std::move(locate)) {}

void PresetLists::listChanged(Kind kind) {
    const QString name = m_window.listText(kind);
    m_window.setSaveEnabled(kind, !name.isEmpty());
    m_window.setDeleteEnabled(kind, !name.isEmpty());
    if (name.isEmpty() || !IsListedPreset(m_window, kind))
        return;
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    const SettingsFile file(location.path);
    const QString section = prefix(kind) + name;
    switch (kind) {
    case Kind::Telescope:
        loadTelescope(file, section);
        break;
    case Kind::Sensor:
        loadSensor(file, section);
        break;
    case Kind::Object:
        loadObject(file, section);
        break;
    }
}

void PresetLists::save(Kind kind) {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    const QString section = prefix(kind) + m_window.listText(kind);
    // The whole preset is rewritten in memory and committed at once: a failure
    // leaves the old preset in place.
    file.eraseSection(section);
    switch (kind) {
    case Kind::Telescope:
        storeTelescope(file, section);
        break;
    case Kind::Sensor:
        storeSensor(file, section);
        break;
    case Kind::Object:
        storeObject(file, section);
        break;
    }
    file.commit();
    FillPresetList(m_window, kind, file);
}

void PresetLists::remove(Kind kind) {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    file.eraseSection(prefix(kind) + m_window.listText(kind));
    file.commit();
    FillPresetList(m_window, kind, file);
    m_window.setListText(kind, QString());
}

void PresetLists::loadSelections() {
    const SettingsLocation location = m_locate();
    const SettingsFile file(location.path);
    for (Kind kind : allKinds) {
        FillPresetList(m_window, kind, file);
        m_window.setListText(kind,
                             file.readText(location.selectionSection, selectionKey(kind), {}));
        listChanged(kind);
    }
}

void PresetLists::saveSelections() {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    for (Kind kind : allKinds)
        file.writeText(location.selectionSection, selectionKey(kind), m_window.listText(kind));
    file.commit();
}

void PresetLists::loadTelescope(const SettingsFile &file, const QString &section) {
    m_window.setText(Field::Edit111,
                     file.readText(section, QStringLiteral("Diametre"), QStringLiteral("125")));
    m_window.setText(Field::Edit113,
                     file.readText(section, QStringLiteral("Occulaire"), QStringLiteral("25")));
    const bool ratio = file.readFlag(section, QStringLiteral("Rapport"), false);
    m_window.setChecked(Switch::RadioButton12, ratio);
    m_window.setChecked(Switch::RadioButton11, !m_window.isChecked(Switch::RadioButton12));
    // The focal value lands in whichever field is the input in the loaded mode.
    if (m_window.isChecked(Switch::RadioButton11))
        m_window.setText(Field::Edit121,
                         file.readText(section, QStringLiteral("Focale"), QStringLiteral("1250")));
    else
        m_window.setText(Field::Edit122,
                         file.readText(section, QStringLiteral("Focale"), QStringLiteral("10")));
}

void PresetLists::loadSensor(const SettingsFile &file, const QString &section) {
    for (const TextKey &entry : sensorKeys) {
        m_window.setText(entry.field, file.readText(section, QString::fromUtf16(entry.key),
                                                    QString::fromUtf16(entry.fallback)));
    }
}

void PresetLists::loadObject(const SettingsFile &file, const QString &section) {
    const bool visual = file.readFlag(section, QStringLiteral("Visuel"), true);
    m_window.setChecked(Switch::RadioButton31, visual);
    m_window.setChecked(Switch::RadioButton32, !m_window.isChecked(Switch::RadioButton31));
    const QString size = file.readText(section, QStringLiteral("Dimension"), QString());
    m_window.setText(m_window.isChecked(Switch::RadioButton31) ? Field::Edit7 : Field::Edit8, size);
    // Out-of-range modes: below -1 means no item chosen, above 1 deep sky.
    m_window.setObjectMode(std::clamp(file.readInteger(section, QStringLiteral("Mode"), 0), -1, 1));
    m_window.setText(Field::Edit9, file.readText(section, QStringLiteral("Objet"), QString()));
    // Relabels and recalculates even when the index did not change.
    m_window.objectModeClick();
}

void PresetLists::storeTelescope(SettingsFile &file, const QString &section) const {
    file.writeText(section, QStringLiteral("Diametre"), m_window.text(Field::Edit111));
    file.writeText(section, QStringLiteral("Occulaire"), m_window.text(Field::Edit113));
    file.writeFlag(section, QStringLiteral("Rapport"), m_window.isChecked(Switch::RadioButton12));
    const bool length = m_window.isChecked(Switch::RadioButton11);
    file.writeText(section, QStringLiteral("Focale"),
                   m_window.text(length ? Field::Edit121 : Field::Edit122));
}

void PresetLists::storeSensor(SettingsFile &file, const QString &section) const {
    for (const TextKey &entry : sensorKeys)
        file.writeText(section, QString::fromUtf16(entry.key), m_window.text(entry.field));
}

void PresetLists::storeObject(SettingsFile &file, const QString &section) const {
    const bool visual = m_window.isChecked(Switch::RadioButton31);
    file.writeFlag(section, QStringLiteral("Visuel"), visual);
    file.writeText(section, QStringLiteral("Dimension"),
                   m_window.text(visual ? Field::Edit7 : Field::Edit8));
    file.writeInteger(section, QStringLiteral("Mode"), m_window.objectMode());
    file.writeText(section, QStringLiteral("Objet"), m_window.text(Field::Edit9));
}

} // namespace presets
