// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QList>
#include <QStringView>

#include <array>
#include <optional>

namespace about {

// A version-information block is a tree of named nodes. Each node, all
// integers little-endian, every part starting on a 4-byte boundary:
//   u32 length of the whole node, children included
//   u32 length of its value in bytes (text values count their final null)
//   u16 type: 0 binary, 1 text
//   u16 length of its key in bytes (UTF-8, no null)
//   the key, padded with nulls to a multiple of 4
//   the value, padded likewise
//   the children, one after the other
// The root node "VS_VERSION_INFO" holds the fixed part (signature and version
// numbers); its children are "StringFileInfo", with one string table per
// translation named by language and code page in hexadecimal ("040CFDE9"),
// and "VarFileInfo" with the binary "Translation" list.
struct VersionNode {
    QByteArray key;
    QByteArray value;
    bool text = false;
    QList<VersionNode> children;
};

inline constexpr quint32 fixedInfoSignature = 0xFEEF04BD;
inline constexpr int fixedInfoSize = 52;

// Serialises a node and its children.
QByteArray encodeVersionNode(const VersionNode &node);

// The string values of one translation, in the order they are stored.
struct VersionStrings {
    quint16 language = 0;
    quint16 codePage = 0;
    QList<std::pair<QByteArray, QByteArray>> values;
};

// The complete block that the build embeds: the fixed part with the given
// version numbers, a translation list naming every table, and the tables.
QByteArray buildVersionBlock(const std::array<quint16, 4> &version,
                             const QList<VersionStrings> &tables);

// Read access to a block, in the manner of a path query: "\" is the fixed
// part, "\VarFileInfo\Translation" the translation list, and
// "\StringFileInfo\040CFDE9\CompanyName" one text. The block is untrusted:
// every length is checked against its parent, so a corrupt block answers
// std::nullopt instead of reading out of bounds.
class VersionInfo {
public:
    explicit VersionInfo(QByteArray block)
        : m_block(std::move(block)) {}

    // The value of the node at the path (empty when the node has none).
    std::optional<QByteArray> query(QStringView path) const;
    // True when the root node carries a fixed part with the right signature.
    bool hasRootBlock() const;
    // The first (language, code page) of the translation list.
    std::optional<std::pair<quint16, quint16>> firstTranslation() const;
    // The text of a string value of that translation, up to its null; an
    // absent or empty value gives std::nullopt.
    std::optional<QByteArray> stringValue(std::pair<quint16, quint16> translation,
                                          QStringView key) const;

private:
    QByteArray m_block;
};

} // namespace about
