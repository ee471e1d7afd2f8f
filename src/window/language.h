// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

// The language of the interface. The program is written in French; English comes from
// its translation, chosen by the user's interface languages. Number separators do not
// follow it: they stay those of the user's number locale.
namespace language {

enum class Language { French, English };

// The language for a list of interface languages, most wanted first, as
// QLocale::uiLanguages() gives them ("en-GB", "fr", "de-DE", "C" ...): the first one
// that is French or English decides, whatever its country; French, the program's own
// language, when the list names neither ("C" alone, German alone).
Language choose(const QStringList &uiLanguages);

// The choice for the user's environment: LANGUAGE, then LC_ALL, LC_MESSAGES and LANG,
// as Qt reads them.
Language forUser();

// "fr" or "en".
QString code(Language language);

// Puts the program's texts and Qt's own (dialog buttons, edit menus) in the language
// into the running application, in place of what an earlier call put there. Windows
// built afterwards speak it. False when a translation could not be loaded: its texts
// stay French (the program's) or English (Qt's).
bool install(Language language);

// The language the last install() put in place; French before any.
Language current();

// The locale whose words the interface speaks (month names, days), as opposed to the
// user's number and date formats.
QLocale locale();

} // namespace language
