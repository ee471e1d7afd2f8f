// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

// The file's version information and icon as Windows keeps them: the VERSIONINFO and
// ICON resources of an executable, read through the system's version functions and the
// shell's icon extraction. Texts come as UTF-16, whatever code page the table names.
#include "about/fileresources.h"

#include <QDir>

#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <shellapi.h>

#include <string>
#include <vector>

namespace about {
namespace {

std::wstring nativeName(const QString &fileName) {
    return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(fileName)))
        .toStdWString();
}

// The value at a path of the block, or nothing when the query fails.
std::optional<std::pair<const void *, UINT>> query(const std::vector<char> &block,
                                                   const QString &path) {
    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(block.data(), path.toStdWString().c_str(), &value, &length))
        return std::nullopt;
    return std::pair<const void *, UINT>{value, length};
}

} // namespace

VersionTexts fileVersionTexts(const QString &fileName, const QStringList &keys) {
    const std::wstring name = nativeName(fileName);
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeW(name.c_str(), &ignored);
    if (size == 0)
        return {};
    std::vector<char> block(size);
    if (!GetFileVersionInfoW(name.c_str(), 0, size, block.data()))
        return {};
    if (!query(block, QStringLiteral("\\")))
        return {VersionTexts::Found::NoRoot, {}};
    const auto translations = query(block, QStringLiteral("\\VarFileInfo\\Translation"));
    if (!translations || translations->second < 2 * sizeof(WORD))
        return {VersionTexts::Found::NoTranslation, {}};
    // Only the first entry: its language, then its code page.
    const auto *first = static_cast<const WORD *>(translations->first);
    const QString table = QStringLiteral("\\StringFileInfo\\%1%2\\")
                              .arg(first[0], 4, 16, QLatin1Char('0'))
                              .arg(first[1], 4, 16, QLatin1Char('0'))
                              .toUpper();
    VersionTexts texts{VersionTexts::Found::Texts, {}};
    for (const QString &key : keys) {
        const auto value = query(block, table + key);
        if (!value || value->second == 0)
            continue;
        // The length counts characters, the final null among them when there is one.
        const auto *text = static_cast<const wchar_t *>(value->first);
        const QString decoded = QString::fromWCharArray(text, int(wcsnlen(text, value->second)));
        if (!decoded.isEmpty())
            texts.values.append({key, decoded});
    }
    return texts;
}

QImage fileIcon(const QString &fileName) {
    const HICON icon = ExtractIconW(GetModuleHandleW(nullptr), nativeName(fileName).c_str(), 0);
    // Null: no icon; 1: not a file that holds icons.
    if (!icon || icon == reinterpret_cast<HICON>(1))
        return {};
    QImage image = QImage::fromHICON(icon);
    DestroyIcon(icon);
    return image;
}

} // namespace about
