// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"

#include <QString>

#include <array>
#include <cstddef>
#include <limits>
#include <optional>
#include <string_view>

// Every edit box and mode switch of the main window, described once. The rows below
// are the only list of them: the enums, the named meanings, the table read by the
// engine, the window and the preset lists, and the window's binding of its typed
// controls are all made from them.
namespace calc {

// The two-state switches the recalculation reads at each use, in pairs of which
// exactly one is checked: X(control, meaning, partner, checked when the window is built).
#define VISTAPLAN_SWITCHES(X)                                                                      \
    X(RadioButton11, focalLengthEntered, RadioButton12, true)                                      \
    X(RadioButton12, focalRatioEntered, RadioButton11, false)                                      \
    X(RadioButton31, apparentSizeEntered, RadioButton32, true)                                     \
    X(RadioButton32, imageSizeEntered, RadioButton31, false)

// The edit boxes: X(control, group, meaning, unit, role, start text, paired with).
// - group and meaning name the field in words: in::aperture, out::resolvingPower, and
//   io:: for the fields whose role follows a switch.
// - unit: the unit label beside the field; "planetary | deep sky" where the object
//   mode changes it; "\"" is arcseconds.
// - role: alwaysInput, alwaysOutput, or inputWhile(switch) (an output otherwise).
// - paired with: the field whose caption tells this one apart, e.g. the magnification
//   that an eyepiece gives, or noField.
// clang-format off
#define VISTAPLAN_WINDOW_FIELDS(X)                                                                             \
    X(Edit111, in,  aperture,                "mm",      alwaysInput,  "125",  noField)                          \
    X(Edit112, out, resolvingPower,          "\"",      alwaysOutput, "",     noField)                          \
    X(Edit113, in,  eyepieceFocalLength,     "mm",      alwaysInput,  "25",   Field::Edit123)                   \
    X(Edit114, out, eyepieceForMinimum,      "mm",      alwaysOutput, "",     Field::Edit124)                   \
    X(Edit115, out, eyepieceForMedium,       "mm",      alwaysOutput, "",     Field::Edit125)                   \
    X(Edit116, out, eyepieceForMaximum,      "mm",      alwaysOutput, "",     Field::Edit126)                   \
    X(Edit121, io,  focalLength,             "mm",      inputWhile(Switch::RadioButton11), "1250", noField)     \
    X(Edit122, io,  focalRatio,              "",        inputWhile(Switch::RadioButton12), "",     noField)     \
    X(Edit123, out, eyepieceMagnification,   "x",       alwaysOutput, "",     noField)                          \
    X(Edit124, out, minimumMagnification,    "x",       alwaysOutput, "",     noField)                          \
    X(Edit125, out, mediumMagnification,     "x",       alwaysOutput, "",     noField)                          \
    X(Edit126, out, maximumMagnification,    "x",       alwaysOutput, "",     noField)                          \
    X(Edit211, in,  cellWidth,               "µm",      alwaysInput,  "5,6",  noField)                          \
    X(Edit212, in,  cellsAcross,             "",        alwaysInput,  "659",  noField)                          \
    X(Edit213, out, fieldWidth,              "°",       alwaysOutput, "",     noField)                          \
    X(Edit214, in,  captureWidth,            "pixels",  alwaysInput,  "640",  noField)                          \
    X(Edit215, out, pixelFieldWidth,         "\"",      alwaysOutput, "",     noField)                          \
    X(Edit221, in,  cellHeight,              "µm",      alwaysInput,  "5,6",  noField)                          \
    X(Edit222, in,  cellsDown,               "",        alwaysInput,  "494",  noField)                          \
    X(Edit223, out, fieldHeight,             "°",       alwaysOutput, "",     noField)                          \
    X(Edit224, in,  captureHeight,           "pixels",  alwaysInput,  "480",  noField)                          \
    X(Edit225, out, pixelFieldHeight,        "\"",      alwaysOutput, "",     noField)                          \
    X(Edit7,   io,  apparentSize,            "\"",      inputWhile(Switch::RadioButton31), "1800", noField)     \
    X(Edit8,   io,  imageSize,               "pixels",  inputWhile(Switch::RadioButton32), "",     noField)     \
    X(Edit9,   in,  objectDiameterOrDistance, "km | a-l", alwaysInput, "3476", noField)                         \
    X(Edit10,  out, objectResolution,        "km/pixels | a-l/pixels", alwaysOutput, "", noField)              \
    X(Edit11,  out, objectDistanceOrSize,    "km | a-l", alwaysOutput, "",    noField)                          \
    X(Edit12,  out, objectInAstronomicalUnits, "ua",    alwaysOutput, "",     Field::Edit11)
// clang-format on

// The edit boxes of the framing page "Cadrage", in the same columns; the page is built
// when first shown. Its inputs' start texts are numbers written with "," for the
// decimal separator, shown with the user's (startText(field, separators)).
// clang-format off
#define VISTAPLAN_FRAMING_FIELDS(X)                                                                           \
    X(Edit301, in,  focalFactor,             "×",       alwaysInput,  "1",    noField)                          \
    X(Edit302, in,  apparentField,           "°",       alwaysInput,  "52",   noField)                          \
    X(Edit303, in,  binning,                 "",        alwaysInput,  "1",    noField)                          \
    X(Edit304, in,  seeing,                  "\"",      alwaysInput,  "2,5",  noField)                          \
    X(Edit311, out, resultingFocalLength,    "mm",      alwaysOutput, "",     noField)                          \
    X(Edit312, out, resultingFocalRatio,     "",        alwaysOutput, "",     noField)                          \
    X(Edit313, out, resultingMagnification,  "×",       alwaysOutput, "",     Field::Edit301)                   \
    X(Edit314, out, exitPupil,               "mm",      alwaysOutput, "",     noField)                          \
    X(Edit315, out, trueField,               "",        alwaysOutput, "",     noField)                          \
    X(Edit316, out, criticalFocalRatio,      "",        alwaysOutput, "",     noField)                          \
    X(Edit317, out, criticalFactor,          "×",       alwaysOutput, "",     noField)                          \
    X(Edit321, out, frameWidth,              "",        alwaysOutput, "",     noField)                          \
    X(Edit322, out, frameHeight,             "",        alwaysOutput, "",     noField)                          \
    X(Edit323, out, frameDiagonal,           "",        alwaysOutput, "",     noField)                          \
    X(Edit324, out, sampling,                "\"/pixel", alwaysOutput, "",    noField)                          \
    X(Edit325, out, pixelsPerFwhm,           "",        alwaysOutput, "",     noField)                          \
    X(Edit326, out, samplingVerdict,         "",        alwaysOutput, "",     noField)                          \
    X(Edit327, out, goodFactors,             "",        alwaysOutput, "",     noField)                          \
    X(Edit336, out, suggestedFactor,         "",        alwaysOutput, "",     noField)                          \
    X(Edit337, out, objectFit,               "",        alwaysOutput, "",     noField)                          \
    X(Edit338, out, objectOnSensor,          "",        alwaysOutput, "",     noField)                          \
    X(Edit305, in,  sensorRotation,          "°",       alwaysInput,  "0",    noField)                          \
    X(Edit306, in,  mosaicOverlap,           "%",       alwaysInput,  "20",   noField)                          \
    X(Edit341, in,  rightAscension,          "",        alwaysInput,  "",     noField)                          \
    X(Edit342, in,  declination,             "",        alwaysInput,  "",     noField)                          \
    X(Edit343, in,  minorAxis,               "\"",      alwaysInput,  "",     noField)                          \
    X(Edit344, in,  positionAngle,           "°",       alwaysInput,  "",     noField)                          \
    X(Edit345, in,  catalogueName,           "",        alwaysInput,  "",     noField)
// clang-format on

// The observing site on the night page, saved as a site preset: latitude and longitude
// in degrees (east positive; decimal or degrees and minutes), elevation in metres, the
// time zone's name (empty: the longitude's), the minimum altitude in degrees, and the
// horizon profile as azimuth/altitude pairs; and the observing list's objects, saved as
// a list preset, which the list's window shows and edits. The recalculation reads none
// of them, and the night page checks them itself (they are not all plain numbers).
// clang-format off
#define VISTAPLAN_NIGHT_FIELDS(X)                                                                              \
    X(Edit401, site, latitude,               "°",       alwaysInput,  "45",   noField)                          \
    X(Edit402, site, longitude,              "°",       alwaysInput,  "0",    noField)                          \
    X(Edit403, site, elevation,              "m",       alwaysInput,  "0",    noField)                          \
    X(Edit404, site, timeZone,               "",        alwaysInput,  "",     noField)                          \
    X(Edit405, site, minimumAltitude,        "°",       alwaysInput,  "30",   noField)                          \
    X(Edit406, site, horizonProfile,         "",        alwaysInput,  "",     noField)                          \
    X(Edit409, list, objects,                "",        alwaysInput,  "",     noField)
// clang-format on

#define VISTAPLAN_FIELDS(X)                                                                        \
    VISTAPLAN_WINDOW_FIELDS(X) VISTAPLAN_FRAMING_FIELDS(X) VISTAPLAN_NIGHT_FIELDS(X)

enum class Switch {
#define VISTAPLAN_SWITCH_ENUM(control, meaning, partner, start) control,
    VISTAPLAN_SWITCHES(VISTAPLAN_SWITCH_ENUM)
#undef VISTAPLAN_SWITCH_ENUM
};

enum class Field {
#define VISTAPLAN_FIELD_ENUM(control, group, meaning, unit, role, start, paired) control,
    VISTAPLAN_FIELDS(VISTAPLAN_FIELD_ENUM)
#undef VISTAPLAN_FIELD_ENUM
};

// The meanings: mode::focalRatioEntered, in::aperture, out::minimumMagnification ...
namespace mode {
#define VISTAPLAN_SWITCH_MEANING(control, meaning, partner, start)                                 \
    inline constexpr Switch meaning = Switch::control;
VISTAPLAN_SWITCHES(VISTAPLAN_SWITCH_MEANING)
#undef VISTAPLAN_SWITCH_MEANING
} // namespace mode

namespace in {}
namespace out {}
namespace io {}
namespace site {}
namespace list {}
#define VISTAPLAN_FIELD_MEANING(control, group, meaning, unit, role, start, paired)                \
    namespace group {                                                                              \
    inline constexpr Field meaning = Field::control;                                               \
    }
VISTAPLAN_FIELDS(VISTAPLAN_FIELD_MEANING)
#undef VISTAPLAN_FIELD_MEANING

// Which role a field has: always the same, or input while one switch is checked.
struct RoleRule {
    enum class Kind { AlwaysInput, AlwaysOutput, InputWhileChecked };
    Kind kind = Kind::AlwaysOutput;
    Switch button = Switch::RadioButton11; // for InputWhileChecked

    constexpr bool followsSwitch() const { return kind == Kind::InputWhileChecked; }
};

struct SwitchInfo {
    Switch button;
    std::string_view control; // "RadioButton11"
    std::string_view meaning; // "focalLengthEntered"
    Switch partner;           // the other switch of its pair
    bool checkedAtStart;
};

struct FieldInfo {
    Field field;
    std::string_view control; // "Edit111"
    std::string_view meaning; // "in::aperture"
    std::string_view unit;    // UTF-8
    RoleRule role;
    std::string_view startText; // the text the field holds when the window is built
    std::optional<Field> pairedWith;
};

namespace detail {
inline constexpr RoleRule alwaysInput{RoleRule::Kind::AlwaysInput};
inline constexpr RoleRule alwaysOutput{RoleRule::Kind::AlwaysOutput};
constexpr RoleRule inputWhile(Switch button) {
    return {RoleRule::Kind::InputWhileChecked, button};
}
inline constexpr std::optional<Field> noField;

// clang-format off
inline constexpr SwitchInfo switchRows[] = {
#define VISTAPLAN_SWITCH_ROW(control, meaning, partner, start)                                     \
    {Switch::control, #control, #meaning, Switch::partner, start},
    VISTAPLAN_SWITCHES(VISTAPLAN_SWITCH_ROW)
#undef VISTAPLAN_SWITCH_ROW
};

inline constexpr FieldInfo fieldRows[] = {
#define VISTAPLAN_FIELD_ROW(control, group, meaning, unit, role, start, paired)                    \
    {Field::control, #control, #group "::" #meaning, unit, role, start, paired},
    VISTAPLAN_FIELDS(VISTAPLAN_FIELD_ROW)
#undef VISTAPLAN_FIELD_ROW
};
// clang-format on
} // namespace detail

inline constexpr int fieldCount = int(std::size(detail::fieldRows));
inline constexpr int switchCount = int(std::size(detail::switchRows));
// The main window's own fields come first, the framing page's after them.
#define VISTAPLAN_COUNT_FIELD(...) +1
inline constexpr int windowFieldCount = 0 VISTAPLAN_WINDOW_FIELDS(VISTAPLAN_COUNT_FIELD);
inline constexpr int framingFieldCount = 0 VISTAPLAN_FRAMING_FIELDS(VISTAPLAN_COUNT_FIELD);
inline constexpr int nightFieldCount = 0 VISTAPLAN_NIGHT_FIELDS(VISTAPLAN_COUNT_FIELD);
#undef VISTAPLAN_COUNT_FIELD

inline constexpr std::array<FieldInfo, fieldCount> fieldTable = std::to_array(detail::fieldRows);
inline constexpr std::array<SwitchInfo, switchCount> switchTable =
    std::to_array(detail::switchRows);

namespace detail {
// Each row sits at its enumerator's index, pairs are mutual, and a role follows a
// switch whose partner exists: checked when the header is compiled.
constexpr bool tablesAreConsistent() {
    for (int i = 0; i < fieldCount; ++i) {
        if (int(fieldTable[std::size_t(i)].field) != i)
            return false;
    }
    for (int i = 0; i < switchCount; ++i) {
        const SwitchInfo &row = switchTable[std::size_t(i)];
        const SwitchInfo &other = switchTable[std::size_t(row.partner)];
        if (int(row.button) != i || row.partner == row.button || other.partner != row.button ||
            other.checkedAtStart == row.checkedAtStart)
            return false;
    }
    return true;
}
static_assert(tablesAreConsistent());
} // namespace detail

constexpr const FieldInfo &fieldInfo(Field field) {
    return fieldTable[std::size_t(field)];
}
constexpr const SwitchInfo &switchInfo(Switch button) {
    return switchTable[std::size_t(button)];
}
constexpr Switch partner(Switch button) {
    return switchInfo(button).partner;
}
// Whether the field lies on the framing page, which is built when first shown.
constexpr bool onFramingPage(Field field) {
    return int(field) >= windowFieldCount && int(field) < windowFieldCount + framingFieldCount;
}
// Whether the field lies on the night page (built when first shown as well).
constexpr bool onNightPage(Field field) {
    return int(field) >= windowFieldCount + framingFieldCount;
}

// What an input holds when it is not a number: a right ascension ("00h42m44s"), a
// declination ("+41°16′09″") or a name; every other input holds a number.
enum class TextKind { Number, RightAscension, Declination, Name };
constexpr TextKind textKind(Field field) {
    switch (field) {
    case Field::Edit341:
        return TextKind::RightAscension;
    case Field::Edit342:
        return TextKind::Declination;
    case Field::Edit345:
        return TextKind::Name;
    default:
        return TextKind::Number;
    }
}

// The most characters a field's edit box holds: Qt's usual 32 767, and for the horizon
// profile 65 536, some 6 000 points (a profile every tenth of a degree all round is
// 36 000 to 40 000 characters). The box cuts a longer paste, in a time that grows as the
// square of its limit (measured: 0,05 s at 32 767, 0,2 s at 65 536, 17 s at 2^19), and
// lays its text out at each keystroke (0,3 µs and 70 bytes a character): 65 536 keeps
// both under a fifth of a second. A text that fills its box is marked
// (window/lengthmarks.h). The observing list's objects have no limit: their box is hidden,
// never typed or pasted into, and holds the whole list its window edits.
inline constexpr int usualLongestText = 32767;
inline constexpr int longestProfileText = 65536;
constexpr int longestText(Field field) {
    if (field == list::objects)
        return std::numeric_limits<int>::max();
    return field == site::horizonProfile ? longestProfileText : usualLongestText;
}

// The control name of a field ("Edit111"), and the reverse lookup (false when unknown).
QString fieldName(Field field);
bool fieldFromName(QStringView name, Field *field);
QString switchName(Switch button);
// The text a field holds when the window is built, as the table writes it.
QString startText(Field field);
// The same with the user's decimal separator in the framing page's numbers; the main
// window's start texts are literal ("5,6" whatever the separator).
QString startText(Field field, const Separators &separators);

// Whether the field is an input while the switches are as isChecked tells.
template <typename IsChecked> bool isInput(Field field, IsChecked isChecked) {
    const RoleRule &role = fieldInfo(field).role;
    switch (role.kind) {
    case RoleRule::Kind::AlwaysInput:
        return true;
    case RoleRule::Kind::AlwaysOutput:
        return false;
    case RoleRule::Kind::InputWhileChecked:
        break;
    }
    return isChecked(role.button);
}

} // namespace calc
