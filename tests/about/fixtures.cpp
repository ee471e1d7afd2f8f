// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"

#include "about/fileresources.h"
#include "about/versioninfo.h"

#include <QBuffer>
#include <QImage>
#include <QTest>

#include <QtEndian>

namespace fixture {
namespace {

// Appends integers byte by byte in a chosen byte order and word size, so that makeElf() describes
// both formats with the same statements.
class Writer {
public:
    Writer(bool wide, bool bigEndian)
        : m_wide(wide)
        , m_bigEndian(bigEndian) {}
    void put(QByteArray &out, quint64 value, int width) const {
        for (int i = 0; i < width; ++i) {
            // For 0x0102 in two bytes, big-endian shifts by 8 then 0 and writes 01 02;
            // little-endian shifts by 0 then 8 and writes 02 01. The width must not exceed 8, the
            // size of the value.
            const int shift = 8 * (m_bigEndian ? width - 1 - i : i);
            out.append(char((value >> shift) & 0xFF));
        }
    }
    void word(QByteArray &out, quint64 value) const { put(out, value, m_wide ? 8 : 4); }

private:
    bool m_wide, m_bigEndian;
};

} // namespace

// Lays the file out as header, section contents, name table, then section headers, with no padding
// between them. The body is built first because the header needs the offset of the table that
// follows it.
QByteArray makeElf(const QList<Section> &sections, Format format) {
    const bool wide = format == Format::Elf64Little;
    const Writer w(wide, !wide);
    // Must equal the number of bytes the header statements below write, since each offset is
    // counted from it.
    const int headerSize = wide ? 64 : 52;
    // The table starts with a NUL so that offset 0 is the empty name, used by the null header. A
    // first section ".text" is then at 1 and the next name at 7.
    QByteArray names(1, '\0');
    QList<quint64> nameAt, offsets;
    QByteArray body;
    for (const Section &s : sections) {
        nameAt.append(names.size());
        names += s.name + '\0';
        offsets.append(headerSize + body.size());
        body += s.data;
    }
    const quint64 namesName = names.size();
    names += ".shstrtab";
    names += '\0';
    const quint64 namesOffset = headerSize + body.size();
    body += names;
    const quint64 tableOffset = headerSize + body.size();
    // Two more than the sections given: the null header in front and the name table at the end.
    // One section makes 3 headers, with the name table at index 2.
    const int count = int(sections.size()) + 2;

    // Split in two literals because E is a hexadecimal digit and would be taken into the \x7f
    // escape.
    QByteArray out("\x7f"
                   "ELF");
    out += char(wide ? 2 : 1);
    out += char(wide ? 1 : 2);
    out += char(1);
    // Fills the identification up to 16 bytes: 4 of magic, 3 set above and 9 zeros.
    out.append(9, '\0');
    w.put(out, 2, 2); // executable
    w.put(out, wide ? 62 : 3, 2);
    w.put(out, 1, 4);
    w.word(out, 0); // entry
    w.word(out, 0); // program headers
    w.word(out, tableOffset);
    w.put(out, 0, 4);
    w.put(out, headerSize, 2);
    w.put(out, 0, 2);
    w.put(out, 0, 2);
    w.put(out, wide ? 64 : 40, 2);
    w.put(out, count, 2);
    w.put(out, count - 1, 2);
    out += body;

    // Writes one section header: 64 bytes in the wide format, 40 in the other, which must match
    // the entry size given in the file header.
    const auto header = [&](quint64 name, quint32 type, quint64 offset, quint64 size) {
        w.put(out, name, 4);
        w.put(out, type, 4);
        w.word(out, 0); // flags
        w.word(out, 0); // address
        w.word(out, offset);
        w.word(out, size);
        w.put(out, 0, 4);
        w.put(out, 0, 4);
        w.word(out, 1); // alignment
        w.word(out, 0);
    };
    header(0, 0, 0, 0);
    // The null header takes index 0, so sections[i] is described by header i + 1.
    for (qsizetype i = 0; i < sections.size(); ++i)
        header(nameAt[i], 1, offsets[i], quint64(sections[i].data.size()));
    header(namesName, 3, namesOffset, quint64(names.size()));
    return out;
}

// Reads the table's offset as a 64-bit little-endian number, so it suits Elf64Little files alone.
// The index counts the null header: the first section given is 1.
qint64 sectionHeaderAt(const QByteArray &elf, int index) {
    return qint64(qFromLittleEndian<quint64>(elf.constData() + sectionTableOffsetAt)) +
           qint64(index) * sectionHeaderSize;
}

// Overwrites bytes in place, lowest first: 0x1234 in two bytes becomes 34 12. The array is not
// meant to grow, so offset + width must stay within it.
void poke(QByteArray &bytes, qint64 offset, quint64 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

const Values allValues = {
    {"CompanyName", "Atelier d'essai"},
    {"ProductName", "Essai"},
    {"FileDescription", "Un fichier d'essai"},
    {"ProductVersion", "2.5"},
    {"FileVersion", "2.5.0.7"},
    {"LegalCopyright", "© 2026 Essai"},
    {"Comments", "Commentaire"},
    {"InternalName", "essai.example.org"},
    {"OriginalFilename", "essai"},
    {"LegalTrademarks", "Essai™"},
};

QByteArray versionBlock(const Values &values) {
    return about::buildVersionBlock({2, 5, 0, 7}, {{0x040C, 0xFDE9, values}});
}

QByteArray iconPng(QColor color, int side) {
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return png;
}

// The screen and the frame have separate sides, so a frame can be made larger or smaller than its
// screen. It is placed at the top left corner.
QByteArray gifPicture(int screenSide, int frameSide) {
    QByteArray gif("GIF89a");
    const auto put16 = [&gif](int value) {
        gif.append(char(value & 0xFF));
        gif.append(char(value >> 8));
    };
    put16(screenSide);
    put16(screenSide);
    // The length is given because the literal begins with a NUL and would otherwise count as
    // empty.
    gif.append("\0\0\0", 3); // no global colour table
    gif.append(',');
    put16(0);
    put16(0);
    put16(frameSide);
    put16(frameSide);
    gif.append(char(0x80)); // a local table of two colours
    gif.append("\0\0\0\xFF\xFF\xFF", 6);
    // The pixels, all of colour 0, as 3-bit LZW codes: a clear code before every
    // second pixel keeps the code width from growing.
    constexpr int clear = 4, end = 5;
    QList<int> codes;
    for (int pixel = 0; pixel < frameSide * frameSide; pixel += 2)
        codes << clear << 0 << 0;
    codes << end;
    QByteArray data;
    quint32 bits = 0;
    int count = 0;
    for (int code : codes) {
        // Codes are packed from the lowest bit up. After 4, 0, 0 there are 9 bits: the byte 0x04
        // goes out and one bit waits for the next code.
        bits |= quint32(code) << count;
        for (count += 3; count >= 8; count -= 8, bits >>= 8)
            data.append(char(bits & 0xFF));
    }
    // The last bits, fewer than 8, go out in a byte completed with zeros.
    if (count > 0)
        data.append(char(bits & 0xFF));
    gif.append(char(2)); // the smallest code size
    // GIF data goes in blocks of at most 255 bytes, each after its length: 300 bytes make blocks
    // of 255 and 45. The zero length written after the loop ends them.
    for (qsizetype at = 0; at < data.size(); at += 255) {
        const QByteArray block = data.mid(at, 255);
        gif.append(char(block.size()));
        gif.append(block);
    }
    gif.append('\0');
    gif.append(';');
    return gif;
}

QByteArray describedFile(const QByteArray &block, const QByteArray &icon) {
    QList<Section> sections{{".text", QByteArray(64, '\x90')}};
    // A null array leaves the section out, while an empty but non-null one adds a section of size
    // 0, so the two cases can be told apart in a test.
    if (!block.isNull())
        sections.append({about::versionSectionName, block});
    if (!icon.isNull())
        sections.append({about::iconSectionName, icon});
    return makeElf(sections);
}

bool writeFile(const QString &path, const QByteArray &bytes) {
    QFile file(path);
    // A short write counts as failure, as does a file that cannot be opened.
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QString fileIn(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes) {
    const QString path = dir.filePath(name);
    // Ends the test program, so a caller can use the returned path without checking it.
    if (!writeFile(path, bytes))
        qFatal("cannot write the fixture %s", qPrintable(path));
    return path;
}

void setModified(const QString &path, const QDateTime &when) {
    QFile file(path);
    // Opened for reading and writing so that the contents are kept; write-only mode would empty
    // the file. A failed QVERIFY returns from this helper alone, and the calling test goes on.
    QVERIFY(file.open(QIODevice::ReadWrite));
    QVERIFY(file.setFileTime(when, QFileDevice::FileModificationTime));
}

} // namespace fixture
