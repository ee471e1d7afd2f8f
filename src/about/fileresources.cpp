#include "fileresources.h"

#include "elfsection.h"

#include <QBuffer>
#include <QImageReader>

namespace about {
namespace {
constexpr int maxIconSide = 256;
}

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
    if (!size.isValid() || size.width() > maxIconSide || size.height() > maxIconSide)
        return {};
    return reader.read();
}

} // namespace about
