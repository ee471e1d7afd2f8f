// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"
#include "presets/presetwindow.h"
#include "sky/catalogue.h"
#include "sky/ephemeris.h"

// An object chosen in the catalogue, wherever it was chosen (the field "Catalogue :" of
// the page Cadrage or of the night page, tonight's targets): its name, place and shape
// fill the object's fields, then its major axis becomes the apparent size in deep-sky
// mode. Each is written as the user would type it and each switch set as the user would
// set it, so that every handler runs; the distance the user typed stays.
void fillFromCatalogue(presets::PresetWindow &window, const sky::DeepSkyObject &object,
                       const calc::Separators &separators);

// The Sun, the Moon or a planet at the place a field "Catalogue :" computed for its day:
// its name and J2000 place (among the stars) fill the object's fields, its shape is a
// disc, and the object panel turns planetary with the body's equatorial diameter in km
// and its apparent size, written and set as the user would.
void fillFromBody(presets::PresetWindow &window, sky::Body body, const sky::Place &place,
                  const calc::Separators &separators);

// A figure as a user types it: one decimal at most, with the user's decimal separator
// and no thousands separator ("10669,8", "-35").
QString typedText(double value, const calc::Separators &separators);
// A size in arcminutes as arcseconds typed by the user; empty when unknown.
QString arcsecondsText(double arcminutes, const calc::Separators &separators);
