// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/namelist.h"
#include "presets/ini/textcodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QVarLengthArray>

#include <optional>
#include <span>
#include <vector>

namespace presets {

// An INI text held in memory. Lines that no edit touches keep their exact bytes, so
// comments, blank lines, foreign sections and keys, the encoding and the line ends of
// the file all come back unchanged when it is written out.
//
// Format rules: a line ends at LF, CR LF or a lone CR, so no name or value read holds
// a line break. A line whose first non-blank character is "[" and that holds a "]"
// opens a section named by everything between that "[" and the LAST "]" (so names
// may hold "]"); any other line holding "=" and not starting with ";" is an entry,
// its key the trimmed text before the first "=", its value everything after it,
// verbatim. Section names compare exactly, keys without regard to case.
//
// Reading takes time in proportion to the text's length and keeps little beside the
// text: a place for each section, none for each line. Listing decodes the names alone;
// an edit takes time in proportion to its section's length, so that writing thousands
// of presets into a file of a hundred thousand stays quick.
class IniDocument {
public:
    IniDocument() = default;
    explicit IniDocument(const QByteArray &bytes);

    Encoding encoding() const { return m_encoding; }
    QByteArray toBytes() const;

    // Section names in file order, each once.
    QStringList sections() const;
    // For each prefix, the names of the sections that begin with it, less the prefix,
    // in file order, each once. No prefix may begin another.
    std::vector<NameList> sectionsUnder(const QStringList &prefixes) const;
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
    // bytes in m_written.
    struct Line {
        qsizetype start = 0;
        qint32 length = 0;
        qint32 equals = -1;  // entry: where its "=" is
        qint32 written = -1; // index in m_written
        LineKind kind = LineKind::Other;
        LineEnd end = LineEnd::None;
    };
    // The text is a list of blocks: the lines before the first header, then one block
    // per header with the lines up to the next. Until it is first edited, a block is the
    // run of m_text it was read from, its lines found again when they are read; from
    // then on it holds its lines in m_edits. An erased section leaves a block without a
    // header (what it keeps belongs to the section before).
    struct Block {
        qsizetype start = 0; // the run: whole lines, their ends included
        qsizetype size = 0;
        qint32 name = 0; // the header's name, from the run's start
        qint32 nameLength = 0;
        qint32 edits = -1;   // index in m_edits, once edited
        bool header = false; // the run opens with a header
    };
    using Lines = std::vector<Line>;
    using LineSpan = std::span<const Line>;
    using Scratch = QVarLengthArray<Line, 16>; // the lines of a block read again

    QByteArrayView bytes(const Line &line) const;
    Line readLine(const char *&at, const char *end) const;
    void classify(Line &line) const;
    Line writtenLine(const QString &text);
    QString entryKey(const Line &line) const;
    // The block's lines: its own once edited, else those of its run, read into scratch.
    LineSpan linesOf(const Block &block, Scratch &scratch) const;
    Lines &editLines(Block &block);
    bool hasHeader(const Block &block) const;
    QByteArrayView headerName(const Block &block) const;
    bool encodedName(const QString &section, EncodedText *name) const;
    void joinBlocks();
    qsizetype findBlock(const QString &section) const;
    qsizetype findBlock(QByteArrayView name) const; // by the name's bytes
    qsizetype findEntry(LineSpan lines, const QString &key) const;
    void keepTrailingLines(Block &block, qsizetype keptHeader);
    std::vector<qsizetype> takeLaterOccurrences(QByteArrayView name);

    QByteArray m_text; // the file's bytes without the byte order mark; never changed
    std::vector<Block> m_blocks;
    std::vector<Lines> m_edits;
    std::vector<QByteArray> m_written;
    // The block of each section's first header, and of its later ones in the rare file
    // that repeats a section, by the name's bytes in the document's encoding (which
    // name one text each). The keys are views of the header lines' bytes, in m_text or
    // m_written, which no edit changes. Made when first asked for, kept up to date by
    // the edits.
    struct Index {
        QHash<QByteArrayView, qsizetype> first;
        QHash<QByteArrayView, std::vector<qsizetype>> later;
        std::vector<qsizetype> order; // the first headers' blocks, in file order
    };
    const Index &index() const;
    mutable std::optional<Index> m_index;
    // Made when first asked for; an erasure drops it, to be made again when next asked.
    mutable std::optional<QStringList> m_sections;
    Encoding m_encoding = Encoding::Utf8;
    LineEnd m_end = LineEnd::Lf; // the line end of the lines added
    bool m_bom = false;
    bool m_finalEnd = true;
    bool m_hasCr = false; // any carriage return in m_text
};

} // namespace presets
