// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/ini/settingsfile.h"

#include "presets/ini/filestorage.h"
#include "presets/ini/settingslock.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <limits>
#include <memory>
#include <optional>

namespace presets {
namespace {

QString nativePath(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString busyFailure(const QString &path) {
    return QCoreApplication::translate("presets::SettingsFile",
                                       "Ne peut écrire dans %1 : un autre programme le tient "
                                       "verrouillé depuis plus de %2 s.")
        .arg(nativePath(path))
        .arg(std::chrono::duration_cast<std::chrono::seconds>(lockWait()).count());
}

QString readFailure(const QString &path) {
    return QCoreApplication::translate("presets::SettingsFile", "Ne peut lire %1")
        .arg(nativePath(path));
}

// Parsing is most of the cost of reading a large file, and one event may read the same
// file several times (the start reads it four times). The last text parsed is kept
// with its document, so that the same bytes are parsed once; every use still reads
// the file afresh, so a change made meanwhile is always seen. Shared documents are
// never changed: a use that writes takes a copy.
struct LastParsed {
    QByteArray bytes;
    std::shared_ptr<IniDocument> document;
};

LastParsed &lastParsed() {
    thread_local LastParsed last;
    return last;
}

std::shared_ptr<IniDocument> parsed(const QByteArray &bytes) {
    LastParsed &last = lastParsed();
    const bool same = bytes.size() == last.bytes.size() &&
                      (bytes.constData() == last.bytes.constData() || bytes == last.bytes);
    if (!last.document || !same) {
        last.document = std::make_shared<IniDocument>(bytes);
        last.bytes = bytes;
    }
    return last.document;
}

int hexDigit(QChar c) {
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// Hexadecimal digits up to 32 bits, which wrap into the signed range ("$FFFFFFFF" is -1).
std::optional<int> parseHex(QStringView digits) {
    if (digits.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : digits) {
        const int digit = hexDigit(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        if (value > 0xFFFFFFFFu)
            return std::nullopt;
    }
    return int(quint32(value));
}

std::optional<int> parseDecimal(QStringView text) {
    bool negative = false;
    if (!text.isEmpty() && (text.front() == u'+' || text.front() == u'-')) {
        negative = text.front() == u'-';
        text = text.mid(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    qint64 value = 0;
    for (QChar c : text) {
        if (c.unicode() < '0' || c.unicode() > '9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - '0');
        if (value > qint64(std::numeric_limits<int>::max()) + 1)
            return std::nullopt;
    }
    value = negative ? -value : value;
    if (value > std::numeric_limits<int>::max())
        return std::nullopt;
    return int(value);
}

std::optional<int> parseInteger(QStringView text) {
    while (!text.isEmpty() && (text.front() == u' ' || text.front() == u'\t'))
        text = text.mid(1);
    if (text.startsWith(u'$'))
        return parseHex(text.mid(1));
    if (text.size() > 2 && text.startsWith(u"0x", Qt::CaseInsensitive))
        return parseHex(text.mid(2));
    return parseDecimal(text);
}

} // namespace

QString writeFailure(const QString &path, WriteFault fault) {
    const char *text = QT_TRANSLATE_NOOP("presets::SettingsFile", "Ne peut écrire dans %1");
    switch (fault) {
    case WriteFault::Other:
        break;
    case WriteFault::DiskFull:
        text = QT_TRANSLATE_NOOP("presets::SettingsFile",
                                 "Ne peut écrire dans %1 : le disque est plein.");
        break;
    case WriteFault::QuotaExceeded:
        text =
            QT_TRANSLATE_NOOP("presets::SettingsFile",
                              "Ne peut écrire dans %1 : votre quota d'espace disque est atteint.");
        break;
    case WriteFault::ReadOnlyFileSystem:
        text = QT_TRANSLATE_NOOP("presets::SettingsFile",
                                 "Ne peut écrire dans %1 : le disque est en lecture seule.");
        break;
    }
    return QCoreApplication::translate("presets::SettingsFile", text).arg(nativePath(path));
}

SettingsFile::SettingsFile(const QString &path)
    : m_path(path)
    , m_bytes(readBytes(&m_readStatus))
    , m_document(parsed(m_bytes)) {}

SettingsFile::SettingsFile(const QString &path, Blank)
    : m_path(path)
    , m_document(parsed(QByteArray())) {}

SettingsFile SettingsFile::blank(const QString &path) {
    return SettingsFile(path, Blank{});
}

QByteArray SettingsFile::readBytes(ReadStatus *status) const {
    QByteArray bytes;
    // A file as it was last parsed is read into the same bytes (see parsed).
    const ReadStatus read = readWholeFile(m_path, &bytes, lastParsed().bytes);
    if (read == ReadStatus::Failed)
        throw SettingsError(readFailure(m_path));
    if (status)
        *status = read;
    return bytes;
}

QString SettingsFile::readText(const QString &section, const QString &key,
                               const QString &fallback) const {
    const std::optional<QString> value = m_document->value(section, key);
    if (!value)
        return fallback;
    qsizetype length = std::min(value->size(), firstVersionValueLength);
    if (length < value->size() && value->at(length - 1).isHighSurrogate())
        --length; // never cut a character in half
    return value->left(length);
}

QString SettingsFile::readWholeText(const QString &section, const QString &key,
                                    const QString &fallback) const {
    return m_document->value(section, key).value_or(fallback);
}

int SettingsFile::readInteger(const QString &section, const QString &key, int fallback) const {
    const std::optional<QString> value = m_document->value(section, key);
    if (!value)
        return fallback;
    return parseInteger(QStringView(*value).left(firstVersionValueLength)).value_or(fallback);
}

bool SettingsFile::readFlag(const QString &section, const QString &key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

QStringList SettingsFile::sections() const {
    return m_document->sections();
}

std::vector<NameList> SettingsFile::sectionsUnder(const QStringList &prefixes) const {
    return m_document->sectionsUnder(prefixes);
}

qsizetype SettingsFile::storedLength(const QString &section, const QString &key) const {
    const std::optional<QString> value = m_document->value(section, key);
    return value ? value->size() : -1;
}

void SettingsFile::checkStorable(const IniDocument &document, const QString &text) const {
    if (text.contains(u'\n') || text.contains(u'\r')) {
        throw SettingsError(
            QCoreApplication::translate(
                "presets::SettingsFile",
                "Ne peut écrire dans %1 : un nom ou une valeur contient un saut de ligne.")
                .arg(nativePath(m_path)));
    }
    // A zero byte would make the file one that is no longer text (classifyContent).
    if (text.contains(QChar(u'\0'))) {
        throw SettingsError(
            QCoreApplication::translate(
                "presets::SettingsFile",
                "Ne peut écrire dans %1 : un nom ou une valeur contient un caractère nul.")
                .arg(nativePath(m_path)));
    }
    QString unencodable;
    if (!document.canEncode(text, &unencodable)) {
        throw SettingsError(
            QCoreApplication::translate("presets::SettingsFile",
                                        "Ne peut écrire dans %1 : le caractère « %2 » n'existe pas "
                                        "dans le codage Windows-1252 de ce fichier.")
                .arg(nativePath(m_path), unencodable));
    }
}

void SettingsFile::apply(IniDocument &document, const Change &change) const {
    checkStorable(document, change.section);
    if (change.key.isEmpty()) {
        if (change.keepPlace)
            document.clearSection(change.section);
        else
            document.eraseSection(change.section);
        return;
    }
    checkStorable(document, change.key);
    checkStorable(document, change.value);
    document.setValue(change.section, change.key, change.value);
}

void SettingsFile::writeText(const QString &section, const QString &key, const QString &value) {
    // The value the file holds already: no change, so no copy of the document and
    // nothing to write (closing the window stores the same selections most times).
    if (m_document->value(section, key) == value)
        return;
    Change change{section, key, value, false};
    apply(editableDocument(), change);
    m_changes.push_back(std::move(change));
}

void SettingsFile::writeReadableText(const QString &section, const QString &key,
                                     const QString &value) {
    if (value.size() > firstVersionValueLength) {
        constexpr qsizetype shown = 20;
        const QString start =
            value.size() <= shown ? value : value.left(shown - 1) + QChar(0x2026); // "…"
        throw SettingsError(QCoreApplication::translate(
                                "presets::SettingsFile",
                                "Ne peut écrire dans %1 : « %2 » a %3 caractères, et ce fichier "
                                "n'en rend que %4 à la lecture.")
                                .arg(nativePath(m_path), start)
                                .arg(value.size())
                                .arg(firstVersionValueLength));
    }
    writeText(section, key, value);
}

void SettingsFile::writeInteger(const QString &section, const QString &key, int value) {
    writeText(section, key, QString::number(value));
}

void SettingsFile::writeFlag(const QString &section, const QString &key, bool value) {
    writeText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsFile::eraseSection(const QString &section) {
    Change change{section, QString(), QString(), false};
    apply(editableDocument(), change);
    m_changes.push_back(std::move(change));
}

void SettingsFile::clearSection(const QString &section) {
    Change change{section, QString(), QString(), true};
    apply(editableDocument(), change);
    m_changes.push_back(std::move(change));
}

IniDocument &SettingsFile::editableDocument() {
    if (m_document.use_count() > 1)
        m_document = std::make_shared<IniDocument>(*m_document);
    return *m_document;
}

IniDocument SettingsFile::withChanges(const QByteArray &bytes) const {
    IniDocument document = *parsed(bytes);
    for (const Change &change : m_changes)
        apply(document, change);
    return document;
}

void SettingsFile::commit() {
    if (m_changes.empty())
        return;
    const QString folder = QFileInfo(m_path).absolutePath();
    if (!QFileInfo(folder).isDir()) {
        // No folder, no file: changes that leave nothing to write need no folder.
        if (IniDocument document = withChanges(QByteArray()); document.toBytes().isEmpty()) {
            m_document = std::make_shared<IniDocument>(std::move(document));
            m_changes.clear();
            return;
        }
        if (!QDir().mkpath(folder))
            throw SettingsError(writeFailure(m_path));
    }
    // Changes that leave the file as it is need no lock: nothing is written.
    ReadStatus before = ReadStatus::Missing;
    const QByteArray current = readBytes(&before);
    if (before == ReadStatus::ReadWhileLocked)
        throw SettingsError(busyFailure(m_path));
    if (current == m_bytes && m_document->toBytes() == m_bytes) {
        m_changes.clear();
        return;
    }
    const SettingsLock lock(m_path);
    if (const auto &left = lock.leftLock()) {
        throw SettingsError(QCoreApplication::translate(
                                "presets::SettingsFile",
                                "Ne peut écrire dans %1 : le verrou %2, à l'utilisateur %3, est "
                                "resté d'un programme arrêté et ne peut être enlevé.")
                                .arg(nativePath(m_path), left->path, left->owner));
    }
    if (lock.timedOut())
        throw SettingsError(writeFailure(m_path));
    // Apply the changes to the file as it is now, so that what another user of the
    // file wrote since this one read it is kept.
    ReadStatus status = ReadStatus::Missing;
    const QByteArray onDisk = readBytes(&status);
    if (status == ReadStatus::ReadWhileLocked)
        throw SettingsError(busyFailure(m_path));
    // Lines of 8-bit text added to UTF-16 or binary bytes would only spoil the file.
    if (classifyContent(onDisk) != Content::Text) {
        throw SettingsError(
            QCoreApplication::translate("presets::SettingsFile",
                                        "Ne peut écrire dans %1 : ce n'est pas un fichier texte.")
                .arg(nativePath(m_path)));
    }
    // Most often nobody wrote meanwhile and the changes are already made.
    if (onDisk != m_bytes)
        m_document = std::make_shared<IniDocument>(withChanges(onDisk));
    const QByteArray bytes = m_document->toBytes();
    const bool unchanged = bytes == onDisk && (status == ReadStatus::Read || bytes.isEmpty());
    WriteFault fault = WriteFault::Other;
    if (!unchanged && !writeWholeFile(m_path, bytes, onDisk, &fault))
        throw SettingsError(writeFailure(m_path, fault));
    m_bytes = bytes;
    m_changes.clear();
}

} // namespace presets
