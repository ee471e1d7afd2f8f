#include "elffixture.h"

#include <QtEndian>

namespace fixture {
namespace {

class Writer {
public:
    Writer(bool wide, bool bigEndian)
        : m_wide(wide)
        , m_bigEndian(bigEndian) {}
    void put(QByteArray &out, quint64 value, int width) const {
        for (int i = 0; i < width; ++i) {
            const int shift = 8 * (m_bigEndian ? width - 1 - i : i);
            out.append(char((value >> shift) & 0xFF));
        }
    }
    void word(QByteArray &out, quint64 value) const { put(out, value, m_wide ? 8 : 4); }

private:
    bool m_wide, m_bigEndian;
};

} // namespace

QByteArray makeElf(const QList<Section> &sections, Format format) {
    const bool wide = format == Format::Elf64Little;
    const Writer w(wide, !wide);
    const int headerSize = wide ? 64 : 52;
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
    const int count = int(sections.size()) + 2;

    QByteArray out("\x7f"
                   "ELF");
    out += char(wide ? 2 : 1);
    out += char(wide ? 1 : 2);
    out += char(1);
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
    for (qsizetype i = 0; i < sections.size(); ++i)
        header(nameAt[i], 1, offsets[i], quint64(sections[i].data.size()));
    header(namesName, 3, namesOffset, quint64(names.size()));
    return out;
}

qint64 sectionHeaderAt(const QByteArray &elf, int index) {
    return qint64(qFromLittleEndian<quint64>(elf.constData() + sectionTableOffsetAt)) +
           qint64(index) * sectionHeaderSize;
}

void poke(QByteArray &bytes, qint64 offset, quint64 value, int width) {
    for (int i = 0; i < width; ++i)
        bytes[offset + i] = char((value >> (8 * i)) & 0xFF);
}

} // namespace fixture
