#pragma once

#include <QByteArray>
#include <QList>

// Small ELF files for the reader's tests: a header, the given sections, a
// section-name table and the section headers, in that order.
namespace fixture {

struct Section {
    QByteArray name;
    QByteArray data;
};

enum class Format { Elf64Little, Elf32Big };

QByteArray makeElf(const QList<Section> &sections, Format format = Format::Elf64Little);

// Places of the fields that the corruption tests overwrite (64-bit little-endian files).
inline constexpr int sectionTableOffsetAt = 0x28;
inline constexpr int sectionCountAt = 0x3C;
inline constexpr int nameTableIndexAt = 0x3E;
inline constexpr int sectionHeaderSize = 64;
qint64 sectionHeaderAt(const QByteArray &elf, int index);

// Writes a little-endian integer of the given width into bytes at offset.
void poke(QByteArray &bytes, qint64 offset, quint64 value, int width);

} // namespace fixture
