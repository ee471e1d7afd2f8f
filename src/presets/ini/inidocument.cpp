// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/inidocument.h"

#include <cstring>

namespace presets {
namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

const char *find(const char *from, const char *end, char c) {
    const void *found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
}

// A line's first character that is no blank, or end.
const char *firstNonBlank(const char *from, const char *end) {
    while (from < end && (*from == ' ' || *from == '\t'))
        ++from;
    return from;
}

// The ASCII characters that mark headers and entries are single bytes in both
// encodings, so a line is told apart by its bytes. The name of the section a line
// opens, between its "[" and its last "]"; nothing for any other line.
std::optional<QByteArrayView> headerNameOf(QByteArrayView line) {
    const char *const end = line.data() + line.size();
    const char *const first = firstNonBlank(line.data(), end);
    if (first == end || *first != '[')
        return std::nullopt;
    const qsizetype close = QByteArrayView(first, end).lastIndexOf(']');
    if (close <= 0)
        return std::nullopt;
    return QByteArrayView(first + 1, first + close);
}

} // namespace

IniDocument::IniDocument(const QByteArray &bytes)
    : m_text(bytes) {
    if (m_text.startsWith(utf8Bom)) {
        m_bom = true;
        m_text.remove(0, utf8Bom.size());
    }
    // A byte order mark says UTF-8 only when the text is UTF-8: any other text keeps
    // its bytes through Windows-1252, which decodes every byte and encodes it back.
    m_encoding = m_bom && isValidUtf8(m_text) ? Encoding::Utf8 : detectEncoding(m_text);
    if (containsCrLf(m_text))
        m_end = LineEnd::CrLf;
    else if (m_text.contains('\n'))
        m_end = LineEnd::Lf;
    else if (m_text.contains('\r'))
        m_end = LineEnd::Cr;
    else
        m_end = m_encoding == Encoding::Windows1252 ? LineEnd::CrLf : LineEnd::Lf;
    m_finalEnd = m_text.isEmpty() || m_text.endsWith('\n') || m_text.endsWith('\r');
    m_hasCr = m_text.contains('\r');

    // Only the headers are looked for, by their "[", the first non-blank character of
    // their line: a block's other lines are read when it is.
    const char *const begin = m_text.constData();
    const char *const end = begin + m_text.size();
    m_blocks.push_back({});
    for (const char *bracket = find(begin, end, '['); bracket != end;) {
        const char *start = bracket;
        while (start > begin && (start[-1] == ' ' || start[-1] == '\t'))
            --start;
        const char *const lf = find(bracket, end, '\n');
        const char *const stop = m_hasCr ? find(bracket, lf, '\r') : lf;
        const bool opensLine = start == begin || start[-1] == '\n' || start[-1] == '\r';
        if (const auto name =
                opensLine ? headerNameOf(QByteArrayView(bracket, stop)) : std::nullopt) {
            Block &before = m_blocks.back();
            before.size = (start - begin) - before.start;
            m_blocks.push_back(
                {start - begin, 0, qint32(name->data() - start), qint32(name->size()), -1, true});
        }
        bracket = find(stop, end, '[');
    }
    m_blocks.back().size = m_text.size() - m_blocks.back().start;
}

// The line that begins at `at`, which then moves to the next one. A carriage return
// before the next line feed ends a line of its own, unless the line feed follows it.
IniDocument::Line IniDocument::readLine(const char *&at, const char *end) const {
    const char *const lf = find(at, end, '\n');
    const char *const stop = m_hasCr ? find(at, lf, '\r') : lf;
    Line line;
    line.start = at - m_text.constData();
    line.length = qint32(stop - at);
    if (stop == end) {
        at = end;
    } else if (*stop == '\n') {
        line.end = LineEnd::Lf;
        at = stop + 1;
    } else if (stop + 1 == lf && lf != end) {
        line.end = LineEnd::CrLf;
        at = lf + 1;
    } else {
        line.end = LineEnd::Cr;
        at = stop + 1;
    }
    return line;
}

void IniDocument::classify(Line &line) const {
    const QByteArrayView text = bytes(line);
    line.equals = -1;
    if (headerNameOf(text)) {
        line.kind = LineKind::Header;
        return;
    }
    line.kind = LineKind::Other;
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *const first = firstNonBlank(begin, end);
    const char *equals = find(begin, end, '=');
    if (equals != end && !(first < end && *first == ';')) {
        line.kind = LineKind::Entry;
        line.equals = qint32(equals - begin);
    }
}

IniDocument::LineSpan IniDocument::linesOf(const Block &block, Scratch &scratch) const {
    if (block.edits >= 0)
        return m_edits[std::size_t(block.edits)];
    scratch.clear();
    const char *at = m_text.constData() + block.start;
    const char *const end = at + block.size;
    while (at < end) {
        Line line = readLine(at, end);
        classify(line);
        scratch.push_back(line);
    }
    return LineSpan(scratch.data(), std::size_t(scratch.size()));
}

IniDocument::Lines &IniDocument::editLines(Block &block) {
    if (block.edits < 0) {
        Scratch scratch;
        const LineSpan lines = linesOf(block, scratch);
        block.edits = qint32(m_edits.size());
        m_edits.emplace_back(lines.begin(), lines.end());
    }
    return m_edits[std::size_t(block.edits)];
}

bool IniDocument::hasHeader(const Block &block) const {
    if (block.edits < 0)
        return block.header;
    const Lines &lines = m_edits[std::size_t(block.edits)];
    return !lines.empty() && lines.front().kind == LineKind::Header;
}

// For a block that hasHeader.
QByteArrayView IniDocument::headerName(const Block &block) const {
    if (block.edits >= 0)
        return *headerNameOf(bytes(m_edits[std::size_t(block.edits)].front()));
    return QByteArrayView(m_text.constData() + block.start + block.name, block.nameLength);
}

QByteArrayView IniDocument::bytes(const Line &line) const {
    if (line.written >= 0)
        return m_written[std::size_t(line.written)];
    return QByteArrayView(m_text.constData() + line.start, line.length);
}

IniDocument::Line IniDocument::writtenLine(const QString &text) {
    QByteArray encoded;
    QString unused;
    encodeText(text, m_encoding, &encoded, &unused);
    Line line;
    line.written = qint32(m_written.size());
    m_written.push_back(encoded);
    line.end = m_end;
    classify(line);
    return line;
}

QString IniDocument::entryKey(const Line &line) const {
    return decodeText(bytes(line).first(line.equals), m_encoding).trimmed();
}

// A name that the encoding cannot hold names no section of the document.
bool IniDocument::encodedName(const QString &section, EncodedText *name) const {
    return encodeInto(section, m_encoding, name);
}

// Lays every line out anew, each block with lines of its own: for the rare edit that
// turns an entry into a header ("[key" given a value ending in "]").
void IniDocument::joinBlocks() {
    Lines lines;
    Scratch scratch;
    for (const Block &block : m_blocks) {
        const LineSpan own = linesOf(block, scratch);
        lines.insert(lines.end(), own.begin(), own.end());
    }
    m_blocks.assign(1, {0, 0, 0, 0, 0, false});
    m_edits.assign(1, {});
    for (const Line &line : lines) {
        if (line.kind == LineKind::Header) {
            m_blocks.push_back({0, 0, 0, 0, qint32(m_edits.size()), false});
            m_edits.emplace_back();
        }
        m_edits.back().push_back(line);
    }
    m_index.reset();
    m_sections.reset();
}

QByteArray IniDocument::toBytes() const {
    static const QByteArrayView ends[] = {QByteArrayView(), "\n", "\r\n", "\r"};
    QByteArray out;
    qsizetype size = utf8Bom.size() + m_text.size();
    for (const QByteArray &line : m_written)
        size += line.size() + 2;
    out.reserve(size);
    if (m_bom)
        out += utf8Bom;
    // The block of the last line, which keeps the lack of a final line end.
    std::size_t lastBlock = m_blocks.size();
    for (std::size_t i = m_blocks.size(); i-- > 0 && lastBlock == m_blocks.size();) {
        const Block &block = m_blocks[i];
        if (block.edits >= 0 ? !m_edits[std::size_t(block.edits)].empty() : block.size > 0)
            lastBlock = i;
    }
    // A line read with its line end keeps it, wherever it now stands; those lines lie
    // one after the other in m_text, so a run of them is copied at once.
    const char *run = nullptr;
    qsizetype runLength = 0;
    const auto copy = [&](const char *from, qsizetype length) {
        if (run && run + runLength == from) {
            runLength += length;
        } else {
            out.append(run, runLength);
            run = from;
            runLength = length;
        }
    };
    Scratch scratch;
    for (std::size_t i = 0; i < m_blocks.size(); ++i) {
        const Block &block = m_blocks[i];
        // A block as read is copied whole, unless it holds the text's last line and
        // that line has no end.
        if (block.edits < 0 && (m_finalEnd || block.start + block.size < m_text.size())) {
            copy(m_text.constData() + block.start, block.size);
            continue;
        }
        const LineSpan lines = linesOf(block, scratch);
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Line &line = lines[n];
            if (line.written < 0 && line.end != LineEnd::None) {
                copy(m_text.constData() + line.start,
                     line.length + ends[std::size_t(line.end)].size());
                continue;
            }
            out.append(run, runLength);
            run = nullptr;
            runLength = 0;
            out += bytes(line);
            // A file that had no final line end keeps it that way, whatever was added.
            if (i != lastBlock || n + 1 != lines.size() || m_finalEnd)
                out += ends[std::size_t(line.end == LineEnd::None ? m_end : line.end)];
        }
    }
    out.append(run, runLength);
    return out;
}

// Every value read looks its section up, and every list refill lists them all: one
// pass over the blocks serves both.
const IniDocument::Index &IniDocument::index() const {
    if (!m_index) {
        Index index;
        index.first.reserve(qsizetype(m_blocks.size()));
        index.order.reserve(m_blocks.size());
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            const Block &block = m_blocks[i];
            if (!hasHeader(block))
                continue;
            const QByteArrayView name = headerName(block);
            const qsizetype before = index.first.size();
            qsizetype &first = index.first[name];
            if (index.first.size() > before) {
                first = qsizetype(i);
                index.order.push_back(qsizetype(i));
            } else {
                index.later[name].push_back(qsizetype(i));
            }
        }
        m_index = std::move(index);
    }
    return *m_index;
}

// The first headers' blocks that still open their section: an erased section's lost
// its header, and came again, if it did, as a block of its own at the end.
QStringList IniDocument::sections() const {
    if (!m_sections) {
        const Index &headers = index();
        QStringList sections;
        sections.reserve(qsizetype(headers.order.size()));
        for (qsizetype i : headers.order) {
            const Block &block = m_blocks[std::size_t(i)];
            if (hasHeader(block))
                sections.append(decodeText(headerName(block), m_encoding));
        }
        m_sections = std::move(sections);
    }
    return *m_sections;
}

// The names are listed as their bytes, without their prefix: decoded when read.
std::vector<NameList> IniDocument::sectionsUnder(const QStringList &prefixes) const {
    std::vector<EncodedText> encoded(std::size_t(prefixes.size()));
    std::vector<bool> nameable(std::size_t(prefixes.size()));
    for (std::size_t p = 0; p < encoded.size(); ++p)
        nameable[p] = encodedName(prefixes.at(qsizetype(p)), &encoded[p]);
    std::vector<NameList> names(std::size_t(prefixes.size()), NameList(m_encoding));
    for (qsizetype i : index().order) {
        const Block &block = m_blocks[std::size_t(i)];
        if (!hasHeader(block))
            continue;
        const QByteArrayView name = headerName(block);
        for (std::size_t p = 0; p < encoded.size(); ++p) {
            const QByteArrayView prefix(encoded[p].data(), encoded[p].size());
            if (nameable[p] && name.startsWith(prefix)) {
                names[p].append(name.sliced(prefix.size()));
                break;
            }
        }
    }
    return names;
}

qsizetype IniDocument::findBlock(const QString &section) const {
    EncodedText name;
    return encodedName(section, &name) ? findBlock(QByteArrayView(name.data(), name.size())) : -1;
}

qsizetype IniDocument::findBlock(QByteArrayView name) const {
    return index().first.value(name, -1);
}

// A key of ASCII alone (the program's own keys) reads the same as Latin-1, which Qt
// trims and compares as it does the decoded text, with no text made for it.
qsizetype IniDocument::findEntry(LineSpan lines, const QString &key) const {
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const Line &line = lines[i];
        if (line.kind != LineKind::Entry)
            continue;
        const QByteArrayView raw = bytes(line).first(line.equals);
        const bool same = isAscii(raw) ? QLatin1StringView(raw.data(), raw.size())
                                                 .trimmed()
                                                 .compare(key, Qt::CaseInsensitive) == 0
                                       : entryKey(line).compare(key, Qt::CaseInsensitive) == 0;
        if (same)
            return qsizetype(i);
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype found = findBlock(section);
    if (found < 0)
        return std::nullopt;
    Scratch scratch;
    const LineSpan lines = linesOf(m_blocks[std::size_t(found)], scratch);
    const qsizetype entry = findEntry(lines, key);
    if (entry < 0)
        return std::nullopt;
    const Line &line = lines[std::size_t(entry)];
    return decodeText(bytes(line).sliced(line.equals + 1), m_encoding);
}

bool IniDocument::canEncode(const QString &text, QString *unencodable) const {
    return presets::canEncode(text, m_encoding, unencodable);
}

// The index follows each change as it is made: a save writes several keys, each of
// which looks its section up again.
void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const qsizetype found = findBlock(section);
    if (found < 0) {
        // A new section goes at the end of the text.
        Block block;
        block.edits = qint32(m_edits.size());
        m_edits.push_back({writtenLine(u'[' + section + u']'), writtenLine(key + u'=' + value)});
        m_blocks.push_back(block);
        if (m_edits.back().back().kind == LineKind::Header) {
            joinBlocks(); // a key starting with "[" and a value ending in "]"
            return;
        }
        const qsizetype added = qsizetype(m_blocks.size() - 1);
        m_index->first.insert(headerName(m_blocks.back()), added);
        m_index->order.push_back(added);
        if (m_sections)
            m_sections->append(section);
        return;
    }
    Block &block = m_blocks[std::size_t(found)];
    Lines &lines = editLines(block);
    const qsizetype entry = findEntry(lines, key);
    if (entry >= 0) {
        // The key keeps its spelling and blanks as written, and the line its end.
        Line &line = lines[std::size_t(entry)];
        QByteArray encoded;
        QString unused;
        encodeText(value, m_encoding, &encoded, &unused);
        QByteArray text = bytes(line).first(line.equals + 1).toByteArray() + encoded;
        if (line.written < 0) {
            line.written = qint32(m_written.size());
            m_written.push_back(text);
        } else {
            m_written[std::size_t(line.written)] = text;
        }
        classify(line);
        if (line.kind != LineKind::Entry)
            joinBlocks(); // a key starting with "[" took a value ending in "]"
        return;
    }
    // After the section's last entry, or else right after its header.
    std::size_t insertAt = 1;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        if (lines[i].kind == LineKind::Entry)
            insertAt = i + 1;
    }
    const Line added = writtenLine(key + u'=' + value);
    lines.insert(lines.begin() + qsizetype(insertAt), added);
    if (added.kind == LineKind::Header)
        joinBlocks();
}

// Drops a section's lines but the blank and comment lines at its end, which belong to
// what follows; keptHeader 1 keeps its header too.
void IniDocument::keepTrailingLines(Block &block, qsizetype keptHeader) {
    Lines &lines = editLines(block);
    std::size_t from = lines.size();
    while (from > 1 && lines[from - 1].kind == LineKind::Other)
        --from;
    lines.erase(lines.begin() + keptHeader, lines.begin() + qsizetype(from));
}

std::vector<qsizetype> IniDocument::takeLaterOccurrences(QByteArrayView name) {
    std::vector<qsizetype> later;
    if (const auto found = m_index->later.find(name); found != m_index->later.end()) {
        later = std::move(*found);
        m_index->later.erase(found);
    }
    return later;
}

void IniDocument::eraseSection(const QString &section) {
    EncodedText name;
    if (!encodedName(section, &name))
        return;
    const QByteArrayView key(name.data(), name.size());
    const qsizetype found = findBlock(key);
    if (found < 0)
        return;
    keepTrailingLines(m_blocks[std::size_t(found)], 0);
    for (qsizetype block : takeLaterOccurrences(key))
        keepTrailingLines(m_blocks[std::size_t(block)], 0);
    m_index->first.remove(key);
    m_sections.reset();
}

void IniDocument::clearSection(const QString &section) {
    EncodedText name;
    if (!encodedName(section, &name))
        return;
    const QByteArrayView key(name.data(), name.size());
    const qsizetype found = findBlock(key);
    if (found < 0)
        return;
    keepTrailingLines(m_blocks[std::size_t(found)], 1);
    for (qsizetype block : takeLaterOccurrences(key))
        keepTrailingLines(m_blocks[std::size_t(block)], 0);
}

} // namespace presets
