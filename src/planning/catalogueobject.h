// SPDX-FileCopyrightText: 2026 Atelier Vistaplan
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "calculations/separators.h"
#include "presets/presetwindow.h"
#include "sky/catalogue.h"

// An object chosen in the catalogue, wherever it was chosen (the field "Catalogue :" of
// the page Cadrage or of the night page, tonight's targets): its name, place and shape
// fill the object's fields, then its major axis becomes the apparent size in deep-sky
// mode. Each is written as the user would type it and each switch set as the user would
// set it, so that every handler runs; the distance the user typed stays.
void fillFromCatalogue(presets::PresetWindow &window, const sky::DeepSkyObject &object,
                       const calc::Separators &separators);

// A size in arcminutes as arcseconds typed by the user: one decimal at most, with the
// user's decimal separator ("10669,8"); empty when unknown.
QString arcsecondsText(double arcminutes, const calc::Separators &separators);
