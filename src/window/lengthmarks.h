// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QLineEdit;
class QString;

// An edit box keeps at most its maximum length (QLineEdit::maxLength) and cuts a longer
// text, typed or pasted, without a word: a box whose text fills it is marked, with an
// icon at its end whose tooltip and description for screen readers say how many
// characters the box keeps. The mark goes as soon as the text is shorter.
namespace lengthmarks {

// From now on; watching a box twice changes nothing.
void watch(QLineEdit *edit);

// The text the mark says for a box that keeps `longest` characters.
QString explanation(int longest);

} // namespace lengthmarks
