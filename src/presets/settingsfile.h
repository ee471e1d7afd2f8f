#pragma once

#include "inidocument.h"
#include "settingserror.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace presets {

// Where the settings live: the file, and the section that holds the last selections.
struct SettingsLocation {
    QString path;
    QString selectionSection;
};

// The executable's path with its extension replaced by ".ini" (a name without a
// dot gets ".ini" appended); the section is the executable's name without extension.
SettingsLocation locateSettings(const QString &executablePath);

// The same file name and section, kept beside the executable when this user may write
// its folder or a settings file already sits there (a portable copy, a build tree);
// otherwise in userFolder. An installed program in a system folder thus keeps each
// user's presets in that user's own folder.
SettingsLocation locateSettings(const QString &executablePath, const QString &userFolder);

// locateSettings() with the user's configuration folder of this application
// (~/.config/<application name>): the location the window uses.
SettingsLocation locateUserSettings(const QString &executablePath);

// Whether this user may create files in the folder. access() for an ordinary user (it
// knows ACLs and read-only mounts); root passes every access() test, so for root a
// folder counts as writable only when its mode has a write bit.
bool isWritableFolder(const QString &folder);

// True when a regular file exists at the path and its owner may not write it. Read
// from the mode bits: access() says "writable" to root whatever the mode.
bool isProtected(const QString &path);

// One use of the settings file, created and dropped within one handler. It reads the
// file when created; writes and erasures change only the copy in memory until
// commit(), which applies them to the file as it then is on disk and replaces the
// file atomically. A failure leaves the file as it was. Nothing is locked.
class SettingsFile {
public:
    explicit SettingsFile(const QString &path);

    const QString &path() const { return m_path; }

    // A missing file, section or key gives the default; a present empty value reads
    // as the empty text. At most 1023 characters come back.
    QString readText(const QString &section, const QString &key, const QString &fallback) const;
    // Blanks, then a signed decimal, "$" hexadecimal or "0x" hexadecimal; anything
    // else, or a decimal outside 32 bits, gives the default.
    int readInteger(const QString &section, const QString &key, int fallback) const;
    bool readFlag(const QString &section, const QString &key, bool fallback) const;
    // Every section name in file order, whole.
    QStringList sections() const;

    // These throw SettingsError, changing nothing, for a text with a line break or
    // one that the file's encoding cannot hold.
    void writeText(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeFlag(const QString &section, const QString &key, bool value);
    void eraseSection(const QString &section);

    // Creates the file's folder when missing. Throws SettingsError("Ne peut écrire dans
    // <path>") when the file cannot be written.
    void commit();

private:
    struct Change {
        QString section;
        QString key; // empty: erase the section
        QString value;
    };

    void checkStorable(const IniDocument &document, const QString &text) const;
    void apply(IniDocument &document, const Change &change) const;

    QString m_path;
    IniDocument m_document;
    std::vector<Change> m_changes;
};

} // namespace presets
