// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/fileresources.h"

#include "about/elfsection.h"
#include "about/versioninfo.h"

#include <QBuffer>
#include <QImageReader>

namespace about {

std::optional<QByteArray> fileVersionBlock(const QString &fileName) {
    auto block = readElfSection(fileName, versionSectionName);
    if (block && block->isEmpty())
        return std::nullopt;
    return block;
}

// Windows reads the version texts and the icon through its own functions
// (fileresources_win.cpp).
#ifndef Q_OS_WIN

namespace {
constexpr int maxIconSide = 256;
// The most memory the decoder may take for the picture: a 256 x 256 icon needs a
// quarter of it at 32 bits a pixel, half at 64.
constexpr int maxDecodedMiB = 1;

bool tooLarge(QSize size) {
    return size.width() > maxIconSide || size.height() > maxIconSide;
}

QString decodeText(const QByteArray &bytes, quint16 codePage) {
    // Western code pages are Latin-1 for these texts; everything else is UTF-8 (65001).
    return codePage == 1252 || codePage == 28591 ? QString::fromLatin1(bytes)
                                                 : QString::fromUtf8(bytes);
}
} // namespace

VersionTexts fileVersionTexts(const QString &fileName, const QStringList &keys) {
    const auto block = fileVersionBlock(fileName);
    if (!block)
        return {};
    const VersionInfo info(*block);
    const auto translation = info.firstTranslation();
    if (!info.hasRootBlock())
        return {VersionTexts::Found::NoRoot, {}};
    if (!translation)
        return {VersionTexts::Found::NoTranslation, {}};
    VersionTexts texts{VersionTexts::Found::Texts, {}};
    for (const QString &key : keys) {
        if (const auto value = info.stringValue(*translation, key))
            texts.values.append({key, decodeText(*value, translation->second)});
    }
    return texts;
}

QImage fileIcon(const QString &fileName) {
    const auto bytes = readElfSection(fileName, iconSectionName);
    if (!bytes)
        return {};
    QBuffer buffer;
    buffer.setData(*bytes);
    QImageReader reader(&buffer);
    // An icon is a small picture: refuse, before decoding, one that claims to be huge.
    const QSize size = reader.size();
    if (!size.isValid() || tooLarge(size))
        return {};
    // What a picture claims is not always what it decodes to (a GIF's frame may sit
    // on a far larger screen): the decoder itself may not make a large image. The
    // limit belongs to the whole process, so it is put back.
    const int previousLimit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(maxDecodedMiB);
    QImage image = reader.read();
    QImageReader::setAllocationLimit(previousLimit);
    if (tooLarge(image.size()))
        return {};
    return image;
}

#endif

} // namespace about
