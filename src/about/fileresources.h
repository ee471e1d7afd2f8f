// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace about {

// Names of the sections that the build adds to the executable. They are not
// loaded into memory when the program runs; only the About window reads them,
// from the file on disk.
inline constexpr char versionSectionName[] = ".vistaplan.version";
inline constexpr char iconSectionName[] = ".vistaplan.icon";

// The version-information block of a file; std::nullopt when it has none or
// cannot be read.
std::optional<QByteArray> fileVersionBlock(const QString &fileName);

// Icon number 0 of a file; a null image when it has none or it does not decode. On
// Windows, the shell's icon extraction; elsewhere the program's icon section.
QImage fileIcon(const QString &fileName);

// The text values of a file's version information, under its first translation.
struct VersionTexts {
    enum class Found {
        Nothing,       // no version information: the window shows the file's facts alone
        NoRoot,        // no fixed part ("\"): the window does not open
        NoTranslation, // no translation list: the window does not open
        Texts
    };
    Found found = Found::Nothing;
    // (key, text) for each asked key that is present and not empty, in the keys' order.
    QList<std::pair<QString, QString>> values;
};

// Reads the keys' values: on Windows through the system's version functions
// (GetFileVersionInfoSizeW, GetFileVersionInfoW, VerQueryValueW) from the file's
// VERSIONINFO resource; elsewhere from the block fileVersionBlock() finds.
VersionTexts fileVersionTexts(const QString &fileName, const QStringList &keys);

} // namespace about
