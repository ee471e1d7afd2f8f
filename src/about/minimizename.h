// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFontMetrics>
#include <QString>

namespace about {

// Shortens a path so that its width in the given font does not exceed
// maxWidth: the leading folders are replaced one at a time by "..."
// ("/.../b/c/name", then "/.../c/name", "/.../name"), then the root goes
// (".../name"), and at last only the file name is left, whether it fits or not.
QString minimizeName(const QString &path, const QFontMetrics &metrics, int maxWidth);

} // namespace about
