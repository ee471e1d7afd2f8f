// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window/language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QPointer>
#include <QTranslator>

namespace language {
namespace {

enum Slot { QtTexts, OwnTexts };

// The translations the last call installed, owned by the application; the next call
// removes them.
QPointer<QTranslator> &installed(Slot slot) {
    static QPointer<QTranslator> translators[2];
    return translators[slot];
}

Language &installedLanguage() {
    static Language language = Language::French;
    return language;
}

bool load(Slot slot, const QString &file, const QString &folder) {
    QPointer<QTranslator> &translator = installed(slot);
    delete translator.data(); // removes itself from the application
    if (file.isEmpty())
        return true;
    auto *next = new QTranslator(QCoreApplication::instance());
    if (!next->load(file, folder)) {
        delete next;
        return false;
    }
    QCoreApplication::installTranslator(next);
    translator = next;
    return true;
}

} // namespace

Language choose(const QStringList &uiLanguages) {
    for (const QString &tag : uiLanguages) {
        // "en-GB", "en_GB", "en-Latn-US": the language is the part before the country.
        const QString name = tag.section(u'-', 0, 0).section(u'_', 0, 0).toLower();
        if (name == u"fr")
            return Language::French;
        if (name == u"en")
            return Language::English;
    }
    return Language::French;
}

Language forUser() {
    return choose(QLocale::system().uiLanguages());
}

QString code(Language language) {
    return language == Language::English ? QStringLiteral("en") : QStringLiteral("fr");
}

bool install(Language language) {
    installedLanguage() = language;
    const QString qtFolder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    const bool qtLoaded = load(QtTexts, QStringLiteral("qtbase_") + code(language), qtFolder);
    // The program's own texts are French: only other languages have a translation,
    // compiled into the program.
    const QString own =
        language == Language::French ? QString() : QStringLiteral("vistaplan_") + code(language);
    const bool ownLoaded = load(OwnTexts, own, QStringLiteral(":/i18n"));
    return qtLoaded && ownLoaded;
}

Language current() {
    return installedLanguage();
}

QLocale locale() {
    return current() == Language::English ? QLocale(QLocale::English, QLocale::UnitedStates)
                                          : QLocale(QLocale::French, QLocale::France);
}

} // namespace language
