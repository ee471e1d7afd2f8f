#include "inidocument.h"

#include <QSet>

#include <algorithm>

namespace presets {
namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

qsizetype firstNonBlank(QByteArrayView bytes) {
    qsizetype i = 0;
    while (i < bytes.size() && (bytes[i] == ' ' || bytes[i] == '\t'))
        ++i;
    return i;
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
    if (m_text.contains("\r\n"))
        m_end = LineEnd::CrLf;
    else if (m_text.contains('\n'))
        m_end = LineEnd::Lf;
    else if (m_text.contains('\r'))
        m_end = LineEnd::Cr;
    else
        m_end = m_encoding == Encoding::Windows1252 ? LineEnd::CrLf : LineEnd::Lf;
    m_finalEnd = m_text.isEmpty() || m_text.endsWith('\n') || m_text.endsWith('\r');

    const char *data = m_text.constData();
    const qsizetype size = m_text.size();
    m_lines.reserve(std::size_t(std::count(data, data + size, '\n')) + 1);
    qsizetype start = 0;
    while (start < size) {
        qsizetype stop = start;
        while (stop < size && data[stop] != '\n' && data[stop] != '\r')
            ++stop;
        Line line;
        line.start = start;
        line.length = stop - start;
        if (stop == size) {
            start = size;
        } else if (data[stop] == '\n') {
            line.end = LineEnd::Lf;
            start = stop + 1;
        } else if (stop + 1 < size && data[stop + 1] == '\n') {
            line.end = LineEnd::CrLf;
            start = stop + 2;
        } else {
            line.end = LineEnd::Cr;
            start = stop + 1;
        }
        m_lines.push_back(classify(std::move(line)));
    }
}

QByteArrayView IniDocument::bytes(const Line &line) const {
    if (line.isWritten)
        return line.written;
    return QByteArrayView(m_text).sliced(line.start, line.length);
}

// The ASCII characters that mark headers and entries are single bytes in both
// encodings, so a line is told apart by its bytes; only names are decoded.
IniDocument::Line IniDocument::classify(Line line) const {
    const QByteArrayView text = bytes(line);
    const qsizetype first = firstNonBlank(text);
    line.kind = LineKind::Other;
    line.equals = -1;
    line.name.clear();
    if (first < text.size() && text[first] == '[') {
        const qsizetype close = text.lastIndexOf(']');
        if (close > first) {
            line.kind = LineKind::Header;
            line.name = decodeText(text.sliced(first + 1, close - first - 1), m_encoding);
            return line;
        }
    }
    const qsizetype equals = text.indexOf('=');
    if (equals >= 0 && !(first < text.size() && text[first] == ';')) {
        line.kind = LineKind::Entry;
        line.equals = equals;
    }
    return line;
}

IniDocument::Line IniDocument::writtenLine(const QString &text, LineEnd end) const {
    Line line;
    QString unused;
    encodeText(text, m_encoding, &line.written, &unused);
    line.isWritten = true;
    line.end = end;
    return classify(std::move(line));
}

QString IniDocument::entryKey(const Line &line) const {
    return decodeText(bytes(line).first(line.equals), m_encoding).trimmed();
}

QByteArray IniDocument::toBytes() const {
    static const QByteArray ends[] = {QByteArray(), "\n", "\r\n", "\r"};
    QByteArray out;
    out.reserve(m_text.size() + 3);
    if (m_bom)
        out += utf8Bom;
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        const Line &line = m_lines[i];
        out += bytes(line);
        // A file that had no final line end keeps it that way.
        if (i + 1 < m_lines.size() || m_finalEnd)
            out += ends[std::size_t(line.end == LineEnd::None ? m_end : line.end)];
    }
    return out;
}

QStringList IniDocument::sections() const {
    QStringList names;
    QSet<QString> seen;
    for (const Line &line : m_lines) {
        if (line.kind != LineKind::Header)
            continue;
        const qsizetype before = seen.size();
        seen.insert(line.name);
        if (seen.size() > before)
            names.append(line.name);
    }
    return names;
}

qsizetype IniDocument::findHeader(const QString &section) const {
    const auto found = std::find_if(m_lines.begin(), m_lines.end(), [&](const Line &line) {
        return line.kind == LineKind::Header && line.name == section;
    });
    return found == m_lines.end() ? -1 : qsizetype(found - m_lines.begin());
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

void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const qsizetype header = findHeader(section);
    if (header < 0) {
        // A new section goes at the end of the text.
        m_lines.push_back(writtenLine(u'[' + section + u']', m_end));
        m_lines.push_back(writtenLine(key + u'=' + value, m_end));
        return;
    }
    if (const qsizetype entry = findEntry(header, key); entry >= 0) {
        // The key keeps its spelling and blanks as written, and the line its end.
        Line &line = m_lines[std::size_t(entry)];
        QByteArray encoded;
        QString unused;
        encodeText(value, m_encoding, &encoded, &unused);
        line.written = bytes(line).first(line.equals + 1).toByteArray() + encoded;
        line.isWritten = true;
        line = classify(std::move(line));
        return;
    }
    qsizetype insertAt = header + 1;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        if (m_lines[std::size_t(i)].kind == LineKind::Entry)
            insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + insertAt, writtenLine(key + u'=' + value, m_end));
}

void IniDocument::eraseSection(const QString &section) {
    // One pass that keeps every line outside the section's occurrences.
    std::size_t kept = 0;
    std::size_t i = 0;
    while (i < m_lines.size()) {
        const Line &line = m_lines[i];
        if (line.kind != LineKind::Header || line.name != section) {
            if (kept != i)
                m_lines[kept] = std::move(m_lines[i]);
            ++kept;
            ++i;
            continue;
        }
        // Blank and comment lines just before the next section belong to what follows.
        const auto end = std::size_t(sectionEnd(qsizetype(i)));
        std::size_t from = end;
        while (from > i + 1 && m_lines[from - 1].kind == LineKind::Other)
            --from;
        for (std::size_t j = from; j < end; ++j)
            m_lines[kept++] = std::move(m_lines[j]);
        i = end;
    }
    m_lines.resize(kept);
}

} // namespace presets
