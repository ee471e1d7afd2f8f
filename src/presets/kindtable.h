// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/fieldtable.h"
#include "calculations/framing/framingtext.h"
#include "calculations/separators.h"

#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

// The preset kinds and the settings keys each one saves, described once. Loading,
// saving, the lists' entries, the selection keys and the window's list and buttons
// of each kind are all made from these rows.
namespace presets {

// One key of a preset section and where its value lives in the window.
struct SettingsKey {
    enum class Type {
        Text,        // a field's text, verbatim
        Flag,        // a switch: loading checks it (or not), then gives its partner the other state
        InputOfPair, // the text of whichever of two fields is the input in the current modes
        ObjectMode,  // the object mode's item index, brought into -1 .. 1 when loaded; a kind
                     // holding it ends its loading with the object mode's click (relabel and
                     // recalculate), whether the index changed or not
        Kept,        // a figure no field shows (an eyepiece's field stop): loading leaves the
                     // window alone, saving keeps what the preset held, and it is written
                     // only when known (not empty)
    };
    Type type;
    std::u16string_view key;
    calc::Field field = calc::Field{}; // Text; InputOfPair: the first field
    std::u16string_view fallback;      // Text; InputOfPair: for the first field
    calc::Field other = calc::Field{}; // InputOfPair: the second field
    std::u16string_view otherFallback; // InputOfPair: for the second field
    calc::Switch button{};             // Flag
    int numberFallback = 0;            // Flag (1 or 0), ObjectMode
    // Text: a missing key reads as the field's start text with the user's decimal
    // separator, in place of `fallback`.
    bool fallsBackToStartText = false;
    // Text: the key the value had before its meaning changed, read through `fromFormer`
    // when the file has no value under `key` (a file written by an earlier version).
    std::u16string_view formerKey{};
    QString (*fromFormer)(const QString &former, const calc::Separators &separators) = nullptr;
    // One of the keys the file had from its first version (see fromFirstVersion).
    bool firstVersion = false;
};

// A key of the first version: its value reads back at most 1023 characters, a longer
// one cut, as it always did (SettingsFile::readText), and saving refuses a longer one.
// Every later key reads back whole, whatever its length.
constexpr SettingsKey fromFirstVersion(SettingsKey key) {
    key.firstVersion = true;
    return key;
}

constexpr SettingsKey textKey(std::u16string_view key, calc::Field field,
                              std::u16string_view fallback) {
    return {SettingsKey::Type::Text, key, field, fallback, {}, {}, {}, 0};
}
constexpr SettingsKey flagKey(std::u16string_view key, calc::Switch button, bool fallback) {
    return {SettingsKey::Type::Flag, key, {}, {}, {}, {}, button, fallback ? 1 : 0};
}
constexpr SettingsKey inputOfPairKey(std::u16string_view key, calc::Field first,
                                     std::u16string_view firstFallback, calc::Field second,
                                     std::u16string_view secondFallback) {
    return {
        SettingsKey::Type::InputOfPair, key, first, firstFallback, second, secondFallback, {}, 0};
}
constexpr SettingsKey objectModeKey(std::u16string_view key, int fallback) {
    return {SettingsKey::Type::ObjectMode, key, {}, {}, {}, {}, {}, fallback};
}
constexpr SettingsKey keptKey(std::u16string_view key) {
    return {SettingsKey::Type::Kept, key, {}, {}, {}, {}, {}, 0};
}
// A number of the framing page: a missing key gives the field's start text.
constexpr SettingsKey startTextKey(std::u16string_view key, calc::Field field) {
    return {SettingsKey::Type::Text, key, field, {}, {}, {}, {}, 0, true};
}
// The same, the value once held under another key with another meaning.
constexpr SettingsKey
renamedStartTextKey(std::u16string_view key, calc::Field field, std::u16string_view formerKey,
                    QString (*fromFormer)(const QString &, const calc::Separators &)) {
    return {SettingsKey::Type::Text, key, field, {}, {}, {}, {}, 0, true, formerKey, fromFormer};
}

// The keys of each kind, in the order they are loaded and written; the fallbacks are
// what a missing key reads as. The framing page's keys come after the others, so that
// a reader that knows only the first ones finds them in their places and skips the rest.
inline constexpr SettingsKey telescopeKeys[] = {
    fromFirstVersion(textKey(u"Diametre", calc::in::aperture, u"125")),
    fromFirstVersion(textKey(u"Occulaire", calc::in::eyepieceFocalLength, u"25")),
    fromFirstVersion(flagKey(u"Rapport", calc::mode::focalRatioEntered, false)),
    fromFirstVersion(
        inputOfPairKey(u"Focale", calc::io::focalLength, u"1250", calc::io::focalRatio, u"10")),
    startTextKey(u"Barlow", calc::in::focalFactor),
    startTextKey(u"ChampOculaire", calc::in::apparentField),
};
inline constexpr SettingsKey sensorKeys[] = {
    fromFirstVersion(textKey(u"CCDLenghtH", calc::in::cellWidth, u"5,6")),
    fromFirstVersion(textKey(u"CCDLenghtV", calc::in::cellHeight, u"5,6")),
    fromFirstVersion(textKey(u"CCDNumberH", calc::in::cellsAcross, u"659")),
    fromFirstVersion(textKey(u"CCDNumberV", calc::in::cellsDown, u"494")),
    fromFirstVersion(textKey(u"FormatH", calc::in::captureWidth, u"640")),
    fromFirstVersion(textKey(u"FormatV", calc::in::captureHeight, u"480")),
    startTextKey(u"Binning", calc::in::binning),
};
inline constexpr SettingsKey objectKeys[] = {
    fromFirstVersion(flagKey(u"Visuel", calc::mode::apparentSizeEntered, true)),
    fromFirstVersion(
        inputOfPairKey(u"Dimension", calc::io::apparentSize, u"", calc::io::imageSize, u"")),
    fromFirstVersion(objectModeKey(u"Mode", 0)),
    fromFirstVersion(textKey(u"Objet", calc::in::objectDiameterOrDistance, u"")),
    startTextKey(u"AscensionDroite", calc::in::rightAscension),
    startTextKey(u"Declinaison", calc::in::declination),
    startTextKey(u"PetitAxe", calc::in::minorAxis),
    startTextKey(u"AnglePosition", calc::in::positionAngle),
    startTextKey(u"Catalogue", calc::in::catalogueName),
};

// The key that holds a field's value (either field of a pair), or a switch's flag;
// null when the keys have none.
constexpr const SettingsKey *keyOf(std::span<const SettingsKey> keys, calc::Field field) {
    for (const SettingsKey &entry : keys) {
        const bool holdsText =
            entry.type == SettingsKey::Type::Text || entry.type == SettingsKey::Type::InputOfPair;
        if (holdsText && (entry.field == field ||
                          (entry.type == SettingsKey::Type::InputOfPair && entry.other == field)))
            return &entry;
    }
    return nullptr;
}
constexpr const SettingsKey *keyOf(std::span<const SettingsKey> keys, calc::Switch button) {
    for (const SettingsKey &entry : keys) {
        if (entry.type == SettingsKey::Type::Flag && entry.button == button)
            return &entry;
    }
    return nullptr;
}

namespace detail {
// Where a switch's flag stands among the keys; the keys' count when it has none.
// Positions rather than pointers: the sanitizers' builds compare no pointers at compile
// time.
constexpr std::size_t flagPosition(std::span<const SettingsKey> keys, calc::Switch button) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type == SettingsKey::Type::Flag && keys[i].button == button)
            return i;
    }
    return keys.size();
}

// A pair's value belongs to whichever field its switch makes the input: the flag that
// sets that switch must come before it, or loading would put the value in the other
// field.
constexpr bool pairsFollowTheirFlags(std::span<const SettingsKey> keys) {
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].type != SettingsKey::Type::InputOfPair)
            continue;
        const calc::Switch button = calc::fieldInfo(keys[i].field).role.button;
        std::size_t flag = flagPosition(keys, button);
        if (flag == keys.size())
            flag = flagPosition(keys, calc::partner(button));
        if (flag >= i)
            return false;
    }
    return true;
}
static_assert(pairsFollowTheirFlags(telescopeKeys) && pairsFollowTheirFlags(sensorKeys) &&
              pairsFollowTheirFlags(objectKeys));
} // namespace detail

// An observing site: the night page's fields; a missing key reads as its start text,
// so that a site saved by an older version still loads whole.
inline constexpr SettingsKey siteKeys[] = {
    startTextKey(u"Latitude", calc::site::latitude),
    startTextKey(u"Longitude", calc::site::longitude),
    startTextKey(u"Elevation", calc::site::elevation),
    startTextKey(u"FuseauHoraire", calc::site::timeZone),
    startTextKey(u"HauteurMin", calc::site::minimumAltitude),
    startTextKey(u"Horizon", calc::site::horizonProfile),
};

// An eyepiece: choosing one sets the telescope page's eyepiece focal length and the
// framing page's apparent field; its field stop (mm), when known, travels with it.
inline constexpr SettingsKey eyepieceKeys[] = {
    textKey(u"Occulaire", calc::in::eyepieceFocalLength, u"25"),
    startTextKey(u"ChampOculaire", calc::in::apparentField),
    keptKey(u"DiaphragmeDeChamp"),
};

// An observing list: its objects, as the list's window writes them.
inline constexpr SettingsKey observingListKeys[] = {
    textKey(u"Objets", calc::list::objects, u""),
};

// The user's own settings, kept in the selection section after the lists' texts:
// stored at close, read at start whatever the lists name. The camera's angle follows the
// common convention (the image's up) under AngleCamera; Rotation held the sensor width's
// angle, which a file written before still gives.
inline constexpr SettingsKey selectionSettings[] = {
    startTextKey(u"Seeing", calc::in::seeing),
    renamedStartTextKey(u"AngleCamera", calc::in::sensorRotation, u"Rotation",
                        &calc::framing::cameraAngleFromWidthAngle),
    startTextKey(u"Recouvrement", calc::in::mosaicOverlap),
};

// X(kind, section prefix, key of the selection section, keys, the window's list,
// save button and delete button).
#define VISTAPLAN_PRESET_KINDS(X)                                                                  \
    X(Telescope, u"T_", u"Telescope", telescopeKeys, ComboBox1, BitBtn11, BitBtn12)                \
    X(Sensor, u"C_", u"Capteur", sensorKeys, ComboBox2, BitBtn21, BitBtn22)                        \
    X(Object, u"O_", u"Objet", objectKeys, ComboBox3, BitBtn31, BitBtn32)                          \
    X(Site, u"S_", u"Site", siteKeys, ComboBox4, BitBtn41, BitBtn42)                               \
    X(Eyepiece, u"E_", u"Oculaire", eyepieceKeys, ComboBox5, BitBtn51, BitBtn52)                   \
    X(ObservingList, u"L_", u"Liste", observingListKeys, ComboBox6, BitBtn61, BitBtn62)

enum class Kind {
#define VISTAPLAN_KIND_ENUM(kind, prefix, selectionKey, keys, list, save, erase) kind,
    VISTAPLAN_PRESET_KINDS(VISTAPLAN_KIND_ENUM)
#undef VISTAPLAN_KIND_ENUM
};

struct KindInfo {
    Kind kind;
    std::u16string_view prefix;       // of its sections' names: "T_" + the preset's name
    std::u16string_view selectionKey; // remembers the list's text across runs
    std::span<const SettingsKey> keys;
    std::string_view list, saveButton, deleteButton; // control names
};

inline constexpr KindInfo kindTable[] = {
#define VISTAPLAN_KIND_ROW(kind, prefix, selectionKey, keys, list, save, erase)                    \
    {Kind::kind, prefix, selectionKey, keys, #list, #save, #erase},
    VISTAPLAN_PRESET_KINDS(VISTAPLAN_KIND_ROW)
#undef VISTAPLAN_KIND_ROW
};
inline constexpr int kindCount = int(std::size(kindTable));

namespace detail {
constexpr bool kindsInEnumOrder() {
    for (int i = 0; i < kindCount; ++i) {
        if (int(kindTable[std::size_t(i)].kind) != i)
            return false;
    }
    return true;
}
static_assert(kindsInEnumOrder());
} // namespace detail

constexpr const KindInfo &kindInfo(Kind kind) {
    return kindTable[std::size_t(kind)];
}

// The kinds the settings file had from its first version: telescopes, sensors and
// objects. Their lists keep its rules to the letter (a read-only file loads, saves and
// deletes nothing of them without a word; their names, as the selection section keeps
// them, read back at most 1023 characters); every later kind says why it does nothing,
// and its selection reads back whole.
constexpr bool isFirstVersionKind(Kind kind) {
    return kind == Kind::Telescope || kind == Kind::Sensor || kind == Kind::Object;
}

// Every kind, in table order.
constexpr std::array<Kind, kindCount> allKinds() {
    std::array<Kind, kindCount> kinds{};
    for (int i = 0; i < kindCount; ++i)
        kinds[std::size_t(i)] = kindTable[std::size_t(i)].kind;
    return kinds;
}

inline QString toQString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), qsizetype(text.size()));
}
inline QString prefix(Kind kind) {
    return toQString(kindInfo(kind).prefix);
}
inline QString selectionKey(Kind kind) {
    return toQString(kindInfo(kind).selectionKey);
}

// What a missing text key reads as. A start text comes with the decimal separator the
// window shows numbers with, so that it reads as a number under any locale.
inline QString missingText(const SettingsKey &entry) {
    if (entry.fallsBackToStartText)
        return calc::startText(entry.field, calc::localeSeparators());
    return toQString(entry.fallback);
}

} // namespace presets
