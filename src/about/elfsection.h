// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <optional>

namespace about {

// Largest section that the reader accepts; the resources that it serves are a
// few kilobytes, so anything bigger is a corrupt or hostile file.
inline constexpr qint64 maxSectionSize = 4 * 1024 * 1024;

// Reads the contents of the named section from an ELF file (32 or 64 bits,
// either byte order). Every offset and size is checked against the file, so a
// truncated or corrupt file gives nothing, never an over-read. Returns
// std::nullopt when the file is unreadable, not ELF, malformed, or has no
// section of that name.
std::optional<QByteArray> readElfSection(const QString &fileName, QByteArrayView sectionName);

} // namespace about
