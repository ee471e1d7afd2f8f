#include "settingsfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <limits>
#include <optional>

namespace presets {
namespace {

constexpr qsizetype maxValueLength = 1023;

QString nativePath(const QString &path) {
    return QDir::toNativeSeparators(path);
}

QString writeFailure(const QString &path) {
    return QCoreApplication::translate("presets::SettingsFile", "Ne peut écrire dans %1")
        .arg(nativePath(path));
}

// A missing or unreadable file reads as empty, so every read gives its default.
QByteArray readFileBytes(const QString &path, bool *exists) {
    *exists = false;
    if (!QFileInfo(path).isFile())
        return QByteArray();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    *exists = true;
    return file.readAll();
}

// Writes a temporary beside the file and renames it over the file, so that a failure
// leaves the old file whole. Unbuffered: a buffered QSaveFile reports a write cut
// short by a full disk or a size limit as done and renames the cut file into place.
bool replaceFile(const QString &path, const QByteArray &bytes) {
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return false;
    qint64 written = 0;
    while (written < bytes.size()) {
        const qint64 result = file.write(bytes.constData() + written, bytes.size() - written);
        if (result <= 0) {
            file.cancelWriting();
            return false;
        }
        written += result;
    }
    return file.commit();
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

SettingsLocation locateSettings(const QString &executablePath) {
    const QFileInfo info(executablePath);
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    const QString base = dot < 0 ? name : name.left(dot);
    const QString dir = executablePath.left(executablePath.size() - name.size());
    return {dir + base + QStringLiteral(".ini"), base};
}

SettingsLocation locateSettings(const QString &executablePath, const QString &userFolder) {
    const SettingsLocation beside = locateSettings(executablePath);
    if (QFileInfo(beside.path).isFile() || isWritableFolder(QFileInfo(executablePath).path()))
        return beside;
    return {QDir(userFolder).filePath(QFileInfo(beside.path).fileName()), beside.selectionSection};
}

SettingsLocation locateUserSettings(const QString &executablePath) {
    return locateSettings(executablePath,
                          QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
}

bool isWritableFolder(const QString &folder) {
    const QByteArray name = QFile::encodeName(folder);
    struct stat status {};
    if (::stat(name.constData(), &status) != 0 || !S_ISDIR(status.st_mode))
        return false;
    if (::access(name.constData(), W_OK | X_OK) != 0)
        return false;
    return ::geteuid() != 0 || (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool isProtected(const QString &path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0)
        return false;
    return S_ISREG(status.st_mode) && (status.st_mode & S_IWUSR) == 0;
}

SettingsFile::SettingsFile(const QString &path)
    : m_path(path) {
    bool exists = false;
    m_document = IniDocument(readFileBytes(path, &exists));
}

QString SettingsFile::readText(const QString &section, const QString &key,
                               const QString &fallback) const {
    const std::optional<QString> value = m_document.value(section, key);
    if (!value)
        return fallback;
    qsizetype length = std::min(value->size(), maxValueLength);
    if (length < value->size() && value->at(length - 1).isHighSurrogate())
        --length; // never cut a character in half
    return value->left(length);
}

int SettingsFile::readInteger(const QString &section, const QString &key, int fallback) const {
    const std::optional<QString> value = m_document.value(section, key);
    if (!value)
        return fallback;
    return parseInteger(QStringView(*value).left(maxValueLength)).value_or(fallback);
}

bool SettingsFile::readFlag(const QString &section, const QString &key, bool fallback) const {
    return readInteger(section, key, fallback ? 1 : 0) != 0;
}

QStringList SettingsFile::sections() const {
    return m_document.sections();
}

void SettingsFile::checkStorable(const IniDocument &document, const QString &text) const {
    if (text.contains(u'\n') || text.contains(u'\r')) {
        throw SettingsError(
            QCoreApplication::translate(
                "presets::SettingsFile",
                "Ne peut écrire dans %1 : un nom ou une valeur contient un saut de ligne.")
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
        document.eraseSection(change.section);
        return;
    }
    checkStorable(document, change.key);
    checkStorable(document, change.value);
    document.setValue(change.section, change.key, change.value);
}

void SettingsFile::writeText(const QString &section, const QString &key, const QString &value) {
    Change change{section, key, value};
    apply(m_document, change);
    m_changes.push_back(std::move(change));
}

void SettingsFile::writeInteger(const QString &section, const QString &key, int value) {
    writeText(section, key, QString::number(value));
}

void SettingsFile::writeFlag(const QString &section, const QString &key, bool value) {
    writeText(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void SettingsFile::eraseSection(const QString &section) {
    Change change{section, QString(), QString()};
    apply(m_document, change);
    m_changes.push_back(std::move(change));
}

void SettingsFile::commit() {
    if (m_changes.empty())
        return;
    // Apply the changes to the file as it is now, so that what another user of the
    // file wrote since this one read it is kept.
    bool exists = false;
    const QByteArray onDisk = readFileBytes(m_path, &exists);
    IniDocument document(onDisk);
    for (const Change &change : m_changes)
        apply(document, change);
    const QByteArray bytes = document.toBytes();
    const bool unchanged = bytes == onDisk && (exists || bytes.isEmpty());
    if (!unchanged && !replaceFile(m_path, bytes))
        throw SettingsError(writeFailure(m_path));
    m_document = document;
    m_changes.clear();
}

} // namespace presets
