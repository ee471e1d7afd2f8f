// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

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

// Icon number 0 of a file; a null image when it has none or it does not decode.
QImage fileIcon(const QString &fileName);

} // namespace about
