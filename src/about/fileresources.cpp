// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/fileresources.h"

#include "about/elfsection.h"

#include <QBuffer>
#include <QImageReader>

namespace about {
namespace {
constexpr int maxIconSide = 256;
// The most memory the decoder may take for the picture: a 256 x 256 icon needs a
// quarter of it at 32 bits a pixel, half at 64.
constexpr int maxDecodedMiB = 1;

bool tooLarge(QSize size) {
    return size.width() > maxIconSide || size.height() > maxIconSide;
}
} // namespace

std::optional<QByteArray> fileVersionBlock(const QString &fileName) {
    auto block = readElfSection(fileName, versionSectionName);
    if (block && block->isEmpty())
        return std::nullopt;
    return block;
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

} // namespace about
