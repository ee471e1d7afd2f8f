// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "exchange/conflicttexts.h"

#include "exchange/exchangetexts.h"

#include <QCoreApplication>

#include <optional>

namespace exchangetexts {
namespace {

using calc::Field;
using presets::Kind;
using presets::PresetRecord;
using presets::SettingsKey;

QString translated(const char *text) {
    return QCoreApplication::translate("PresetExchange", text);
}

// The captions the window shows beside the fields that presets store, as its window
// descriptions write them (and their translations translate them). The object's value
// is captioned by the object mode: planetary, then deep sky.
struct Caption {
    Field field;
    const char *context;
    const char *planetary;
    const char *deepSky;
};

constexpr Caption captions[] = {
    {calc::in::aperture, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Diamètre (D) :"), nullptr},
    {calc::in::eyepieceFocalLength, "TForm1",
     QT_TRANSLATE_NOOP("TForm1", "Focale de l'occulaire :"), nullptr},
    {calc::io::focalLength, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Longueur focale (F)"), nullptr},
    {calc::io::focalRatio, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Rapport F/D :"), nullptr},
    {calc::in::cellWidth, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Taille de la cellule (H) :"),
     nullptr},
    {calc::in::cellHeight, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Taille de la cellule (V) :"),
     nullptr},
    {calc::in::cellsAcross, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Nombre de cellules (H) :"),
     nullptr},
    {calc::in::cellsDown, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Nombre de cellules (V) :"),
     nullptr},
    {calc::in::captureWidth, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Format de capture (H) :"),
     nullptr},
    {calc::in::captureHeight, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Format de capture (V) :"),
     nullptr},
    {calc::io::apparentSize, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Dimension visuelle :"),
     nullptr},
    {calc::io::imageSize, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Dimension image :"), nullptr},
    {calc::in::objectDiameterOrDistance, "TForm1", QT_TRANSLATE_NOOP("TForm1", "Diamètre :"),
     QT_TRANSLATE_NOOP("TForm1", "Distance :")},
    {calc::in::focalFactor, "FramingPage", QT_TRANSLATE_NOOP("FramingPage", "Barlow/réducteur :"),
     nullptr},
    {calc::in::apparentField, "FramingPage", QT_TRANSLATE_NOOP("FramingPage", "Champ apparent :"),
     nullptr},
    {calc::in::binning, "FramingPage", QT_TRANSLATE_NOOP("FramingPage", "Binning :"), nullptr},
    {calc::in::seeing, "FramingPage", QT_TRANSLATE_NOOP("FramingPage", "Seeing (FWHM) :"), nullptr},
    {calc::list::objects, "ObservingListWindow",
     QT_TRANSLATE_NOOP("ObservingListWindow", "Objets :"), nullptr},
};

// The object mode's caption and items, as the window shows them.
const char *const objectModeCaption = QT_TRANSLATE_NOOP("TForm1", "Dimension");
const char *const objectModes[] = {QT_TRANSLATE_NOOP("TForm1", "Planètaire"),
                                   QT_TRANSLATE_NOOP("TForm1", "Ciel profond")};

QString withoutColon(const QString &caption) {
    return caption.endsWith(u':') ? caption.chopped(1).trimmed() : caption;
}

// Where a preset's values sit: the index of its kind's first key of a type.
std::optional<qsizetype> keyIndex(Kind kind, SettingsKey::Type type) {
    const auto keys = presets::kindInfo(kind).keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type == type)
            return qsizetype(i);
    }
    return std::nullopt;
}

bool deepSky(const PresetRecord &preset) {
    const auto mode = keyIndex(preset.kind, SettingsKey::Type::ObjectMode);
    return mode && preset.values.value(*mode) == u"1";
}

QString caption(Field field, const PresetRecord &preset) {
    for (const Caption &row : captions) {
        if (row.field != field)
            continue;
        const char *text = row.deepSky && deepSky(preset) ? row.deepSky : row.planetary;
        return withoutColon(QCoreApplication::translate(row.context, text));
    }
    return QString::fromUtf8(calc::fieldInfo(field).meaning.data(),
                             qsizetype(calc::fieldInfo(field).meaning.size()));
}

// A value with its unit as the window writes it beside the field: signs stick to the
// number, words stand apart.
QString withUnit(const QString &value, Field field, const PresetRecord &preset) {
    const std::string_view units = calc::fieldInfo(field).unit;
    QString unit = QString::fromUtf8(units.data(), qsizetype(units.size()));
    if (unit.contains(u'|'))
        unit = unit.section(u'|', deepSky(preset) ? 1 : 0, deepSky(preset) ? 1 : 0).trimmed();
    if (value.isEmpty() || unit.isEmpty())
        return value;
    if (unit == u"×")
        return unit + value;
    if (unit == u"°" || unit == u"\"")
        return value + unit;
    return value + u' ' + QCoreApplication::translate("TForm1", unit.toUtf8().constData());
}

// Which field a mode switch's key makes the input, for the preset's own value of it.
Field inputOf(const SettingsKey &pair, const PresetRecord &preset) {
    const auto keys = presets::kindInfo(preset.kind).keys;
    const calc::Switch firstIsInputWhile = calc::fieldInfo(pair.field).role.button;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type != SettingsKey::Type::Flag ||
            (keys[i].button != firstIsInputWhile &&
             calc::partner(keys[i].button) != firstIsInputWhile))
            continue;
        const bool on = preset.values.value(qsizetype(i)) == u"1";
        const bool firstIsInput = keys[i].button == firstIsInputWhile ? on : !on;
        return firstIsInput ? pair.field : pair.other;
    }
    return pair.field;
}

// The field a flag makes the input when it is on, and when it is off.
QString flagValue(const SettingsKey &flag, const QString &value, const PresetRecord &preset) {
    const bool on = value == u"1";
    for (const calc::FieldInfo &row : calc::fieldTable) {
        if (row.role.followsSwitch() &&
            row.role.button == (on ? flag.button : calc::partner(flag.button)))
            return caption(row.field, preset);
    }
    return value;
}

QString objectModeValue(const QString &value) {
    bool read = false;
    const int index = value.toInt(&read);
    if (read && (index == 0 || index == 1))
        return QCoreApplication::translate("TForm1", objectModes[index]);
    return translated(QT_TRANSLATE_NOOP("PresetExchange", "aucun"));
}

struct Described {
    QString caption;
    QString value;
};

Described describe(const SettingsKey &key, const QString &value, const PresetRecord &preset) {
    switch (key.type) {
    case SettingsKey::Type::Text:
        return {caption(key.field, preset), withUnit(value, key.field, preset)};
    case SettingsKey::Type::InputOfPair: {
        const Field field = inputOf(key, preset);
        return {caption(field, preset), withUnit(value, field, preset)};
    }
    case SettingsKey::Type::Flag:
        return {translated(QT_TRANSLATE_NOOP("PresetExchange", "Valeur saisie")),
                flagValue(key, value, preset)};
    case SettingsKey::Type::ObjectMode:
        return {QCoreApplication::translate("TForm1", objectModeCaption), objectModeValue(value)};
    case SettingsKey::Type::Kept: // an eyepiece's field stop, the one figure no field shows
        return {translated(QT_TRANSLATE_NOOP("PresetExchange", "Diaphragme de champ")),
                value.isEmpty() ? translated(QT_TRANSLATE_NOOP("PresetExchange", "inconnu"))
                                : value + u' ' + QCoreApplication::translate("TForm1", "mm")};
    }
    return {presets::toQString(key.key), value};
}

} // namespace

QString conflictQuestion(Kind kind, const QString &name) {
    switch (kind) {
    case Kind::Telescope:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà un télescope « %1 » avec d'autres "
                                            "valeurs. Que faire du télescope importé ?"))
            .arg(name);
    case Kind::Sensor:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà un capteur « %1 » avec d'autres "
                                            "valeurs. Que faire du capteur importé ?"))
            .arg(name);
    case Kind::Object:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà un objet « %1 » avec d'autres "
                                            "valeurs. Que faire de l'objet importé ?"))
            .arg(name);
    case Kind::Site:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà un site « %1 » avec d'autres "
                                            "valeurs. Que faire du site importé ?"))
            .arg(name);
    case Kind::Eyepiece:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà un oculaire « %1 » avec d'autres "
                                            "valeurs. Que faire de l'oculaire importé ?"))
            .arg(name);
    case Kind::ObservingList:
        return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                            "Vous avez déjà une liste « %1 » avec d'autres "
                                            "objets. Que faire de la liste importée ?"))
            .arg(name);
    }
    return translated(QT_TRANSLATE_NOOP("PresetExchange",
                                        "Vous avez déjà %1 avec d'autres valeurs. Que faire "
                                        "de celui qui est importé ?"))
        .arg(presetLabel(kind, name));
}

QStringList differenceLines(const PresetRecord &existing, const PresetRecord &imported) {
    QStringList lines;
    const auto keys = presets::kindInfo(imported.kind).keys;
    for (std::size_t i = 0; i < keys.size(); ++i) {
        const QString before = existing.values.value(qsizetype(i));
        const QString after = imported.values.value(qsizetype(i));
        if (before == after)
            continue;
        const Described was = describe(keys[i], before, existing);
        const Described is = describe(keys[i], after, imported);
        if (was.caption == is.caption)
            lines << translated(QT_TRANSLATE_NOOP("PresetExchange", "%1 : %2 → %3"))
                         .arg(was.caption, was.value, is.value);
        else
            lines << translated(QT_TRANSLATE_NOOP("PresetExchange", "%1 : %2 → %3 : %4"))
                         .arg(was.caption, was.value, is.caption, is.value);
    }
    return lines;
}

} // namespace exchangetexts
