// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/oculars.h"

#include <QCoreApplication>
#include <QRegularExpression>

#include <algorithm>
#include <optional>

namespace presets {
namespace {

// More items than any real equipment list: a count beyond it is not believed.
constexpr int maxItems = 1000;

const QString missing = QStringLiteral("\n");

// Where one item's keys are: a section and the prefix of its keys.
struct Item {
    QString section;
    QString keyPrefix;
    int index = 0;
};

// The items of one kind of equipment, in either of the file's layouts.
std::vector<Item> itemsOf(const SettingsFile &file, const QString &kind, const QString &countKey) {
    std::vector<Item> items;
    const QStringList sections = file.sections();
    if (sections.contains(kind)) {
        int count = file.readInteger(QStringLiteral("General"), countKey, -1);
        if (count < 0) {
            // No count: the items are those whose name is there, up to the first gap.
            count = 0;
            while (count < maxItems &&
                   file.readText(kind, QString::number(count) + QStringLiteral("\\name"),
                                 missing) != missing)
                ++count;
        }
        for (int i = 0; i < std::min(count, maxItems); ++i)
            items.push_back({kind, QString::number(i) + u'\\', i});
        return items;
    }
    const QRegularExpression numbered(QStringLiteral("^%1(\\d+)$").arg(kind));
    for (const QString &section : sections) {
        const QRegularExpressionMatch match = numbered.match(section);
        if (match.hasMatch() && int(items.size()) < maxItems)
            items.push_back({section, QString(), match.captured(1).toInt()});
    }
    return items;
}

// A text as QSettings wrote it: trimmed, unquoted, its escapes undone.
QString settingsText(const QString &raw) {
    QString text = raw.trimmed();
    if (text.size() >= 2 && text.startsWith(u'"') && text.endsWith(u'"'))
        text = text.mid(1, text.size() - 2);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) != u'\\' || i + 1 == text.size()) {
            out += text.at(i);
            continue;
        }
        const QChar next = text.at(++i);
        if (next == u'x') {
            char16_t code = 0;
            int digits = 0;
            bool isDigit = true;
            while (digits < 4 && i + 1 < text.size()) {
                const ushort digit = QStringView(text).mid(i + 1, 1).toUShort(&isDigit, 16);
                if (!isDigit)
                    break;
                code = char16_t(code * 16 + digit);
                ++i;
                ++digits;
            }
            out += QChar(code);
        } else if (next == u'n') {
            out += u'\n';
        } else if (next == u't') {
            out += u'\t';
        } else if (next == u'r') {
            out += u'\r';
        } else {
            out += next; // \\ and \" and anything else: the character itself
        }
    }
    return out;
}

QString valueOf(const SettingsFile &file, const Item &item, const QString &key) {
    const QString raw = file.readWholeText(item.section, item.keyPrefix + key, missing);
    return raw == missing ? QString() : settingsText(raw);
}

QString withDecimal(QString number, QChar decimal) {
    return number.replace(u'.', decimal);
}

// A positive decimal number as the file writes it, rewritten with decimal.
std::optional<QString> positiveNumber(const QString &text, QChar decimal) {
    static const QRegularExpression form(QStringLiteral("^\\d+(\\.\\d+)?$"));
    if (!form.match(text).hasMatch() || text.toDouble() <= 0)
        return std::nullopt;
    return withDecimal(text, decimal);
}

std::optional<int> positiveInteger(const QString &text) {
    static const QRegularExpression form(QStringLiteral("^\\d{1,9}$"));
    if (!form.match(text).hasMatch() || text.toInt() <= 0)
        return std::nullopt;
    return text.toInt();
}

// The cell size in µm: the pixel size when given, else the chip's size over its pixels.
std::optional<QString> cellSize(const QString &pixel, const QString &chip, int pixels,
                                QChar decimal) {
    if (const std::optional<QString> given = positiveNumber(pixel, decimal))
        return given;
    if (!positiveNumber(chip, decimal))
        return std::nullopt;
    QString derived = QString::number(chip.toDouble() * 1000.0 / pixels, 'f', 2);
    while (derived.endsWith(u'0'))
        derived.chop(1);
    if (derived.endsWith(u'.'))
        derived.chop(1);
    return withDecimal(derived, decimal);
}

QString nameOf(const SettingsFile &file, const Item &item, const char *fallback) {
    const QString name = valueOf(file, item, QStringLiteral("name"));
    if (!name.trimmed().isEmpty())
        return name;
    return QCoreApplication::translate("presets::Oculars", fallback).arg(item.index + 1);
}

// A figure under the key that holds its field in keys; left out when keys have none.
void put(QHash<QString, QString> &values, std::span<const SettingsKey> keys, calc::Field field,
         const QString &value) {
    if (const SettingsKey *entry = keyOf(keys, field))
        values.insert(toQString(entry->key), value);
}
void put(QHash<QString, QString> &values, std::span<const SettingsKey> keys, calc::Switch button,
         bool on) {
    if (const SettingsKey *entry = keyOf(keys, button))
        values.insert(toQString(entry->key), on ? QStringLiteral("1") : QStringLiteral("0"));
}

void readTelescopes(const SettingsFile &file, QChar decimal, OcularsContents &contents) {
    const auto keys = kindInfo(Kind::Telescope).keys;
    for (const Item &item :
         itemsOf(file, QStringLiteral("telescope"), QStringLiteral("telescope_count"))) {
        const QString name =
            nameOf(file, item, QT_TRANSLATE_NOOP("presets::Oculars", "Télescope %1"));
        const auto diameter =
            positiveNumber(valueOf(file, item, QStringLiteral("diameter")), decimal);
        const auto focal =
            positiveNumber(valueOf(file, item, QStringLiteral("focalLength")), decimal);
        if (!diameter || !focal) {
            contents.skipped.push_back({Kind::Telescope, name, SkipReason::NotANumber, {}});
            continue;
        }
        OcularsEquipment telescope{Kind::Telescope, name, {}};
        put(telescope.values, keys, calc::in::aperture, *diameter);
        put(telescope.values, keys, calc::mode::focalRatioEntered, false);
        put(telescope.values, keys, calc::io::focalLength, *focal);
        contents.equipment.push_back(std::move(telescope));
    }
}

void readCameras(const SettingsFile &file, QChar decimal, OcularsContents &contents) {
    for (const Item &item : itemsOf(file, QStringLiteral("ccd"), QStringLiteral("ccd_count"))) {
        const QString name = nameOf(file, item, QT_TRANSLATE_NOOP("presets::Oculars", "Caméra %1"));
        const auto across = positiveInteger(valueOf(file, item, QStringLiteral("resolutionX")));
        const auto down = positiveInteger(valueOf(file, item, QStringLiteral("resolutionY")));
        std::optional<QString> width, height;
        if (across && down) {
            width = cellSize(valueOf(file, item, QStringLiteral("pixel_width")),
                             valueOf(file, item, QStringLiteral("chip_width")), *across, decimal);
            QString pixelHeight = valueOf(file, item, QStringLiteral("pixel_height"));
            if (pixelHeight.isEmpty())
                pixelHeight = valueOf(file, item, QStringLiteral("pixel_heght"));
            height = cellSize(pixelHeight, valueOf(file, item, QStringLiteral("chip_height")),
                              *down, decimal);
        }
        if (!width || !height) {
            contents.skipped.push_back({Kind::Sensor, name, SkipReason::NotANumber, {}});
            continue;
        }
        const QString h = QString::number(*across), v = QString::number(*down);
        const auto keys = kindInfo(Kind::Sensor).keys;
        OcularsEquipment camera{Kind::Sensor, name, {}};
        put(camera.values, keys, calc::in::cellWidth, *width);
        put(camera.values, keys, calc::in::cellHeight, *height);
        put(camera.values, keys, calc::in::cellsAcross, h);
        put(camera.values, keys, calc::in::cellsDown, v);
        put(camera.values, keys, calc::in::captureWidth, h);
        put(camera.values, keys, calc::in::captureHeight, v);
        contents.equipment.push_back(std::move(camera));
    }
}

// Each eyepiece as an eyepiece preset: focal length, apparent field and, when the file
// gives one, the field stop. Binoculars are no eyepiece.
void readEyepieces(const SettingsFile &file, QChar decimal, OcularsContents &contents) {
    const auto keys = kindInfo(Kind::Eyepiece).keys;
    for (const Item &item :
         itemsOf(file, QStringLiteral("ocular"), QStringLiteral("ocular_count"))) {
        const QString name =
            nameOf(file, item, QT_TRANSLATE_NOOP("presets::Oculars", "Oculaire %1"));
        if (valueOf(file, item, QStringLiteral("binoculars"))
                .compare(QLatin1String("true"), Qt::CaseInsensitive) == 0) {
            contents.skipped.push_back({Kind::Eyepiece, name, SkipReason::Binoculars, {}});
            continue;
        }
        const auto focal = positiveNumber(valueOf(file, item, QStringLiteral("efl")), decimal);
        const auto field = positiveNumber(valueOf(file, item, QStringLiteral("afov")), decimal);
        if (!focal || !field) {
            contents.skipped.push_back({Kind::Eyepiece, name, SkipReason::NotANumber, {}});
            continue;
        }
        OcularsEquipment eyepiece{Kind::Eyepiece, name, {}};
        put(eyepiece.values, keys, calc::in::eyepieceFocalLength, *focal);
        put(eyepiece.values, keys, calc::in::apparentField, *field);
        // 0, or no key at all, is how the plugin says it does not know the field stop;
        // files written by hand spell the key in either case.
        QString fieldStop = valueOf(file, item, QStringLiteral("fieldStop"));
        if (fieldStop.isEmpty())
            fieldStop = valueOf(file, item, QStringLiteral("fieldstop"));
        if (const auto stop = positiveNumber(fieldStop, decimal)) {
            for (const SettingsKey &entry : keys) {
                if (entry.type == SettingsKey::Type::Kept)
                    eyepiece.values.insert(toQString(entry.key), *stop);
            }
        }
        contents.equipment.push_back(std::move(eyepiece));
    }
}

// Barlows and reducers: a factor on the telescope, which no list here holds; each is
// named in the summary, so that none vanishes unsaid.
void readLenses(const SettingsFile &file, OcularsContents &contents) {
    for (const Item &item : itemsOf(file, QStringLiteral("lens"), QStringLiteral("lens_count"))) {
        const QString name =
            nameOf(file, item, QT_TRANSLATE_NOOP("presets::Oculars", "Lentille %1"));
        contents.skipped.push_back({Kind::Telescope, name, SkipReason::Lens, {}});
    }
}

} // namespace

bool isOcularsFile(const SettingsFile &file) {
    if (file.readText(QStringLiteral("General"), QStringLiteral("oculars_version"), missing) !=
        missing)
        return true;
    static const QRegularExpression equipment(QStringLiteral("^(telescope|ccd|ocular)\\d*$"));
    const QStringList sections = file.sections();
    return std::any_of(sections.begin(), sections.end(),
                       [](const QString &section) { return equipment.match(section).hasMatch(); });
}

OcularsContents readOcularsEquipment(const SettingsFile &file, QChar decimal) {
    OcularsContents contents;
    readTelescopes(file, decimal, contents);
    readEyepieces(file, decimal, contents);
    readCameras(file, decimal, contents);
    readLenses(file, contents);
    return contents;
}

ImportBatch readOculars(const SettingsFile &file, QChar decimal) {
    OcularsContents contents = readOcularsEquipment(file, decimal);
    ImportBatch batch;
    for (const OcularsEquipment &item : contents.equipment)
        batch.presets.push_back(presetFromValues(item.kind, item.name, item.values));
    batch.skipped = std::move(contents.skipped);
    return batch;
}

} // namespace presets
