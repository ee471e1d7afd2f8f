// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/inidocument.h"

#include <algorithm>
#include <cstring>

namespace presets {
namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

const char *find(const char *from, const char *end, char c) {
    const void *found = std::memchr(from, c, std::size_t(end - from));
    return found ? static_cast<const char *>(found) : end;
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

    const char *const begin = m_text.constData();
    const char *const end = begin + m_text.size();
    std::size_t lineFeeds = 0;
    for (const char *at = find(begin, end, '\n'); at != end; at = find(at + 1, end, '\n'))
        ++lineFeeds;
    m_lines.reserve(lineFeeds + 1);
    const char *start = begin;
    const char *lf = find(begin, end, '\n');
    while (start < end) {
        if (lf < start)
            lf = find(start, end, '\n');
        // A carriage return before the next line feed ends a line of its own, unless
        // the line feed follows it.
        const char *stop = find(start, lf, '\r');
        Line line;
        line.start = start - begin;
        line.length = qint32(stop - start);
        if (stop == end) {
            start = end;
        } else if (*stop == '\n') {
            line.end = LineEnd::Lf;
            start = stop + 1;
        } else if (stop + 1 == lf && lf != end) {
            line.end = LineEnd::CrLf;
            start = lf + 1;
        } else {
            line.end = LineEnd::Cr;
            start = stop + 1;
        }
        classify(line);
        m_lines.push_back(line);
    }
    splitBlocks();
}

// The blocks as m_lines lays them out: a new one at each header.
void IniDocument::splitBlocks() {
    m_blocks.clear();
    m_blocks.push_back({});
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Header)
            m_blocks.push_back({qsizetype(i), 0, false, {}});
        ++m_blocks.back().count;
    }
    m_index.reset();
    m_sections.reset();
}

// Lays every line out in m_lines again and splits it anew: for the rare edit that
// turns an entry into a header ("[key" given a value ending in "]").
void IniDocument::joinBlocks() {
    std::vector<Line> lines;
    for (const Block &block : m_blocks)
        lines.insert(lines.end(), lineData(block), lineData(block) + lineCount(block));
    m_lines = std::move(lines);
    splitBlocks();
}

const IniDocument::Line *IniDocument::lineData(const Block &block) const {
    return block.edited ? block.own.data() : m_lines.data() + block.first;
}

qsizetype IniDocument::lineCount(const Block &block) const {
    return block.edited ? qsizetype(block.own.size()) : block.count;
}

std::vector<IniDocument::Line> &IniDocument::editLines(Block &block) {
    if (!block.edited) {
        block.own.assign(m_lines.begin() + block.first,
                         m_lines.begin() + block.first + block.count);
        block.edited = true;
    }
    return block.own;
}

bool IniDocument::hasHeader(const Block &block) const {
    return lineCount(block) > 0 && lineData(block)->kind == LineKind::Header;
}

QByteArrayView IniDocument::bytes(const Line &line) const {
    if (line.written >= 0)
        return m_written[std::size_t(line.written)];
    return QByteArrayView(m_text.constData() + line.start, line.length);
}

// The ASCII characters that mark headers and entries are single bytes in both
// encodings, so a line is told apart by its bytes; only names are decoded.
void IniDocument::classify(Line &line) {
    const QByteArrayView text = bytes(line);
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const char *first = begin;
    while (first < end && (*first == ' ' || *first == '\t'))
        ++first;
    line.kind = LineKind::Other;
    line.equals = -1;
    line.name = -1;
    if (first < end && *first == '[') {
        const void *close = ::memrchr(first, ']', std::size_t(end - first));
        if (close && close != first) {
            line.kind = LineKind::Header;
            line.name = qint32(m_names.size());
            m_names.append(decodeText(QByteArrayView(first + 1, static_cast<const char *>(close)),
                                      m_encoding));
            return;
        }
    }
    const char *equals = find(begin, end, '=');
    if (equals != end && !(first < end && *first == ';')) {
        line.kind = LineKind::Entry;
        line.equals = qint32(equals - begin);
    }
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

QByteArray IniDocument::toBytes() const {
    static const QByteArrayView ends[] = {QByteArrayView(), "\n", "\r\n", "\r"};
    QByteArray out;
    qsizetype size = utf8Bom.size() + m_text.size();
    for (const QByteArray &line : m_written)
        size += line.size() + 2;
    out.reserve(size);
    if (m_bom)
        out += utf8Bom;
    // The last line, which keeps the lack of a final line end.
    const Line *lastLine = nullptr;
    for (auto block = m_blocks.rbegin(); block != m_blocks.rend() && !lastLine; ++block) {
        if (lineCount(*block) > 0)
            lastLine = lineData(*block) + lineCount(*block) - 1;
    }
    // A line read with its line end keeps it, wherever it now stands; those lines lie
    // one after the other in m_text, so a run of them is copied at once.
    const char *run = nullptr;
    qsizetype runLength = 0;
    for (const Block &block : m_blocks) {
        const Line *const lines = lineData(block);
        for (qsizetype i = 0; i < lineCount(block); ++i) {
            const Line &line = lines[i];
            if (line.written < 0 && line.end != LineEnd::None) {
                const char *from = m_text.constData() + line.start;
                const qsizetype length = line.length + ends[std::size_t(line.end)].size();
                if (run && run + runLength == from) {
                    runLength += length;
                } else {
                    out.append(run, runLength);
                    run = from;
                    runLength = length;
                }
                continue;
            }
            out.append(run, runLength);
            run = nullptr;
            runLength = 0;
            out += bytes(line);
            // A file that had no final line end keeps it that way, whatever was added.
            if (&line != lastLine || m_finalEnd)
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
        QStringList sections;
        index.first.reserve(qsizetype(m_blocks.size()));
        sections.reserve(qsizetype(m_blocks.size()));
        for (std::size_t i = 0; i < m_blocks.size(); ++i) {
            const Block &block = m_blocks[i];
            if (!hasHeader(block))
                continue;
            const QString &name = m_names.at(lineData(block)->name);
            const qsizetype before = index.first.size();
            qsizetype &first = index.first[name];
            if (index.first.size() > before) {
                first = qsizetype(i);
                sections.append(name);
            } else {
                index.later[name].push_back(qsizetype(i));
            }
        }
        m_index = std::move(index);
        m_sections = std::move(sections);
    }
    return *m_index;
}

QStringList IniDocument::sections() const {
    if (!m_sections) {
        const Index &headers = index();
        if (!m_sections) {
            QStringList sections;
            sections.reserve(headers.first.size());
            for (std::size_t i = 0; i < m_blocks.size(); ++i) {
                const Block &block = m_blocks[i];
                if (!hasHeader(block))
                    continue;
                const QString &name = m_names.at(lineData(block)->name);
                if (headers.first.value(name, -1) == qsizetype(i))
                    sections.append(name);
            }
            m_sections = std::move(sections);
        }
    }
    return *m_sections;
}

qsizetype IniDocument::findBlock(const QString &section) const {
    return index().first.value(section, -1);
}

qsizetype IniDocument::findEntry(const Block &block, const QString &key) const {
    const Line *const lines = lineData(block);
    for (qsizetype i = 1; i < lineCount(block); ++i) {
        const Line &line = lines[i];
        if (line.kind == LineKind::Entry && entryKey(line).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype found = findBlock(section);
    if (found < 0)
        return std::nullopt;
    const Block &block = m_blocks[std::size_t(found)];
    const qsizetype entry = findEntry(block, key);
    if (entry < 0)
        return std::nullopt;
    const Line &line = lineData(block)[entry];
    return decodeText(bytes(line).sliced(line.equals + 1), m_encoding);
}

bool IniDocument::canEncode(const QString &text, QString *unencodable) const {
    QByteArray unused;
    return encodeText(text, m_encoding, &unused, unencodable);
}

// The index follows each change as it is made: a save writes several keys, each of
// which looks its section up again.
void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const qsizetype found = findBlock(section);
    if (found < 0) {
        // A new section goes at the end of the text.
        Block block;
        block.edited = true;
        block.own.push_back(writtenLine(u'[' + section + u']'));
        block.own.push_back(writtenLine(key + u'=' + value));
        m_blocks.push_back(std::move(block));
        m_index->first.insert(section, qsizetype(m_blocks.size() - 1));
        if (m_sections)
            m_sections->append(section);
        if (m_blocks.back().own.back().kind == LineKind::Header)
            joinBlocks(); // a key starting with "[" and a value ending in "]"
        return;
    }
    Block &block = m_blocks[std::size_t(found)];
    if (const qsizetype entry = findEntry(block, key); entry >= 0) {
        // The key keeps its spelling and blanks as written, and the line its end.
        Line &line = editLines(block)[std::size_t(entry)];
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
    std::vector<Line> &lines = editLines(block);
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
    std::vector<Line> &lines = editLines(block);
    std::size_t from = lines.size();
    while (from > 1 && lines[from - 1].kind == LineKind::Other)
        --from;
    lines.erase(lines.begin() + keptHeader, lines.begin() + qsizetype(from));
}

std::vector<qsizetype> IniDocument::takeLaterOccurrences(const QString &section) {
    std::vector<qsizetype> later;
    if (const auto found = m_index->later.find(section); found != m_index->later.end()) {
        later = std::move(*found);
        m_index->later.erase(found);
    }
    return later;
}

void IniDocument::eraseSection(const QString &section) {
    const qsizetype found = findBlock(section);
    if (found < 0)
        return;
    keepTrailingLines(m_blocks[std::size_t(found)], 0);
    for (qsizetype block : takeLaterOccurrences(section))
        keepTrailingLines(m_blocks[std::size_t(block)], 0);
    m_index->first.remove(section);
    m_sections.reset();
}

void IniDocument::clearSection(const QString &section) {
    const qsizetype found = findBlock(section);
    if (found < 0)
        return;
    keepTrailingLines(m_blocks[std::size_t(found)], 1);
    for (qsizetype block : takeLaterOccurrences(section))
        keepTrailingLines(m_blocks[std::size_t(block)], 0);
}

} // namespace presets
