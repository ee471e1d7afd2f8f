// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presets/presetlists.h"
#include "presets/presetrecord.h"

#include <QCoreApplication>
#include <QDir>

#include <algorithm>
#include <array>
#include <chrono>

namespace presets {

void FillPresetList(PresetWindow &window, Kind kind, const SettingsFile &file) {
    window.setListEntries(kind, listedNames(file, kind));
}

bool IsListedPreset(const PresetWindow &window, Kind kind) {
    return window.listHolds(kind, window.listText(kind));
}

PresetLists::PresetLists(PresetWindow &window, SettingsLocator locate)
    : m_window(window)
    , m_locate(std::move(locate)) {}

namespace {

enum class Refused { Load, Save, Delete };

// Why nothing happens to a preset of a kind that says it: the file is read-only (its
// owner may not write it, or the program holds it so since the start).
QString readOnlyRefusal(const QString &path, const QString &name, Refused refused) {
    const char *text = nullptr;
    switch (refused) {
    case Refused::Load:
        text = QT_TRANSLATE_NOOP("presets::PresetLists",
                                 "« %1 » n'est pas chargé : le fichier de réglages %2 est en "
                                 "lecture seule.");
        break;
    case Refused::Save:
        text = QT_TRANSLATE_NOOP("presets::PresetLists",
                                 "« %1 » n'est pas enregistré : le fichier de réglages %2 est en "
                                 "lecture seule.");
        break;
    case Refused::Delete:
        text = QT_TRANSLATE_NOOP("presets::PresetLists",
                                 "« %1 » n'est pas supprimé : le fichier de réglages %2 est en "
                                 "lecture seule.");
        break;
    }
    return QCoreApplication::translate("presets::PresetLists", text)
        .arg(name, QDir::toNativeSeparators(path));
}

// A read-only file does nothing to a preset: silently for the first version's kinds, as
// they always did, with the reason for the others.
bool refusedAsReadOnly(const QString &path, Kind kind, const QString &name, Refused refused) {
    if (!isProtected(path))
        return false;
    if (!isFirstVersionKind(kind))
        throw SettingsError(readOnlyRefusal(path, name, refused));
    return true;
}

// The list's text kept at close: a first version's list reads it as it always did.
QString selectionText(const SettingsFile &file, const QString &section, Kind kind) {
    return isFirstVersionKind(kind) ? file.readText(section, selectionKey(kind), {})
                                    : file.readWholeText(section, selectionKey(kind), {});
}

} // namespace

void PresetLists::listChanged(Kind kind) {
    if (!showListedName(kind))
        return;
    const SettingsLocation location = m_locate();
    if (!refusedAsReadOnly(location.path, kind, m_window.listText(kind), Refused::Load))
        loadListed(kind, SettingsFile(location.path));
}

// The buttons follow the list's text; true when that text names a listed preset.
bool PresetLists::showListedName(Kind kind) {
    const QString name = m_window.listText(kind);
    m_window.setSaveEnabled(kind, !name.isEmpty());
    m_window.setDeleteEnabled(kind, !name.isEmpty());
    return !name.isEmpty() && IsListedPreset(m_window, kind);
}

void PresetLists::loadListed(Kind kind, const SettingsFile &file) {
    setWindowValues(m_window, kindInfo(kind).keys,
                    readPreset(file, kind, m_window.listText(kind)).values);
}

void PresetLists::save(Kind kind) {
    const SettingsLocation location = m_locate();
    if (refusedAsReadOnly(location.path, kind, m_window.listText(kind), Refused::Save))
        return;
    SettingsFile file(location.path);
    // The whole preset is rewritten in memory and committed at once: a failure
    // leaves the old preset in place.
    writePreset(file, windowPreset(m_window, file, kind, m_window.listText(kind)));
    file.commit();
    FillPresetList(m_window, kind, file);
}

void PresetLists::remove(Kind kind) {
    const SettingsLocation location = m_locate();
    if (refusedAsReadOnly(location.path, kind, m_window.listText(kind), Refused::Delete))
        return;
    SettingsFile file(location.path);
    file.eraseSection(sectionName(kind, m_window.listText(kind)));
    file.commit();
    FillPresetList(m_window, kind, file);
    m_window.setListText(kind, QString());
}

void PresetLists::loadSelections() {
    const SettingsLocation location = m_locate();
    const SettingsFile file(location.path);
    m_readOnly.reset();
    const std::optional<QString> unfit = unfitForWriting(file);
    if (unfit)
        m_readOnly = std::make_unique<ReadOnlyHold>(location.path);
    const bool loadable = !isProtected(location.path);
    // Bytes that are not text hold no names worth listing.
    const bool text = file.content() == Content::Text;
    std::array<NameList, kindCount> names;
    if (text)
        names = listedNamesOfEveryKind(file);
    // The list handler's work, with the file read once for the three lists.
    QStringList notLoaded;
    for (Kind kind : allKinds()) {
        m_window.setListEntries(kind, names[std::size_t(kind)]);
        m_window.setListText(kind, text ? selectionText(file, location.selectionSection, kind)
                                        : QString());
        if (!showListedName(kind))
            continue;
        if (loadable)
            loadListed(kind, file);
        else if (!isFirstVersionKind(kind))
            notLoaded << readOnlyRefusal(location.path, m_window.listText(kind), Refused::Load);
    }
    if (text)
        setWindowValues(m_window, selectionSettings,
                        readValues(file, location.selectionSection, selectionSettings));
    // A file found unfit says so, which covers what it does not load.
    if (unfit)
        throw SettingsError(*unfit);
    if (!notLoaded.isEmpty())
        throw SettingsError(notLoaded.join(u'\n'));
}

// Why the file must not be written in this run, if it must not: what was read of a
// file locked past the wait may be half written, and lines added to a file that is
// not text would leave it in two encodings.
std::optional<QString> PresetLists::unfitForWriting(const SettingsFile &file) {
    const QString path = QDir::toNativeSeparators(file.path());
    const QString readOnly = QCoreApplication::translate(
        "presets::PresetLists",
        "Vistaplan le garde en lecture seule jusqu'à sa fermeture : rien n'y sera enregistré.");
    if (file.readWhileLocked()) {
        return QCoreApplication::translate("presets::PresetLists",
                                           "Le fichier de réglages %1 est verrouillé par un autre "
                                           "programme depuis plus de %2 s. %3")
            .arg(path)
            .arg(std::chrono::duration_cast<std::chrono::seconds>(lockWait()).count())
            .arg(readOnly);
    }
    switch (file.content()) {
    case Content::Text:
        return std::nullopt;
    case Content::Utf16:
        return QCoreApplication::translate("presets::PresetLists",
                                           "Le fichier de réglages %1 est en UTF-16, que Vistaplan "
                                           "ne lit pas (enregistrez-le en UTF-8). %2")
            .arg(path, readOnly);
    case Content::Binary:
        break;
    }
    return QCoreApplication::translate("presets::PresetLists",
                                       "Le fichier de réglages %1 n'est pas un fichier texte. %2")
        .arg(path, readOnly);
}

void PresetLists::saveSelections() {
    const SettingsLocation location = m_locate();
    if (isProtected(location.path))
        return;
    SettingsFile file(location.path);
    for (Kind kind : allKinds())
        file.writeText(location.selectionSection, selectionKey(kind), m_window.listText(kind));
    writeValues(file, location.selectionSection, selectionSettings,
                windowValues(m_window, selectionSettings));
    file.commit();
}

} // namespace presets
