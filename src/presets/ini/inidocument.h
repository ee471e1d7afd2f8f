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
// Reading and listing take time in proportion to the text's length, with no
// allocation per line; an edit takes time in proportion to its section's length, so
// that writing thousands of presets into a file of a hundred thousand stays quick.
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
    // Every occurrence of the section goes, less the blank and comment lines just
    // before the next section, which belong to what follows.
    void eraseSection(const QString &section);
    // The section's first occurrence keeps its header where it stands, and the blank
    // and comment lines after its keys, and loses the rest: the keys set next take
    // its place. Its other occurrences are erased.
    void clearSection(const QString &section);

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
    // The text is a list of blocks: the lines before the first header, then one block
    // per header with the lines up to the next. A block keeps the place of its lines in
    // m_lines until it is first edited, and its own copy after that. An erased section
    // leaves a block without a header (what it keeps belongs to the section before).
    struct Block {
        qsizetype first = 0;
        qsizetype count = 0;
        bool edited = false;
        std::vector<Line> own;
    };

    QByteArrayView bytes(const Line &line) const;
    void classify(Line &line);
    Line writtenLine(const QString &text);
    QString entryKey(const Line &line) const;
    const Line *lineData(const Block &block) const;
    qsizetype lineCount(const Block &block) const;
    std::vector<Line> &editLines(Block &block);
    bool hasHeader(const Block &block) const;
    void splitBlocks();
    void joinBlocks();
    qsizetype findBlock(const QString &section) const;
    qsizetype findEntry(const Block &block, const QString &key) const;
    void keepTrailingLines(Block &block, qsizetype keptHeader);
    std::vector<qsizetype> takeLaterOccurrences(const QString &section);

    QByteArray m_text; // the file's bytes without the byte order mark
    std::vector<Line> m_lines;
    std::vector<Block> m_blocks;
    std::vector<QByteArray> m_written;
    QStringList m_names;
    // The block of each section's first header, and of its later ones in the rare file
    // that repeats a section; made when first asked for, kept up to date by the edits.
    struct Index {
        QHash<QString, qsizetype> first;
        QHash<QString, std::vector<qsizetype>> later;
    };
    const Index &index() const;
    mutable std::optional<Index> m_index;
    // Made with the index; an erasure drops it, to be made again when next asked for.
    mutable std::optional<QStringList> m_sections;
    Encoding m_encoding = Encoding::Utf8;
    LineEnd m_end = LineEnd::Lf; // the line end of the lines added
    bool m_bom = false;
    bool m_finalEnd = true;
};

} // namespace presets
