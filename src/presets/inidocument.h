#pragma once

#include "textcodec.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace presets {

// An INI text held in memory line by line. Lines that no edit touches keep their
// exact bytes, so comments, blank lines, foreign sections and keys, the encoding and
// the line ends of the file all come back unchanged when it is written out.
//
// Format rules: a line whose first non-blank character is "[" and that holds a "]"
// opens a section named by everything between that "[" and the LAST "]" (so names
// may hold "]"); any other line holding "=" and not starting with ";" is an entry,
// its key the trimmed text before the first "=", its value everything after it,
// verbatim. Section names compare exactly, keys without regard to case.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const QByteArray &bytes);

    Encoding encoding() const { return m_encoding; }
    QByteArray toBytes() const;

    // Section names in file order, each once.
    QStringList sections() const;
    std::optional<QString> value(const QString &section, const QString &key) const;

    // False, with the first character at fault, when the text cannot be written
    // in the document's encoding.
    bool canEncode(const QString &text, QString *unencodable) const;
    // Both expect texts that canEncode accepts and that hold no line break.
    void setValue(const QString &section, const QString &key, const QString &value);
    void eraseSection(const QString &section);

private:
    enum class LineKind { Other, Header, Entry };
    struct Line {
        QByteArray bytes; // without its line end
        QByteArray eol;   // empty on a last line that has none
        LineKind kind = LineKind::Other;
        QString name;    // section name or key
        QString keyText; // entry: the text before "=", as written
        QString value;   // entry: the text after "="
    };

    Line makeLine(const QByteArray &bytes, const QByteArray &eol) const;
    Line makeLine(const QString &text) const;
    qsizetype findHeader(const QString &section, qsizetype from = 0) const;
    qsizetype sectionEnd(qsizetype header) const;

    std::vector<Line> m_lines;
    Encoding m_encoding = Encoding::Utf8;
    QByteArray m_eol = "\n";
    bool m_bom = false;
    bool m_finalEol = true;
};

} // namespace presets
