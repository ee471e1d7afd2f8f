// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "about/elfsection.h"

#include <QFile>
#include <QFileInfo>

#include <cstdint>

namespace about {
namespace {

constexpr int identSize = 16;
constexpr quint32 sectionNoBits = 8; // SHT_NOBITS: occupies no space in the file
// The section-name table of our own files is a few hundred bytes.
constexpr qint64 maxNameTableSize = 1024 * 1024;

// Fixed-width reads from a byte buffer in the file's byte order; the caller
// has checked that the buffer holds offset + width bytes.
class Decoder {
public:
    explicit Decoder(bool bigEndian)
        : m_bigEndian(bigEndian) {}
    quint64 read(const QByteArray &bytes, qsizetype offset, int width) const {
        quint64 value = 0;
        for (int i = 0; i < width; ++i) {
            const int index = m_bigEndian ? i : width - 1 - i;
            value = (value << 8) | quint8(bytes.at(offset + index));
        }
        return value;
    }

private:
    bool m_bigEndian;
};

// Where the header fields and the section-header fields sit in each class.
struct Layout {
    int headerSize, shoffAt, shentsizeAt, shnumAt, shstrndxAt, wordSize;
    int sectionHeaderSize, nameAt, typeAt, offsetAt, sizeAt;
};
constexpr Layout layout32{52, 0x20, 0x2E, 0x30, 0x32, 4, 40, 0, 4, 16, 20};
constexpr Layout layout64{64, 0x28, 0x3A, 0x3C, 0x3E, 8, 64, 0, 4, 24, 32};

struct Section {
    quint32 name = 0, type = 0;
    quint64 offset = 0, size = 0;
};

// Reads exactly size bytes at offset, or nothing when they do not all lie in the file.
std::optional<QByteArray> readRange(QFile &file, quint64 offset, quint64 size, qint64 limit) {
    const auto fileSize = quint64(file.size());
    if (size > quint64(limit) || size > fileSize || offset > fileSize - size)
        return std::nullopt;
    if (!file.seek(qint64(offset)))
        return std::nullopt;
    QByteArray bytes = file.read(qint64(size));
    if (quint64(bytes.size()) != size)
        return std::nullopt;
    return bytes;
}

class ElfReader {
public:
    explicit ElfReader(QFile &file)
        : m_file(file) {}
    std::optional<QByteArray> section(QByteArrayView wanted);

private:
    bool readHeader();
    Section sectionAt(int index) const;
    bool nameMatches(quint32 nameOffset, QByteArrayView wanted) const;

    QFile &m_file;
    Decoder m_decoder{false};
    const Layout *m_layout = nullptr;
    QByteArray m_table; // every section header, as stored
    QByteArray m_names; // the section-name string table
    int m_count = 0;
};

bool ElfReader::readHeader() {
    const auto ident = readRange(m_file, 0, identSize, identSize);
    if (!ident || !ident->startsWith("\x7f"
                                     "ELF"))
        return false;
    const char elfClass = ident->at(4), byteOrder = ident->at(5);
    if ((elfClass != 1 && elfClass != 2) || (byteOrder != 1 && byteOrder != 2))
        return false;
    m_layout = elfClass == 1 ? &layout32 : &layout64;
    m_decoder = Decoder(byteOrder == 2);
    const auto header = readRange(m_file, 0, m_layout->headerSize, m_layout->headerSize);
    if (!header)
        return false;
    const quint64 tableOffset = m_decoder.read(*header, m_layout->shoffAt, m_layout->wordSize);
    const auto entrySize = int(m_decoder.read(*header, m_layout->shentsizeAt, 2));
    m_count = int(m_decoder.read(*header, m_layout->shnumAt, 2));
    const auto namesIndex = int(m_decoder.read(*header, m_layout->shstrndxAt, 2));
    // A count of 0 with the real count stored elsewhere is only used by files
    // with tens of thousands of sections, which ours never are.
    if (m_count == 0 || entrySize != m_layout->sectionHeaderSize || namesIndex >= m_count)
        return false;
    const auto table =
        readRange(m_file, tableOffset, quint64(m_count) * quint64(entrySize), m_file.size());
    if (!table)
        return false;
    m_table = *table;
    const Section names = sectionAt(namesIndex);
    if (names.type == sectionNoBits)
        return false;
    const auto nameBytes = readRange(m_file, names.offset, names.size, maxNameTableSize);
    if (!nameBytes)
        return false;
    m_names = *nameBytes;
    return true;
}

Section ElfReader::sectionAt(int index) const {
    const qsizetype base = qsizetype(index) * m_layout->sectionHeaderSize;
    Section s;
    s.name = quint32(m_decoder.read(m_table, base + m_layout->nameAt, 4));
    s.type = quint32(m_decoder.read(m_table, base + m_layout->typeAt, 4));
    s.offset = m_decoder.read(m_table, base + m_layout->offsetAt, m_layout->wordSize);
    s.size = m_decoder.read(m_table, base + m_layout->sizeAt, m_layout->wordSize);
    return s;
}

bool ElfReader::nameMatches(quint32 nameOffset, QByteArrayView wanted) const {
    // The name must end with its null inside the table.
    const quint64 end = quint64(nameOffset) + quint64(wanted.size());
    if (end >= quint64(m_names.size()))
        return false;
    return QByteArrayView(m_names).sliced(nameOffset, wanted.size()) == wanted &&
           m_names.at(qsizetype(end)) == '\0';
}

std::optional<QByteArray> ElfReader::section(QByteArrayView wanted) {
    if (wanted.isEmpty() || !readHeader())
        return std::nullopt;
    for (int i = 1; i < m_count; ++i) {
        const Section s = sectionAt(i);
        if (s.type != sectionNoBits && nameMatches(s.name, wanted))
            return readRange(m_file, s.offset, s.size, maxSectionSize);
    }
    return std::nullopt;
}

} // namespace

std::optional<QByteArray> readElfSection(const QString &fileName, QByteArrayView sectionName) {
    // Only regular files: opening a pipe or a device could block or never end.
    if (!QFileInfo(fileName).isFile())
        return std::nullopt;
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return ElfReader(file).section(sectionName);
}

} // namespace about
