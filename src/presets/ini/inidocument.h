// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace presets {

// An INI text held in memory line by line. Lines that no edit touches keep their
// exact bytes, so comments, blank lines, foreign sections and keys, the encoding and
// the line ends of the file all come back unchanged when it is written out.
//
// Format rules: a line ends at LF, CR LF or a lone CR, so no name or value read holds
// a line break. A line whose first non-blank character is "[" and that holds a "]"
// opens a section named by everything between that "[" and the LAST "]" (so names
// may hold "]"); any other line holding "=" and not starting with ";" is an entry,
// its key the trimmed text before the first "=", its value everything after it,
// verbatim. Section names compare exactly, keys without regard to case.
//
// Reading, listing and every edit take time in proportion to the text's length, with
// no allocation per line: a file of a hundred thousand presets stays quick.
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
    enum class LineKind : quint8 { Other, Header, Entry };
    enum class LineEnd : quint8 { None, Lf, CrLf, Cr };
    // A line read from the file is a place in m_text; a line written since has its
    // bytes in m_written. A header's name is decoded once, into m_names.
    struct Line {
        qsizetype start = 0;
        qint32 length = 0;
        qint32 equals = -1;  // entry: where its "=" is
        qint32 written = -1; // index in m_written
        qint32 name = -1;    // header: index in m_names
        LineKind kind = LineKind::Other;
        LineEnd end = LineEnd::None;
    };

    QByteArrayView bytes(const Line &line) const;
    void classify(Line &line);
    Line writtenLine(const QString &text);
    QString entryKey(const Line &line) const;
    bool isHeader(const Line &line, const QString &section) const;
    qsizetype findHeader(const QString &section) const;
    qsizetype sectionEnd(qsizetype header) const;
    qsizetype findEntry(qsizetype header, const QString &key) const;

    QByteArray m_text; // the file's bytes without the byte order mark
    std::vector<Line> m_lines;
    std::vector<QByteArray> m_written;
    QStringList m_names;
    // The sections in file order, and the first header line of each: made when first
    // asked for, kept up to date by setValue, dropped by eraseSection.
    struct Index {
        QStringList sections;
        QHash<QString, qsizetype> headers;
    };
    const Index &index() const;
    mutable std::optional<Index> m_index;
    Encoding m_encoding = Encoding::Utf8;
    LineEnd m_end = LineEnd::Lf; // the line end of the lines added
    bool m_bom = false;
    bool m_finalEnd = true;
};

} // namespace presets
