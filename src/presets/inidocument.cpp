#include "inidocument.h"

namespace presets {
namespace {

const QByteArray utf8Bom("\xEF\xBB\xBF");

qsizetype firstNonBlank(const QString &text) {
    qsizetype i = 0;
    while (i < text.size() && (text.at(i) == u' ' || text.at(i) == u'\t'))
        ++i;
    return i;
}

} // namespace

IniDocument::IniDocument(const QByteArray &bytes) {
    QByteArray body = bytes;
    if (body.startsWith(utf8Bom)) {
        m_bom = true;
        body.remove(0, utf8Bom.size());
    }
    m_encoding = m_bom ? Encoding::Utf8 : detectEncoding(body);
    if (body.contains("\r\n"))
        m_eol = "\r\n";
    else if (body.contains('\n'))
        m_eol = "\n";
    else
        m_eol = m_encoding == Encoding::Windows1252 ? "\r\n" : "\n";
    m_finalEol = body.isEmpty() || body.endsWith('\n');

    qsizetype start = 0;
    while (start < body.size()) {
        const qsizetype newline = body.indexOf('\n', start);
        if (newline < 0) {
            m_lines.push_back(makeLine(body.mid(start), QByteArray()));
            break;
        }
        QByteArray line = body.mid(start, newline - start);
        const bool crlf = line.endsWith('\r');
        if (crlf)
            line.chop(1);
        m_lines.push_back(makeLine(line, crlf ? "\r\n" : "\n"));
        start = newline + 1;
    }
}

IniDocument::Line IniDocument::makeLine(const QByteArray &bytes, const QByteArray &eol) const {
    Line line;
    line.bytes = bytes;
    line.eol = eol;
    const QString text = decodeText(bytes, m_encoding);
    const qsizetype first = firstNonBlank(text);
    const qsizetype close = text.lastIndexOf(u']');
    if (first < text.size() && text.at(first) == u'[' && close > first) {
        line.kind = LineKind::Header;
        line.name = text.mid(first + 1, close - first - 1);
        return line;
    }
    const qsizetype equals = text.indexOf(u'=');
    if (equals >= 0 && !(first < text.size() && text.at(first) == u';')) {
        line.kind = LineKind::Entry;
        line.keyText = text.left(equals);
        line.name = line.keyText.trimmed();
        line.value = text.mid(equals + 1);
    }
    return line;
}

IniDocument::Line IniDocument::makeLine(const QString &text) const {
    QByteArray bytes;
    QString unused;
    encodeText(text, m_encoding, &bytes, &unused);
    return makeLine(bytes, m_eol);
}

QByteArray IniDocument::toBytes() const {
    QByteArray out = m_bom ? utf8Bom : QByteArray();
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        out += m_lines[i].bytes;
        // A file that had no final line end keeps it that way.
        if (i + 1 < m_lines.size() || m_finalEol)
            out += m_lines[i].eol.isEmpty() ? m_eol : m_lines[i].eol;
    }
    return out;
}

QStringList IniDocument::sections() const {
    QStringList names;
    for (const Line &line : m_lines) {
        if (line.kind == LineKind::Header && !names.contains(line.name))
            names.append(line.name);
    }
    return names;
}

qsizetype IniDocument::findHeader(const QString &section, qsizetype from) const {
    for (auto i = std::size_t(from); i < m_lines.size(); ++i) {
        if (m_lines[i].kind == LineKind::Header && m_lines[i].name == section)
            return qsizetype(i);
    }
    return -1;
}

// One past the section's last line: the next header, or the end of the text.
qsizetype IniDocument::sectionEnd(qsizetype header) const {
    auto i = std::size_t(header) + 1;
    while (i < m_lines.size() && m_lines[i].kind != LineKind::Header)
        ++i;
    return qsizetype(i);
}

std::optional<QString> IniDocument::value(const QString &section, const QString &key) const {
    const qsizetype header = findHeader(section);
    if (header < 0)
        return std::nullopt;
    const qsizetype end = sectionEnd(header);
    for (qsizetype i = header + 1; i < end; ++i) {
        const Line &line = m_lines[std::size_t(i)];
        if (line.kind == LineKind::Entry && line.name.compare(key, Qt::CaseInsensitive) == 0)
            return line.value;
    }
    return std::nullopt;
}

bool IniDocument::canEncode(const QString &text, QString *unencodable) const {
    QByteArray unused;
    return encodeText(text, m_encoding, &unused, unencodable);
}

void IniDocument::setValue(const QString &section, const QString &key, const QString &value) {
    const qsizetype header = findHeader(section);
    if (header < 0) {
        // A new section goes at the end of the text.
        m_lines.push_back(makeLine(u'[' + section + u']'));
        m_lines.push_back(makeLine(key + u'=' + value));
        return;
    }
    const qsizetype end = sectionEnd(header);
    qsizetype insertAt = header + 1;
    for (qsizetype i = header + 1; i < end; ++i) {
        Line &line = m_lines[std::size_t(i)];
        if (line.kind != LineKind::Entry)
            continue;
        if (line.name.compare(key, Qt::CaseInsensitive) == 0) {
            const QByteArray eol = line.eol;
            line = makeLine(line.keyText + u'=' + value);
            line.eol = eol;
            return;
        }
        insertAt = i + 1;
    }
    m_lines.insert(m_lines.begin() + insertAt, makeLine(key + u'=' + value));
}

void IniDocument::eraseSection(const QString &section) {
    for (qsizetype header = findHeader(section); header >= 0;
         header = findHeader(section, header)) {
        // Blank and comment lines just before the next section belong to what follows.
        qsizetype end = sectionEnd(header);
        while (end > header + 1 && m_lines[std::size_t(end - 1)].kind == LineKind::Other)
            --end;
        m_lines.erase(m_lines.begin() + header, m_lines.begin() + end);
    }
}

} // namespace presets
