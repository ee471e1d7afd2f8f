// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/inidocument.h"

#include <QSet>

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

bool IniDocument::isHeader(const Line &line, const QString &section) const {
    return line.kind == LineKind::Header && m_names.at(line.name) == section;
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
    // A line read with its line end keeps it, wherever it now stands; those lines lie
    // one after the other in m_text, so a run of them is copied at once.
    const char *run = nullptr;
    qsizetype runLength = 0;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        const bool last = i + 1 == m_lines.size();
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
        if (!last || m_finalEnd)
            out += ends[std::size_t(line.end == LineEnd::None ? m_end : line.end)];
    }
    out.append(run, runLength);
    return out;
}

// Every value read looks its section up, and every list refill lists them all: one
// pass over the lines serves both until the next erasure.
const IniDocument::Index &IniDocument::index() const {
    if (!m_index) {
        Index index;
        index.headers.reserve(m_names.size()); // a name for each header read
        index.sections.reserve(m_names.size());
        for (std::size_t i = 0; i < m_lines.size(); ++i) {
            const Line &line = m_lines[i];
            if (line.kind != LineKind::Header)
                continue;
            const QString &name = m_names.at(line.name);
            const qsizetype before = index.headers.size();
            qsizetype &first = index.headers[name];
            if (index.headers.size() > before) {
                first = qsizetype(i);
                index.sections.append(name);
            }
        }
        m_index = std::move(index);
    }
    return *m_index;
}

QStringList IniDocument::sections() const {
    return index().sections;
}

qsizetype IniDocument::findHeader(const QString &section) const {
    return index().headers.value(section, -1);
}

// One past the section's last line: the next header, or the end of the text.
qsizetype IniDocument::sectionEnd(qsizetype header) const {
    auto i = std::size_t(header) + 1;
    while (i < m_lines.size() && m_lines[i].kind != LineKind::Header)
        ++i;
    return qsizetype(i);
}

qsizetype IniDocument::findEntry(qsizetype header, const QString &key) const {
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = m_lines[std::size_t(i)];
        if (line.kind == LineKind::Entry && entryKey(line).compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype header = findHeader(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype entry = findEntry(header, key);
    if (entry < 0)
        return std::nullopt;
    const Line &line = m_lines[std::size_t(entry)];
    return decodeText(bytes(line).sliced(line.equals + 1), m_encoding);
}

bool IniDocument::canEncode(const QString &text, QString *unencodable) const {
    QByteArray unused;
    return encodeText(text, m_encoding, &unused, unencodable);
}

// The section list and the header index follow each change as it is made: a save
// writes several keys, each of which looks its section up again.
void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const qsizetype header = findHeader(section);
    if (header < 0) {
        // A new section goes at the end of the text.
        m_lines.push_back(writtenLine(u'[' + section + u']'));
        m_index->headers.insert(section, qsizetype(m_lines.size() - 1));
        m_index->sections.append(section);
        m_lines.push_back(writtenLine(key + u'=' + value));
        return;
    }
    if (const qsizetype entry = findEntry(header, key); entry >= 0) {
        // The key keeps its spelling and blanks as written, and the line its end.
        Line &line = m_lines[std::size_t(entry)];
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
            m_index.reset(); // a key starting with "[" took a value ending in "]"
        return;
    }
    qsizetype insertAt = header + 1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[std::size_t(i)].kind == LineKind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + insertAt, writtenLine(key + u'=' + value));
    for (qsizetype &line : m_index->headers) {
        if (line >= insertAt)
            ++line;
    }
}

void IniDocument::eraseSection(const QString &section) {
    if (findHeader(section) < 0)
        return;
    m_index.reset();
    // One pass that keeps every line outside the section's occurrences.
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < m_lines.size()) {
        if (!isHeader(m_lines[i], section)) {
            m_lines[kept++] = m_lines[i++];
            continue;
        }
        // Blank and comment lines just before the next section belong to what follows.
        const auto end = std::size_t(sectionEnd(qsizetype(i)));
        std::size_t from = end;
        while (from > i + 1 && m_lines[from - 1].kind == LineKind::Other)
            --from;
        for (std::size_t j = from; j < end; ++j)
            m_lines[kept++] = m_lines[j];
        i = end;
    }
    m_lines.resize(kept);
}

} // namespace presets
