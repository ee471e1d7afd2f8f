// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/versioninfo.h"

#include <QtEndian>

namespace about {
namespace {

// Writes and reads a version block, a tree of nodes in which each node is a 12-byte little-endian
// header, a key, a value and then its children. buildVersionBlock assembles the tree and
// encodeVersionNode flattens it recursively. On the reading side, query walks down from the root
// through nodeAt and childNamed, and the other lookups go through query. Both sides share the
// header layout, the padding and the translation names, so a change to one must be matched in the
// other.
constexpr qsizetype headerSize = 12;
constexpr quint16 binaryType = 0, textType = 1;

// Rounds up to a multiple of four: 11 becomes 12, and 12 stays 12.
qsizetype padded(qsizetype size) {
    return (size + 3) & ~qsizetype(3);
}

void appendPadded(QByteArray &out, const QByteArray &bytes) {
    out += bytes;
    out.append(padded(bytes.size()) - bytes.size(), '\0');
}

template <typename T> void appendLittle(QByteArray &out, T value) {
    char bytes[sizeof(T)];
    qToLittleEndian(value, bytes);
    out.append(bytes, sizeof(T));
}

QByteArray fixedInfo(const std::array<quint16, 4> &v) {
    const quint32 high = quint32(v[0]) << 16 | v[1], low = quint32(v[2]) << 16 | v[3];
    QByteArray out;
    // signature, structure version, file version, product version, then the
    // flags, system, type and date words, which nothing here uses
    for (quint32 word : {fixedInfoSignature, 0x00010000u, high, low, high, low})
        appendLittle(out, word);
    out.append(fixedInfoSize - out.size(), '\0');
    return out;
}

// Language 0x040C and code page 0xFDE9 give "040CFDE9"; without the zero fill the language would
// be only "40C". Writer and reader both build the name here, so they agree.
QByteArray translationTableName(std::pair<quint16, quint16> translation) {
    return QByteArray::number(translation.first, 16).rightJustified(4, '0').toUpper() +
           QByteArray::number(translation.second, 16).rightJustified(4, '0').toUpper();
}

// One node located inside the block, its parts given as absolute offsets.
struct NodeView {
    qsizetype begin = 0, end = 0;
    qsizetype keyBegin = 0, keyLength = 0;
    qsizetype valueBegin = 0, valueLength = 0;
    qsizetype childrenBegin = 0;
};

// Decodes the node that starts at begin and must end by limit.
std::optional<NodeView> nodeAt(const QByteArray &block, qsizetype begin, qsizetype limit) {
    // The whole header must lie before limit, or the reads below would run past the block.
    if (begin < 0 || limit > block.size() || limit - begin < headerSize)
        return std::nullopt;
    const char *p = block.constData() + begin;
    const auto length = qsizetype(qFromLittleEndian<quint32>(p));
    const auto valueLength = qsizetype(qFromLittleEndian<quint32>(p + 4));
    const auto keyLength = qsizetype(qFromLittleEndian<quint16>(p + 10));
    if (length < headerSize || length > limit - begin)
        return std::nullopt;
    NodeView node;
    node.begin = begin;
    node.end = begin + length;
    node.keyBegin = begin + headerSize;
    node.keyLength = keyLength;
    node.valueBegin = node.keyBegin + padded(keyLength);
    node.valueLength = valueLength;
    // Testing valueBegin first keeps the subtraction from going negative.
    if (node.valueBegin > node.end || valueLength > node.end - node.valueBegin)
        return std::nullopt;
    // A last value may end without its padding; the clamp then leaves an empty child range.
    node.childrenBegin = std::min(node.end, node.valueBegin + padded(valueLength));
    return node;
}

// Finds the child of parent whose key is name (compared without regard to case).
std::optional<NodeView> childNamed(const QByteArray &block, const NodeView &parent,
                                   QByteArrayView name) {
    // Each node is at least a header long, so the walk always moves forward.
    for (qsizetype at = parent.childrenBegin; at < parent.end;) {
        const auto child = nodeAt(block, at, parent.end);
        // The position of the next sibling depends on this node's length, so a malformed child
        // ends the search.
        if (!child)
            return std::nullopt;
        const QByteArrayView key(block.constData() + child->keyBegin, child->keyLength);
        if (key.compare(name, Qt::CaseInsensitive) == 0)
            return child;
        // Rounding the absolute offset finds the next sibling because the root starts at 0 and
        // encoded nodes are multiples of four long.
        at = padded(child->end);
    }
    return std::nullopt;
}

} // namespace

QByteArray encodeVersionNode(const VersionNode &node) {
    QByteArray body;
    appendPadded(body, node.key);
    appendPadded(body, node.value);
    for (const VersionNode &child : node.children)
        body += encodeVersionNode(child);
    QByteArray out;
    // The length covers header, padding and all descendants, while the value length leaves padding
    // out. Key "Translation" (11 bytes) with a 4-byte value gives 12 + 12 + 4 = 28, and a value
    // length of 4.
    appendLittle(out, quint32(headerSize + body.size()));
    appendLittle(out, quint32(node.value.size()));
    appendLittle(out, node.text ? textType : binaryType);
    appendLittle(out, quint16(node.key.size()));
    return out + body;
}

QByteArray buildVersionBlock(const std::array<quint16, 4> &version,
                             const QList<VersionStrings> &tables) {
    VersionNode strings{"StringFileInfo", {}, true, {}};
    QByteArray translations;
    for (const VersionStrings &table : tables) {
        VersionNode node{translationTableName({table.language, table.codePage}), {}, true, {}};
        for (const auto &[key, value] : table.values) {
            // An empty text is stored without a value, as a key that says nothing.
            node.children.append({key, value.isEmpty() ? value : value + '\0', true, {}});
        }
        strings.children.append(node);
        // Pairs are stored in table order, so firstTranslation reports the first table.
        appendLittle(translations, table.language);
        appendLittle(translations, table.codePage);
    }
    const VersionNode variables{
        "VarFileInfo", {}, true, {VersionNode{"Translation", translations, false, {}}}};
    return encodeVersionNode({"VS_VERSION_INFO", fixedInfo(version), false, {strings, variables}});
}

std::optional<QByteArray> VersionInfo::query(QStringView path) const {
    auto node = nodeAt(m_block, 0, m_block.size());
    if (!node)
        return std::nullopt;
    const QByteArrayView root(m_block.constData() + node->keyBegin, node->keyLength);
    if (root != QByteArrayView("VS_VERSION_INFO"))
        return std::nullopt;
    // Empty parts are skipped, so the path "\" stays on the root and yields its fixed information.
    for (QStringView part : path.split(u'\\', Qt::SkipEmptyParts)) {
        node = childNamed(m_block, *node, part.toUtf8());
        if (!node)
            return std::nullopt;
    }
    // A node without a value gives an empty array, not std::nullopt, which is kept for a path that
    // is not found.
    return m_block.mid(node->valueBegin, node->valueLength);
}

bool VersionInfo::hasRootBlock() const {
    const auto value = query(u"\\");
    // The size test comes first, so the signature is read only from a value long enough to hold
    // it.
    return value && value->size() >= fixedInfoSize &&
           qFromLittleEndian<quint32>(value->constData()) == fixedInfoSignature;
}

std::optional<std::pair<quint16, quint16>> VersionInfo::firstTranslation() const {
    const auto list = query(u"\\VarFileInfo\\Translation");
    // One pair takes four bytes; any further pairs are ignored.
    if (!list || list->size() < 4)
        return std::nullopt;
    return std::pair{qFromLittleEndian<quint16>(list->constData()),
                     qFromLittleEndian<quint16>(list->constData() + 2)};
}

std::optional<QByteArray> VersionInfo::stringValue(std::pair<quint16, quint16> translation,
                                                   QStringView key) const {
    const QString path = QStringLiteral("\\StringFileInfo\\") +
                         QString::fromLatin1(translationTableName(translation)) + u'\\' +
                         key.toString();
    auto value = query(path);
    // Empty texts are stored without a value, so they read the same as a missing key.
    if (!value || value->isEmpty())
        return std::nullopt;
    // The stored text carries a closing null, which is cut off here: the three bytes of "Ab" and
    // its null come back as two.
    const qsizetype end = value->indexOf('\0');
    if (end >= 0)
        value->truncate(end);
    return value;
}

} // namespace about
