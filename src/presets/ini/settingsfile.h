// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "presets/ini/filestorage.h"
#include "presets/ini/inidocument.h"
#include "presets/ini/settingserror.h"
#include "presets/ini/settingslocation.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace presets {

// The most characters a value of the first version's keys reads back (readText): as
// many as its reader's buffer of 1024 held, less the terminating character.
inline constexpr qsizetype firstVersionValueLength = 1023;

// "Ne peut écrire dans <path>", with the cause where the system says it: a full disk,
// the user's quota, a file system mounted read-only. Every failed write of a settings
// or export file is told in these words.
QString writeFailure(const QString &path, WriteFault fault = WriteFault::Other);

// One use of the settings file, created and dropped within one handler. It reads the
// file when created; writes and erasures change only the copy in memory until
// commit(), which applies them to the file as it then is on disk and rewrites it (see
// writeWholeFile). A failure leaves the file as it was. A commit that changes the file
// reads, changes and rewrites it under the file's lock (SettingsLock), so that what
// another running copy of the program saves meanwhile is kept; reading takes no more
// than a shared lock of the file itself (readWholeFile), and costs no disk write.
class SettingsFile {
public:
    // A missing file reads as empty. Throws SettingsError("Ne peut lire <path>") when
    // a file is there that cannot be read whole: it is never taken for an empty one.
    explicit SettingsFile(const QString &path);
    // A use of the file at path that reads nothing and starts from an empty text, for
    // a file written whole (contents) rather than changed (commit).
    static SettingsFile blank(const QString &path);

    const QString &path() const { return m_path; }
    // Whether another process held the file locked for the whole wait, so that it was
    // read without the lock (see readWholeFile): what was read may be half written.
    bool readWhileLocked() const { return m_readStatus == ReadStatus::ReadWhileLocked; }
    // Whether the file read is text, by its first bytes (see classifyContent).
    Content content() const { return classifyContent(m_bytes); }

    // A missing file, section or key gives the default; a present empty value reads
    // as the empty text. At most 1023 characters come back (firstVersionValueLength),
    // one fewer where the cut would split a character in two.
    QString readText(const QString &section, const QString &key, const QString &fallback) const;
    // The same, the value whole whatever its length: for every key but the first
    // version's.
    QString readWholeText(const QString &section, const QString &key,
                          const QString &fallback) const;
    // Blanks, then a signed decimal, "$" hexadecimal or "0x" hexadecimal; anything
    // else, or a decimal outside 32 bits, gives the default.
    int readInteger(const QString &section, const QString &key, int fallback) const;
    bool readFlag(const QString &section, const QString &key, bool fallback) const;
    // Every section name in file order, whole.
    QStringList sections() const;
    // For each prefix, the names of the sections that begin with it, less the prefix,
    // in file order, each once. No prefix may begin another.
    std::vector<NameList> sectionsUnder(const QStringList &prefixes) const;
    // The length of the value as the file holds it, before any cut by readText;
    // -1 when the key is missing.
    qsizetype storedLength(const QString &section, const QString &key) const;

    // These throw SettingsError, changing nothing, for a text with a line break or a
    // null character, or one that the file's encoding cannot hold. Writing the value
    // a key holds already changes nothing.
    void writeText(const QString &section, const QString &key, const QString &value);
    // The same for a key that reads back at most firstVersionValueLength characters
    // (readText): a longer value, which would not read back whole, is refused too.
    void writeReadableText(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeFlag(const QString &section, const QString &key, bool value);
    void eraseSection(const QString &section);
    // Empties the section where it stands (see IniDocument::clearSection): the keys
    // written next take its place in the file.
    void clearSection(const QString &section);

    // Creates the file's folder when missing. Throws SettingsError("Ne peut écrire dans
    // <path>") when the file cannot be written, with the reason where one is known (a
    // lock left behind that cannot be removed, the file held by another process for
    // the whole wait, a file that is not text), SettingsError("Ne peut lire <path>")
    // when it cannot be read again.
    void commit();
    // The text as the writes so far leave it, in the file's encoding.
    QByteArray contents() const { return m_document->toBytes(); }

private:
    struct Blank {};
    SettingsFile(const QString &path, Blank);

    struct Change {
        QString section;
        QString key; // empty: erase the section, or with keepPlace empty it
        QString value;
        bool keepPlace = false;
    };

    QByteArray readBytes(ReadStatus *status = nullptr) const;
    IniDocument &editableDocument();
    IniDocument withChanges(const QByteArray &bytes) const;
    void checkStorable(const IniDocument &document, const QString &text) const;
    void apply(IniDocument &document, const Change &change) const;

    QString m_path;
    ReadStatus m_readStatus = ReadStatus::Missing;
    QByteArray m_bytes; // the file as last read or written
    std::shared_ptr<IniDocument> m_document;
    std::vector<Change> m_changes;
};

} // namespace presets
