// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class FormFields;
struct QMetaObject;

namespace accessibility {

// Names every edit box for screen readers from the labels that describe it: its
// caption (the label at its left, or the radio button that makes it the input), told
// apart where needed by its paired field's caption, then its unit spoken as a word
// ("Focale de l'occulaire (Grossissement min.) : mm"). A label describes the field it
// names as its buddy. Run again after the object panel is relabelled.
void updateNames(const FormFields &fields);

// Makes the objects of windowClass, a window of the program made of a plain widget
// (the main window, the large framing window), known to assistive tools as windows.
void installWindowRole(const QMetaObject &windowClass);

} // namespace accessibility
